#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <string>

#include "corekit/file_manager.h"
#include "linkdialogs/connection_list.h"
#include "support/containers.h"
#include "support/fake_repository.h"
#include "support/fake_user_context.h"
#include "support/recording_driver.h"
#include "support/scripted_user.h"
#include "support/started_application.h"
#include "utilkit/resource_string.h"

namespace tq::test {

using enum ConnectionKind;
using testing::ElementsAre;
using testing::IsEmpty;
using Strings = std::vector<std::string>;

enum : widgets::ControlId { kDrivers = 1000, kRdbms, kNew = 16801, kDelete = 16803, kEdit, kTest, kList };
enum : int32_t { kFilesOnly = 1, kRepositoryOnly, kBoth };

inline std::string Text(uint16_t id, const auto&... arguments) {
  TQString text;
  text.Sprintf(TQLoadResourceString(id, "dac"), arguments...);
  EXPECT_FALSE(text.IsEmpty());
  return std::string(text.View());
}

inline std::string PathOf(ConnectionKind kind) {
  using enum TQInternalFileType;
  const std::unique_ptr<TQFileDescriptor> file(
      TQGetFileManager()->CreateFileDescriptor(kind == Shared ? SharedConnections : PersonalConnections));
  return std::string(file->FullPath().View());
}

// An open file cannot be committed while this lives.
class MislaidFile {
 public:
  explicit MislaidFile(ConnectionKind kind) : path_(PathOf(kind)) { std::filesystem::rename(path_, path_ + "~"); }
  ~MislaidFile() { std::filesystem::rename(path_ + "~", path_); }

 private:
  std::string path_;
};

// The entries as "S1:name=connect string", with the kind's initial and the record id, and then "+" for a new one, "-"
// for a deleted one, "*" for a modified one and "!" for one that is read-only.
inline std::string Summary(const TQListLPTQFirst& entries) {
  std::string text;
  for (const TQFirst* element : entries) {
    const auto& entry = dynamic_cast<const TQConnectEntry&>(*element);
    text += text.empty() ? "" : " ";
    text += "?PS?R"[static_cast<int>(entry.GetKind())] + std::to_string(entry.GetId());
    text.append(":").append(entry.GetLogName().View()).append("=").append(entry.GetConnect().View());
    if (entry.GetState() != ConnectionState::Unchanged) text += "??+-*"[static_cast<int>(entry.GetState())];
    if (entry.IsReadOnly()) text += '!';
  }
  return text;
}

// An application with the files and a repository, all empty, and a driver whose set-up dialog answers as it is told.
template <class User>
class ConnectionsOf : public testing::Test {
 protected:
  ConnectionsOf() {
    session_.has_repository = true;
    client_.SetWord2(&session_).SetApplicationId(kBoth);
  }

  static TQRdbmsConnect Define(const char* name, const char* connect = "old",
                               const char* layer = RecordingDriver::kLayer) {
    return {0, name, "Sample", layer, connect, "fast", 0};
  }

  uint32_t Store(ConnectionKind kind, const TQRdbmsConnect& connection) {
    TQConnectionList list(&client_);
    uint32_t id = 0;
    EXPECT_TRUE(list.Open().IsSuccess() && list.Add(connection, kind, id).IsSuccess());
    list.Close(false);
    link_.TakeCalls();
    return id;
  }
  uint32_t Store(ConnectionKind kind, const char* name) { return Store(kind, Define(name)); }

  // What somebody else would find now. Files that are open make no difference to it.
  std::string Stored() {
    TQConnectionList list(&client_);
    list.Open();
    std::string text = Summary(list.GetEntries());
    std::erase(text, '!');
    return text;
  }

  // What the user enters in the driver's dialog from now on.
  void Enter(ConnectionKind kind, const char* name, const char* connect = "new") {
    driver_.info = {{SqlInfo::ConnectionName, name},
                    {SqlInfo::RdbmsName, "Other"},
                    {SqlInfo::ConnectionKind, std::to_string(static_cast<int>(kind)).c_str()}};
    driver_.entered_login = connect;
    driver_.entered_parameters = "slow";
    driver_.results.erase("SetUpConnection");
  }
  void CancelSetUp() { driver_.results["SetUpConnection"] = TQSuccess::Failure(); }
  void OnSetUp(std::function<void(const TQConnectionOptions&)> check) {
    driver_.hooks["SetUpConnection"] = [this, check] { check(*driver_.set_up_options); };
  }

  void ExpectDriverChoice() {
    user_.ExpectDialog([](DialogDriver& dialog) { dialog.DoubleClick(kDrivers, RecordingDriver::kLayer); });
  }
  void ExpectTestOutcome() {
    user_.ExpectDialog([](DialogDriver& dialog) { dialog.ClickOk(); });
  }

  RecordingDriver driver_;
  StartedApplication application_{"agentsql"};
  User user_;
  FakeRepository repository_;
  FakeRepositoryLink& link_ = repository_.link;
  FakeUserContext session_;
  TQBusClient client_;
};

using Connections = ConnectionsOf<ScriptedUser>;

}  // namespace tq::test
