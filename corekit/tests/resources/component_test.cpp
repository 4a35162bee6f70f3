#include <gmock/gmock.h>

#include "corekit/base.h"
#include "corekit/error.h"
#include "corekit/file_manager.h"
#include "corekit/language.h"
#include "corekit/list.h"
#include "corekit/message_catalogue.h"
#include "corekit/resource_file.h"
#include "os/environment.h"
#include "os/string_table.h"
#include "support/recorded_boxes.h"
#include "support/recorded_trace.h"
#include "support/sandbox.h"
#include "support/started_base.h"

namespace {

using namespace tq::test;
using State = TQResourceFile::State;
using tq::os::StringTable;

TEST(Language, IsTheShippedOneWithoutAnySetUp) {
  EXPECT_EQ(TQGetCurrLangSuffix(), nullptr);
  const StartedBase base;
  EXPECT_TRUE(TQGetCurrLangSuffix()->IsEmpty());
  EXPECT_EQ(TQGetCurrLangDirectory()->GetFileDescriptor().FullPath().View(), tq::os::GetLibraryFolder() + "/language");
}

TEST(Language, ShortNamesHaveEightPlainCharactersAtMost) {
  EXPECT_TRUE(TQIsValidShortName("agent_12"));
  for (const char* name : {"agent_123", "a.b", "a b", "a#"}) EXPECT_FALSE(TQIsValidShortName(name)) << name;
}

class Component : public testing::Test {
 protected:
  Component() {
    WriteFile(SandboxPath("sampleuk.strings"), "5 = five\n4101 = cinq\n26800 = high\n6 = " + std::string(300, 'x'));
    TQGetCurrLang()->SetSuffix("uk");
    TQGetCurrLang()->SetDirectory(TQGetFileManager()->CreateDirectoryFromPath(TQString(SandboxPath()), false));
  }

  const StartedBase base_;
  RecordedBoxes boxes_;
  TQResourceFile* file_ = nullptr;
  TQFirst* component_ = nullptr;
};

TEST_F(Component, ItsCatalogueGivesTheTextsOfItsFileByLanguage) {
  ASSERT_TRUE(TQLoadComponent("sample", file_, component_).IsSuccess());
  auto& catalogue = dynamic_cast<TQMessageCatalogue&>(*component_);
  TQMessageTable* table = catalogue.GetMessageTable(0);
  EXPECT_EQ(catalogue.GetMessageTable(), table);
  EXPECT_EQ(table->GetText(5, MessageSource::First).View(), "five");
  EXPECT_EQ(table->GetText(26800, MessageSource::Second).View(), "high");
  EXPECT_EQ(table->GetText(6, MessageSource::Second).GetLength(), 255);
  EXPECT_TRUE(table->GetText(7, MessageSource::Second).IsEmpty());
  EXPECT_EQ(catalogue.GetMessageTable(1)->GetText(5, MessageSource::Second).View(), "cinq");

  file_->Close();
  EXPECT_TRUE(table->GetText(5, MessageSource::First).IsEmpty());
  TQUnloadComponent(file_, component_);
  EXPECT_EQ(component_, nullptr);
  EXPECT_TRUE(TQGetResourceFileList()->IsEmpty());
}

TEST_F(Component, ItsCatalogueMakesAnEmptyTableForTheCurrentLanguageWhenAskedWithoutOne) {
  ASSERT_TRUE(TQLoadComponent("sample", file_, component_).IsSuccess());
  auto& catalogue = dynamic_cast<TQMessageCatalogue&>(*component_);
  TQMessageTable* table = catalogue.GetMessageTable();
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->GetText(5, MessageSource::Second).IsEmpty());
  EXPECT_EQ(catalogue.GetMessageTable(TQGetCurrLangId()), table);
  EXPECT_EQ(catalogue.GetMessageTable(1)->GetText(5, MessageSource::Second).View(), "cinq");
  EXPECT_EQ(TQCreateComponent(nullptr, nullptr)->GetMessageTable(), nullptr);
  TQUnloadComponent(file_, component_);
}

TEST_F(Component, AnErrorFindsItsTextInTheSecondModuleOfItsCatalogue) {
  const TQModuleHolder nothing;
  const TQResourceFile* file = TQ_OpenResourceFile("sampleuk");
  EXPECT_TRUE(TQGetCatalogueManager()->AddModule(9, &nothing, file->GetModule()).IsSuccess());
  EXPECT_FALSE(TQGetCatalogueManager()->AddModule(9, &nothing).IsSuccess());

  TQFirst owner;
  TQRecordError(&owner, 5, 9);
  EXPECT_EQ(owner.GetErrorObject()->GetText(0).View(), "five");
  EXPECT_EQ(owner.GetErrorObject()->GetText(1).View(), "cinq");
  TQRecordError(&owner, 5, 10);
  EXPECT_TRUE(owner.GetErrorObject()->GetText(0).IsEmpty());
}

TEST_F(Component, ABadNameFailsQuietlyAndAMissingFileShowsTwoBoxes) {
  for (const char* name : {"", "sample7"}) EXPECT_FALSE(TQLoadComponent(name, file_, component_).IsSuccess());
  EXPECT_TRUE(boxes_.shown.empty());

  const RecordedTrace trace(TraceModule::Debug);
  EXPECT_FALSE(TQLoadComponent("gone", file_, component_).IsSuccess());
  EXPECT_EQ(file_, nullptr);
  EXPECT_THAT(trace.Text(), testing::HasSubstr("Cannot Open Resource File: "));
  ASSERT_THAT(boxes_.Titles(),
              testing::ElementsAre("Missing or Corrupted Resource", "Initialization Error - Program terminating"));
  EXPECT_EQ(boxes_.shown[0].text,
            "A resource component is missing or is corrupted.\n\nTry to run the installation kit again. \n"
            "If the problem persists, please contact your vendor.\n\nFile Information:\n\tFile Name: goneuk\n\tReason: "
            "goneuk.strings is in none of the folders " +
                SandboxPath());

  TQGetCurrLang()->SetDirectory(nullptr);
  EXPECT_EQ(TQ_OpenResourceFile("sampleuk"), nullptr);
  EXPECT_EQ(boxes_.shown.size(), 2U);
}

TEST_F(Component, IsFoundInThePluginFoldersAfterTheLanguagesOwn) {
  WriteFile(SandboxPath("plugins/lib/tqkernel/language/sampleuk.strings"), "5 = plug-in");
  WriteFile(SandboxPath("plugins/lib/tqkernel/language/otheruk.strings"), "5 = other");
  const ScopedVariable plugin_path("TQ_PLUGIN_PATH", SandboxPath("plugins").c_str());
  ASSERT_TRUE(TQLoadComponent("sample", file_, component_).IsSuccess());
  EXPECT_EQ(TQCreateComponent(file_->GetModule(), file_->GetModule())
                ->GetMessageTable(0)
                ->GetText(5, MessageSource::First)
                .View(),
            "five");

  TQResourceFile* other = TQ_OpenResourceFile("otheruk");
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(TQCreateComponent(other->GetModule(), other->GetModule())
                ->GetMessageTable(0)
                ->GetText(5, MessageSource::First)
                .View(),
            "other");

  const std::string searched =
      "goneuk.strings is in none of the folders " + SandboxPath() + ", " + SandboxPath("plugins/lib/tqkernel/language");
  EXPECT_EQ(TQ_OpenResourceFile("goneuk"), nullptr);
  EXPECT_THAT(boxes_.shown.back().text, testing::EndsWith("\tReason: " + searched));

  const size_t shown = boxes_.shown.size();
  std::string reason;
  EXPECT_EQ(TQ_OpenResourceFile("goneuk", reason, /*show_box=*/false), nullptr);
  EXPECT_EQ(reason, searched);
  EXPECT_EQ(boxes_.shown.size(), shown);
}

TEST_F(Component, IsLoadedWhileItsHolderLives) {
  {
    const TQLoadedComponent sample("sample");
    EXPECT_TRUE(sample.IsLoaded());
    EXPECT_EQ(StringTable::FindInAny(5), "five");
  }
  EXPECT_EQ(StringTable::FindInAny(5), std::nullopt);
  EXPECT_TRUE(TQGetResourceFileList()->IsEmpty());

  EXPECT_FALSE(TQLoadedComponent("gone").IsLoaded());
  EXPECT_EQ(boxes_.shown.size(), 2U);
}

TEST_F(Component, AResourceFileOpensOnceAndNeedsAResetAfterAFailure) {
  TQResourceFile file(*TQGetCurrLangDirectory(), "sampleuk");
  EXPECT_FALSE(file.Close().IsSuccess());
  EXPECT_FALSE(file.Open().IsSuccess());
  EXPECT_TRUE(file.Reset().IsSuccess());
  EXPECT_TRUE(file.Open().IsSuccess());
  EXPECT_FALSE(file.Open().IsSuccess());
  EXPECT_EQ(file.GetState(), State::Open);
  EXPECT_TRUE(file.Close().IsSuccess());

  const RecordedTrace trace;
  WriteFile(SandboxPath("sampleuk.strings"), "damaged");
  EXPECT_FALSE(file.Open().IsSuccess());
  EXPECT_EQ(file.GetState(), State::Failed);
  EXPECT_THAT(trace.Text(), testing::HasSubstr("sampleuk.strings:1: "));
}

TEST_F(Component, TheStopDeletesWhatNobodyUnloaded) {
  EXPECT_TRUE(TQOpenComponentResources("sample").IsSuccess());
  EXPECT_TRUE(TQLoadComponent("sample", file_, component_).IsSuccess());
  EXPECT_EQ(TQCreateComponent(nullptr, nullptr)->GetMessageTable(0), nullptr);
  EXPECT_EQ(StringTable::FindInAny(5), "five");
  TQBaseStop();
  EXPECT_EQ(StringTable::FindInAny(5), std::nullopt);
}

}  // namespace
