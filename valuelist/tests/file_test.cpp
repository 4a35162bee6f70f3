/*
 * Checks what a list leaves on disk: the content of its file, who may open it, and what remains
 * after failures, kills and damage. Most tests make a list by loading it, disturb the provider,
 * the file or the file calls, and then look at the file again. A list is reset before its file is
 * touched from outside, because an open list holds it. The number of files in the directory shows
 * whether a draft was left behind.
 */
#include <filesystem>

#include "agentbus/bus.h"
#include "list_fixture.h"
#include "support/child_process.h"
#include "support/containers.h"
#include "support/failing_file_calls.h"
#include "support/mishaps.h"

namespace tq::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class ListFile : public ScriptedListTest {
 protected:
  bool FileExists() const { return std::filesystem::exists(GetPath()); }
  // Counts whatever lies next to the list's file, the file included.
  auto CountFiles() const {
    return std::ranges::distance(std::filesystem::directory_iterator(std::filesystem::path(GetPath()).parent_path()));
  }
};

TEST_F(ListFile, HoldsTheStoreTheProviderAndTheProperties) {
  ASSERT_TRUE(NewList({.qualification = 2}).Load(0, 0).IsSuccess());

  const TQContainerNodePtr saved = OpenContainer(GetPath(), ContainerMode::ReadOnly);
  ASSERT_NE(saved, nullptr);
  EXPECT_NE(saved->NodeOpenChild("LDBLov"), nullptr);
  EXPECT_NE(saved->NodeOpenChild("LovDP"), nullptr);
  // Each text follows its length in two bytes, low byte first: 4 for "V1.1" and 15 for the
  // format's name. The number 1.1 comes after them as a double. The s suffix keeps the zero bytes,
  // at which a plain literal would end.
  const std::string tag = "\x04\0V1.1\x0F\0LOV Format V1.1\x9A\x99\x99\x99\x99\x99\xF1\x3F"s;
  EXPECT_EQ(ReadStream(*saved, "LOV_DP_TYPE"), tag + "\0\0"s);
  EXPECT_EQ(ReadStream(*saved, "LOV_QUALIF"), tag + "\2\0"s);
  EXPECT_EQ(ReadStream(*saved, "LOV_SHOWMODE"), tag + "\0\0"s);
}

TEST_F(ListFile, IsOnlyForAUserWithTheRight) {
  TQLov list(&client_);
  // 35 is the right to use a list. Without it the list cannot be set up, and so cannot be saved
  // either.
  context_.rights[35] = UserRight::Hidden;
  EXPECT_FALSE(SetUpList(list, {}).IsSuccess());
  client_.SetWord2(nullptr);
  EXPECT_FALSE(SetUpList(list, {}).IsSuccess());
  EXPECT_FALSE(list.Save().IsSuccess());
}

TEST_F(ListFile, NeverLiesOutsideItsDirectory) {
  // Steps upwards, separators of both kinds, an absolute path and the empty name. They are tried
  // as the list's name and then as the universe's name and folder.
  for (const char* name : {"..", "../up", "a/b", "a\\b", "/tmp/a", ""}) {
    EXPECT_FALSE(NewList({.class_name = name}).Load(0, 0).IsSuccess()) << name;
    for (const auto set : {&TQUniverseDescriptor::SetName, &TQUniverseDescriptor::SetFolderName}) {
      (universes_.descriptor.*set)(name);
      EXPECT_FALSE(NewList().Load(0, 0).IsSuccess()) << name;
      EXPECT_THAT(GetError(), HasSubstr("cannot name"));
      // Put back so that the next setter is tried with everything else in order.
      universes_.descriptor = OneUniverse().descriptor;
    }
  }
}

TEST_F(ListFile, NeedsItsUniverseAndTellsWhoeverWantedToSeeIt) {
  ScriptedUser user;
  universes_.descriptor.SetIdentifier({"another", 0, 0});
  // Loading fails without a message. Display then shows the one that is expected below.
  EXPECT_FALSE(NewList().Load(0, 0).IsSuccess());
  EXPECT_THAT(Display(), ElementsAre("failed"));
  EXPECT_THAT(user.GetMessageTexts(),
              ElementsAre("The list of values cannot be opened. Its universe is not available on this computer."));

  universes_.descriptor = OneUniverse().descriptor;
  // The same object loads once its universe is there, so the failure is not remembered.
  EXPECT_TRUE(list_->Load(0, 0).IsSuccess());
}

TEST_F(ListFile, GoesAgainWhenItCannotBeCompleted) {
  for (const char* step : {"create", "define", "complete", "close"}) {
    provider_.failing_step = step;
    // The provider's own error code has to reach the caller, whichever step fails.
    EXPECT_EQ(NewList().Load(0, 0).GetErrorCode(), ScriptedProvider::kErrorCode) << step;
    EXPECT_FALSE(FileExists()) << step;
  }
  provider_.failing_step.clear();
  // An empty file counts as a list still to be made, so this load fills it.
  WriteFile(GetPath(), "");
  EXPECT_EQ(ReadValues().size(), 6u);
}

// Even when its file cannot be removed, what stays of it is empty, and taken for a list that is still to be made.
TEST_F(ListFile, LeavesNoPartOfItselfWhenItCannotBeCompleted) {
  for (const char* step : {"create", "define", "complete", "close"}) {
    provider_.failing_step = step;
    // Two removals are made to fail in each round, so the file may stay, but must then be empty.
    const FailingFileCalls failing_removal(os::FileCall::Remove, 1);
    const FailingFileCalls failing_second_removal(os::FileCall::Remove, 1);
    EXPECT_EQ(NewList().Load(0, 0).GetErrorCode(), ScriptedProvider::kErrorCode) << step;
    EXPECT_TRUE(ReadFile(GetPath()).empty()) << step;
  }
  provider_.failing_step.clear();
  // What stayed of the failed rounds does not keep the list from being made.
  EXPECT_EQ(ReadValues().size(), 6u);
}

TEST_F(ListFile, HasOneWriterAtATime) {
  ASSERT_TRUE(NewList().Load(0, 0).IsSuccess());
  TQLov second(&client_);
  // Setting up does not need the file, so it works while the first list is open. Loading and
  // changing the type do need it.
  ASSERT_TRUE(SetUpList(second, {}).IsSuccess());
  EXPECT_FALSE(second.Load(0, 0).IsSuccess());
  EXPECT_FALSE(second.SetDataProviderType(LovProviderType::PersonalFile).IsSuccess());
  EXPECT_TRUE(list_->Refresh().IsSuccess());

  // Closing the store is enough to let the second list in; the first object lives on.
  list_->CloseStore();
  EXPECT_TRUE(second.Load(0, 0).IsSuccess());
}

TEST_F(ListFile, IsLeftAloneAndClosedWhenItIsDamaged) {
  ASSERT_TRUE(NewList().Load(0, 0).IsSuccess());
  list_.reset();
  // A single byte is too short for the version tag, so reading the qualification fails.
  WriteStream(*OpenContainer(GetPath(), ContainerMode::ReadWrite), "LOV_QUALIF", "?");
  EXPECT_FALSE(NewList().Load(0, 0).IsSuccess());
  EXPECT_THAT(GetError(), HasSubstr("damaged"));
  // Opening for writing works only if the failed load has let go of the file.
  EXPECT_NE(OpenContainer(GetPath(), ContainerMode::ReadWrite), nullptr);
  TQBusMessage release(&client_, "RESMGR");
  EXPECT_TRUE(TQBus_SendMessage(release.SetCommand(BusCommand::ReleaseAgent)).IsSuccess()) << "a store is still open";

  WriteFile(GetPath(), "no container");
  EXPECT_FALSE(NewList().Load(0, 0).IsSuccess());
  // A file that is no container is refused and keeps its content.
  EXPECT_EQ(ReadFile(GetPath()), "no container");
}

TEST_F(ListFile, IsReplacedForAnotherProviderOnlyOnceTheNewOneIsSaved) {
  using enum LovProviderType;
  EXPECT_FALSE(NewList({.has_list = false}).SetDataProviderType(PersonalFile).IsSuccess());
  ASSERT_TRUE(NewList().Load(0, 0).IsSuccess());
  provider_.rows = {{"Pisa", "Italy"}};

  provider_.failing_step = "complete";
  // The type is Query already, so this succeeds without reaching the step that would fail.
  EXPECT_TRUE(list_->SetDataProviderType(Query).IsSuccess());
  EXPECT_FALSE(list_->SetDataProviderType(PersonalFile).IsSuccess());
  EXPECT_EQ(list_->GetDataProviderType(), Query);
  // Still the six old values, although the provider would now give a single row.
  EXPECT_EQ(ReadValues().size(), 6u);

  provider_.failing_step.clear();
  EXPECT_TRUE(list_->SetDataProviderType(PersonalFile).IsSuccess());
  EXPECT_THAT(ReadValues(), ElementsAre("Pisa", "Italy"));
  EXPECT_EQ(list_->GetDataProviderType(), PersonalFile);
  // The draft of the new list has taken the old file's place and is not left beside it.
  EXPECT_EQ(CountFiles(), 1);

  // Setting up the same object for another list drops the type of the one before.
  ASSERT_TRUE(SetUpList(*list_, {.class_name = "Other"}).IsSuccess());
  EXPECT_EQ(list_->GetDataProviderType(), Query);
}

TEST_F(ListFile, AKilledReplacementLeavesTheOldListAndNoDraft) {
  ASSERT_TRUE(NewList().Load(0, 0).IsSuccess());
  list_.reset();
  const std::string before = ReadFile(GetPath());
  {
    const ChildProcess replacer([&](const auto& ready) {
      // The child stops at a Sync call, when its draft exists but has not yet replaced the list.
      const StoppingFileCalls stopping(os::FileCall::Sync, ready);
      return NewList().SetDataProviderType(LovProviderType::PersonalFile).IsSuccess();
    });
    EXPECT_EQ(NewList().GetDataProviderType(), LovProviderType::Query);
    // The old list can be read during the replacement, and doing so does not remove the draft of a
    // process that is still alive. Once the child is gone, the next list clears it away.
    EXPECT_EQ(CountFiles(), 2);
  }
  EXPECT_EQ(NewList().GetDataProviderType(), LovProviderType::Query);
  EXPECT_EQ(CountFiles(), 1);
  EXPECT_TRUE(ReadFile(GetPath()) == before);
  EXPECT_EQ(ReadValues().size(), 6u);
}

// Each version has a type of its own, and a value that names it.
TEST_F(ListFile, KillsWhileTheTypeChangesLeaveAWholeListAndNoDraft) {
  // Odd versions are queries and even ones personal files, so version 1 fits the list made below.
  const auto type_of = [](uint32_t version) {
    return version % 2 ? LovProviderType::Query : LovProviderType::PersonalFile;
  };
  provider_.rows = {{"1", "x"}};
  ASSERT_TRUE(NewList().Load(0, 0).IsSuccess());
  list_.reset();
  const auto save = [&](uint32_t version) {
    const std::string name = std::to_string(version);
    provider_.rows = {{name.c_str(), "x"}};
    return NewList().SetDataProviderType(type_of(version)).IsSuccess();
  };
  const auto load = [&]() -> uint32_t {
    const Lines values = ReadValues();
    const LovProviderType type = list_->GetDataProviderType();
    // Counted after the list was opened, as that is what clears away a draft.
    const auto count = CountFiles();
    list_.reset();
    // 0 stands for a broken state: a draft that stayed, or anything but one row of two values. A
    // row of version 3 with the type of version 4 gives 0 too.
    if (count != 1 || values.size() != 2) return 0;
    const uint32_t version = std::stoul(values[0]);
    return type == type_of(version) ? version : 0;
  };
  ExpectKillsLeaveWholeVersions(save, load);
}

TEST_F(ListFile, EveryFailingFileCallOfAReplacementIsReportedAndLosesNothing) {
  using enum LovProviderType;
  ASSERT_TRUE(NewList().Load(0, 0).IsSuccess());
  list_.reset();
  const std::string before = ReadFile(GetPath());
  provider_.rows = {{"Pisa", "Italy"}};
  ExpectEachFailingCallReported(
      [&] {
        list_.reset();
        // Every round starts from the same bytes, as a round before may have put the new list in
        // place.
        WriteFile(GetPath(), before);
        NewList();
      },
      [&] { return list_->SetDataProviderType(PersonalFile).IsSuccess(); },
      [&](os::FileCall failed) {
        // Holds for every failing call: neither outcome leaves a draft.
        EXPECT_EQ(CountFiles(), 1);
        // By then the new list has taken the old one's name.
        if (failed == os::FileCall::SyncFolder) {
          EXPECT_EQ(list_->GetDataProviderType(), PersonalFile);
          EXPECT_THAT(ReadValues(), ElementsAre("Pisa", "Italy"));
        } else {
          EXPECT_EQ(list_->GetDataProviderType(), Query);
          // Compared whole, so that not even a small change to the old list goes unnoticed.
          EXPECT_TRUE(ReadFile(GetPath()) == before);
        }
      });
}

}  // namespace
}  // namespace tq::test
