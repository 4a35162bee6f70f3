#include "corekit/success.h"

#include <gtest/gtest.h>

namespace {

TEST(Success, OnlyTheWordOneSucceeds) {
  EXPECT_TRUE(TQSuccess::Ok().IsSuccess());
  for (const int32_t word : {0, 2, 0x101, 0x10001, 0x10000}) {
    const TQSuccess result(word);
    EXPECT_TRUE(!result) << word;
    EXPECT_EQ(TQBool{result}, TQFalse) << word;
    EXPECT_TRUE(result == 0) << word;
    EXPECT_TRUE(result == word) << word;
    EXPECT_TRUE(result == TQSuccess()) << word;
    EXPECT_TRUE(result != TQSuccess::Ok()) << word;
  }
}

TEST(Success, KeepsItsFieldsApart) {
  TQSuccess result = TQSuccess::Failure(0xFFFE);
  result.SetSubCode(0x7F);
  result.SetThirdStateBit(1);
  result.SetErrorCode(5);
  EXPECT_EQ(result.GetWord(), 0x00057F02);
  EXPECT_EQ(result.GetErrorCode(), 5);
  EXPECT_EQ(result.GetSubCode(), 0x7F);

  result.SetSuccessBit(0);
  EXPECT_EQ(result.GetWord(), 0);
}

TEST(Success, CountsACodedFailureAsTrueBesideANumber) {
  EXPECT_TRUE(TQSuccess::Failure(5) && 1);
  EXPECT_FALSE(0 || TQSuccess::Failure());
}

}  // namespace
