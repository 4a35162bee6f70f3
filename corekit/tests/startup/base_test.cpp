#include "corekit/base.h"

#include <gmock/gmock.h>

#include <vector>

#include "corekit/charset_manager.h"
#include "corekit/console.h"
#include "corekit/dynamic_library.h"
#include "corekit/error.h"
#include "corekit/file_manager.h"
#include "corekit/language.h"
#include "corekit/message_catalogue.h"
#include "corekit/resource_file.h"
#include "corekit/trace.h"
#include "support/recorded_boxes.h"
#include "support/started_base.h"

namespace {

using testing::Each;
using tq::test::StartedBase;

std::vector<const void*> GetServices() {
  return {TQGetErrorRegistry(),      TQGetConsole(),        TQGetFileManager(),      TQGetCurrLang(),
          TQGetCharsetManager(),     TQGetUpperCaseTable(), TQGetLowerCaseTable(),   TQGetTraceManager(),
          TQGetDynamicLibraryList(), TQGetDirectoryMap(),   TQGetCatalogueManager(), TQGetResourceFileList()};
}

TEST(Base, StartBringsUpEveryServiceAndStopTakesThemDown) {
  TQBaseStop();
  {
    const StartedBase base(kTQDiagnosticApplication);
    EXPECT_THAT(GetServices(), Each(testing::NotNull()));
    EXPECT_TRUE(TQGetTraceManager()->GetEnabled());
  }
  EXPECT_THAT(GetServices(), Each(nullptr));
  EXPECT_TRUE(TQHasBaseStopped());

  const StartedBase base;
  EXPECT_EQ(TQGetTraceManager(), nullptr);
}

TEST(Base, OnlyTheDiagnosticApplicationStartsOverAnotherOrIsStartedOver) {
  tq::test::RecordedBoxes boxes;
  const StartedBase base(3);
  EXPECT_FALSE(TQBaseStart(3).IsSuccess());
  EXPECT_FALSE(TQBaseStart(4).IsSuccess());
  EXPECT_THAT(boxes.Titles(), testing::ElementsAre("Error", "Error"));

  TQCurrentLanguage* old_language = TQGetCurrLang();
  old_language->SetId(2);
  EXPECT_TRUE(TQBaseStart(kTQDiagnosticApplication).IsSuccess());
  EXPECT_EQ(TQGetCurrLangId(), 0);
  EXPECT_EQ(old_language->GetId(), 2);
  EXPECT_TRUE(TQBaseStart(4).IsSuccess());
  EXPECT_FALSE(TQBaseStart(3).IsSuccess());
}

}  // namespace
