/*
 * Records errors against an owner and checks how long they can be read back through it: until they
 * are reset, pushed out by later ones, orphaned by an attached owner or lost with the registry.
 * The fixture starts and stops the registry around each test.
 */
#include <gtest/gtest.h>

#include "corekit/console.h"
#include "corekit/error_registry.h"

namespace {

constexpr int32_t kModule = 1;

class Errors : public testing::Test {
 protected:
  Errors() { TQStartErrors(); }
  ~Errors() override {
    TQStopErrors();
    TQSetConsole(nullptr);
  }

  TQFirst owner_;
};

TEST_F(Errors, AreAnsweredAndResetNewestFirst) {
  TQRecordError(&owner_, 1, kModule);
  TQRecordError<TQErrorText>(&owner_, "Full");
  EXPECT_EQ(owner_.GetErrorObject()->GetText(0).View(), "Full");
  owner_.ResetError();
  EXPECT_EQ(owner_.GetErrorCode(), 1);
  owner_.ResetError();
  EXPECT_EQ(owner_.GetErrorCode(), TQFirst::kNoError);
}

TEST_F(Errors, AgeOutAfterTwenty) {
  TQRecordError(&owner_, 1, kModule);
  // With the first error these 19 make 20, so it is still held. The next record is the 21st and
  // pushes it out.
  for (int i = 0; i < 19; ++i) TQRecordError<TQErrorText>(nullptr, "later");
  EXPECT_EQ(owner_.GetErrorCode(), 1);
  TQRecordError(nullptr, 2, kModule);
  EXPECT_EQ(owner_.GetErrorObject(), nullptr);
  EXPECT_EQ(TQGetErrorRegistry()->GetCount(), 20);
}

TEST_F(Errors, GoWithTheOwnerThatTheyAreAttachedTo) {
  for (const bool attached : {true, false}) {
    {
      TQFirst object(attached);
      TQRecordError(&object, 1, kModule);
      TQRecordError(&object, 2, kModule);
    }
    EXPECT_EQ(TQGetErrorRegistry()->GetCount(), attached ? 0 : 2);
  }
}

TEST_F(Errors, AreNotKeptWithoutARegistry) {
  TQRecordError(&owner_, 1, kModule);
  // The fixture's destructor stops the errors again, so a second stop must do no harm.
  TQStopErrors();
  TQRecordError(&owner_, 2, kModule);
  EXPECT_EQ(owner_.GetErrorCode(), TQFirst::kNoError);
  EXPECT_EQ(TQGetDefaultErrorText(), nullptr);
}

}  // namespace
