/*
 * Checks what the manager does when an identifier matches no universe but its name does, and how
 * its dialogs present a universe. The fixture saves two universes with the same name in different
 * folders and a third with another name. Each dialog runs inside a manager call, so a test queues
 * its answers first, then makes the call and looks at the descriptor, status, identifier or
 * message that results.
 */
#include <filesystem>

#include "corekit/file_manager.h"
#include "corekit/language.h"
#include "support/qt_user.h"
#include "support/recorded_boxes.h"
#include "universe_fixture.h"
#include "utilkit/process_flags.h"

namespace tq::test {
namespace {

constexpr widgets::ControlId kTable = 15621;
constexpr widgets::ControlId kDescription = 15627;

// Two universes have the name that a document from elsewhere asks for.
class Choosing : public Universes {
 protected:
  Choosing() {
    // Nothing is published here, and local universes in folders such as north are listed only for
    // a user who sees all.
    user_.sees_all_universes = true;
    Save("north", {.name = "Sales", .long_name = "Northern sales", .description = "By month", .universe_id = 1});
    Save("south", {.name = "Sales", .long_name = "Southern sales", .description = "By week", .universe_id = 2});
    Save(".", {.name = "Stock", .long_name = "Warehouses", .objects = {{5, "Shop", "City", "SELECT city FROM shop"}}});
    Reload();
  }

  // The saved namesakes have the ids 1 and 2, so 77 matches neither and the name alone leaves two
  // candidates.
  TQUniverseIdentifier wanted_ = Published("Sales", 77);
};

TEST_F(Choosing, AsksOnceAmongNamesakesAndRemembersWhileTheChoiceIsThere) {
  QtUser user;
  user.ExpectDialog([](DialogDriver& dialog) {
    EXPECT_EQ(dialog.GetRows(kTable), (Lines{"Northern sales|north|Sales", "Southern sales|south|Sales"}));
    EXPECT_FALSE(dialog.IsEnabled(widgets::kOkButton));
    dialog.Select(kTable, {"Southern sales"});
    EXPECT_EQ(dialog.GetText(kDescription), "By week");
    dialog.ClickOk();
  });
  // Only one dialog is queued, so the second round must find south without asking, although a
  // Reload came between. That Reload returns 1 because the files are as before.
  for (int time = 0; time < 2; ++time) {
    const TQUniverseDescriptor* found = manager_->FindDescriptor(wanted_);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetFolderName().View(), "south");
    EXPECT_EQ(manager_->Reload(client_), 1);
  }

  // With south gone the list changes, so Reload returns 0. North is then the sole namesake and is
  // taken without a dialog.
  std::filesystem::remove(PathOf("south/Sales"));
  EXPECT_EQ(manager_->Reload(client_), 0);
  EXPECT_EQ(manager_->FindDescriptor(wanted_)->GetFolderName().View(), "north");
}

TEST_F(Choosing, KeepsTheIdentifierWhenNobodyChooses) {
  ScriptedUser user;
  user.ExpectDialog([](DialogDriver& dialog) {
    dialog.Select(kTable, {"Southern sales"});
    dialog.ClickCancel();
  });
  EXPECT_EQ(manager_->GetStatus(wanted_), UniverseStatus::Unknown);
  // No second dialog is queued, so a blind application must give up without showing one. The flag
  // is put back to 0 before the test ends.
  Set_bApplicationIsBlind(1);
  EXPECT_EQ(manager_->GetStatus(wanted_), UniverseStatus::Unknown);
  Set_bApplicationIsBlind(0);
  EXPECT_TRUE(wanted_.IsValid());
}

TEST_F(Choosing, ResetsTheIdentifierWithoutANamesakeOrWithoutTheComponent) {
  TQUniverseIdentifier unknown = Local("Payroll");
  EXPECT_EQ(manager_->FindDescriptor(unknown), nullptr);
  EXPECT_FALSE(unknown.IsValid());

  const RecordedBoxes boxes;
  // With the language directory pointed elsewhere the dialog can't be run, so two namesakes end
  // like none: no descriptor and a reset identifier.
  const std::unique_ptr<TQDirectory> empty(TQGetFileManager()->CreateDirectory(DirectoryId::Universes));
  *TQGetCurrLangDirectory() = *empty;
  EXPECT_EQ(manager_->FindDescriptor(wanted_), nullptr);
  EXPECT_FALSE(wanted_.IsValid());
}

TEST_F(Choosing, RunsTheDialogsOnlyForAStoredDocument) {
  ScriptedUser user;
  // The answers are used in this order: the first dialog picks the universe, the second the object
  // whose id goes into the next call.
  for (const char* row : {"Warehouses", "City"}) {
    user.ExpectDialog([row](DialogDriver& dialog) {
      dialog.Select(kTable, {row});
      dialog.ClickOk();
    });
  }
  TQUniverseIdentifier chosen;
  manager_->RunDialog(nullptr, "Open", *manager_->GetUniverses(), chosen);
  TQUniverseDocument* document = manager_->OpenUniverse(chosen, client_);
  uint32_t object = 0;
  EXPECT_TRUE(manager_->RunDocumentDialog2(nullptr, "", "", document, object).IsSuccess());
  EXPECT_TRUE(manager_->RunDocumentDialog3(document, object, nullptr).IsSuccess());
  EXPECT_TRUE(manager_->RunDocumentDialog(nullptr, "", document, "Ask Ann").IsSuccess());
  EXPECT_TRUE(Close(document));

  // This document was created but never saved, so the manager has no universe to show for it and
  // reports that instead.
  TQUniverseRequest fresh(client_);
  TQBus_SendMessage(fresh.SetCreate());
  EXPECT_FALSE(manager_->RunDocumentDialog3(fresh.GetObjectAs<TQUniverseDocument>(), object, nullptr).IsSuccess());
  EXPECT_TRUE(Close(fresh.GetObjectAs<TQUniverseDocument>()));
  EXPECT_THAT(user.GetMessageTexts(),
              testing::ElementsAre("SELECT city FROM shop", testing::ContainsRegex("Warehouses.*Stock.*Ask Ann"),
                                   testing::HasSubstr("not a saved universe")));
}

}  // namespace
}  // namespace tq::test
