#include "connections.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "agentbus/bus.h"
#include "agentbus/user_context.h"
#include "application.h"
#include "command_error.h"
#include "containerstore/container.h"
#include "containerstore/error.h"
#include "corekit/directory.h"
#include "corekit/file_descriptor.h"
#include "corekit/file_manager.h"
#include "corekit/file_type_registry.h"
#include "corekit/list.h"
#include "linkdialogs/connect_entry.h"
#include "linkdialogs/connection_list.h"
#include "linkdialogs/dac_client.h"
#include "os/code_page.h"
#include "os/file_system.h"
#include "os/secret_memory.h"
#include "password.h"
#include "sqlhub/borrowed_connection.h"
#include "sqlhub/manager_request.h"
#include "sqlprofile/connect_string.h"
#include "text.h"

namespace tq::host {
namespace {

constexpr char kNetworkLayer[] = "ODBC";

bool IsConnectString(const TQString& text) { return text.Find('=') != TQString::kNotFound; }

bool IsEmpty(const std::string& path) {
  std::error_code error;
  return std::filesystem::file_size(path, error) == 0 && !error;
}

// The driver tells from the connect string alone, without reaching the database.
TQString FindRdbms(const TQString& connect_string) {
  const TQSqlManagerRequest sql(Application::GetClient());
  if (!sql.GetManager()) throw CommandError("there is no SQL manager");
  const TQBorrowedConnection connection(sql.GetManager(), kNetworkLayer, connect_string);
  if (!connection.HasLayer()) throw CommandError("cannot load the ODBC driver");
  TQString rdbms;
  if (connection.IsUsable()) connection->GetInfo(SqlInfo::RdbmsName, rdbms);
  return rdbms;
}

// One of the two files that hold connections, as docs/connections.md shows it.
struct ConnectionFile {
  ConnectionKind kind;
  TQInternalFileType type;
  const char* what;
  const char* node;
};

constexpr ConnectionFile kPersonalFile{ConnectionKind::Personal, TQInternalFileType::PersonalConnections,
                                       "personal connections", "Personal Connections"};
constexpr ConnectionFile kSharedFile{ConnectionKind::Shared, TQInternalFileType::SharedConnections,
                                     "shared connections", "Shared Connections"};

std::string GetPath(const ConnectionFile& file) {
  const std::unique_ptr<TQFileDescriptor> descriptor(TQGetFileManager()->CreateFileDescriptor(file.type));
  return descriptor ? std::string(descriptor->FullPath().View()) : std::string();
}

TQString GetSubNode(const ConnectionFile& file) {
  return file.kind == ConnectionKind::Shared ? TQString("Shared") : Application::GetClient()->GetWord2()->GetUserName();
}

// Other processes cannot change the stored connections while this lives.
class StoredConnections : public TQConnectionList {
 public:
  StoredConnections() : TQConnectionList(Application::GetClient()) {
    if (!Open()) throw CommandError("cannot open the stored connections");
  }

  // Null when there is none.
  TQConnectEntry* FindByName(const TQString& name, ConnectionKind kind) {
    for (TQFirst* object : GetEntries()) {
      auto* entry = static_cast<TQConnectEntry*>(object);
      if (entry->GetKind() == kind && entry->GetLogName() == name) return entry;
    }
    return nullptr;
  }

  // The list passes over a file that it cannot read, and stops at the first record that it cannot, so a connection
  // that is missing may lie in a damaged file. An empty one has lost nothing: the list makes it anew, as a missing one,
  // and an empty file is what it leaves when the disk has no room for the first write.
  void RefuseDamage(const ConnectionFile& file) {
    const std::string path = GetPath(file);
    const std::unique_ptr<TQFileDescriptor> descriptor(TQGetFileManager()->CreateFileDescriptor(file.type));
    if (!descriptor || !TQGetFileManager()->Exists(*descriptor) || IsEmpty(path)) return;
    const TQContainerNodePtr top = ContainerOpenFile(*descriptor, ContainerMode::ReadOnly);
    const TQContainerNodePtr container = top ? top->NodeOpenChild(file.node) : nullptr;
    const TQContainerNodePtr records = container ? container->NodeOpenChild(GetSubNode(file)) : nullptr;
    if (!container || !top->NodeOpenChild("Header")) ReportDamage(file, path);
    if (!records) return;
    TQListTQString names;
    records->NodeListStreams(names);
    if (names.GetCount() > CountOfKind(file.kind)) ReportDamage(file, path);
  }

 private:
  int32_t CountOfKind(ConnectionKind kind) {
    int32_t count = 0;
    for (TQFirst* object : GetEntries()) count += static_cast<TQConnectEntry*>(object)->GetKind() == kind ? 1 : 0;
    return count;
  }

  [[noreturn]] static void ReportDamage(const ConnectionFile& file, const std::string& path) {
    throw CommandError("the " + std::string(file.what) + " in " + path +
                       " are damaged; move that file away to start afresh, and store them again");
  }
};

// Where the personal connections are kept, though the folder may still be missing.
std::string GetFolder(const ConnectionFile& file) {
  const TQFileTypeRegistry* types = TQGetFileTypeRegistry();
  const TQString* folder = types ? TQGetDirectoryPath(types->GetTypeDirectory(file.type)) : nullptr;
  return folder ? std::string(folder->View()) : std::string();
}

// The list reads a file that it may not write, or passes over one that it cannot make, without saying why, so the
// system is asked. A folder that is missing could not be made in the nearest one that is there.
std::optional<std::string> FindProtection(const ConnectionFile& file) {
  const std::string path = GetPath(file);
  if (!path.empty() && std::filesystem::exists(path)) {
    if (const std::error_code error = os::CheckAccess(path, os::Access::Write)) {
      return "the file " + path + " cannot be written: " + error.message();
    }
  }
  std::filesystem::path folder = GetFolder(file);
  if (folder.empty()) return std::nullopt;
  while (folder.has_relative_path() && !os::IsFolder(folder.native())) folder = folder.parent_path();
  if (const std::error_code error = os::CheckAccess(folder.native(), os::Access::Write)) {
    return "the folder " + folder.string() + " cannot be written: " + error.message();
  }
  return std::nullopt;
}

// Where neither the file nor its folders are to blame, the container store knows best why the file could not be
// written.
std::string ExplainWriteFailure(const TQConnectEntry* entry) {
  if (std::optional<std::string> protection = FindProtection(kPersonalFile)) return *std::move(protection);
  const ContainerErrorCode code = ContainerLastError().GetErrorCode();
  if ((entry && entry->IsReadOnly()) || code == ContainerErrorCode::CannotWrite) {
    return "another program has them open; try again once it has closed them";
  }
  switch (code) {
    case ContainerErrorCode::WriteFailed:
      return "the disk is full or failing: " + ContainerLastError().GetText();
    case ContainerErrorCode::Damaged:
    case ContainerErrorCode::NotAContainer:
      return "the file is damaged: " + ContainerLastError().GetText();
    default:
      return "the personal connections are in use, or damaged";
  }
}

// A file of SQLite's needs no password; anything that reaches a server, or a user's account, may.
bool MayNeedPassword(const TQConnectString& connect_string) {
  TQString value;
  for (const char* key : {"PASSWORD", "PWD"}) {
    if (connect_string.GetValue(key, value).IsSuccess()) return false;
  }
  for (const TQConnectString::Item& item : connect_string.GetItems()) {
    if (TQSqlProfile_IsPasswordKey(item.key)) return false;
  }
  for (const TQConnectString::Item& item : connect_string.GetItems()) {
    for (const char* key : {"SERVER", "DSN", "DRIVER", "USER", "UID"}) {
      if (item.key.CompareNoCase(key) == 0) return true;
    }
  }
  return false;
}

// The password in the kernel's code page, marked secret, and with no other copy left behind.
TQString ToKernelPassword(const os::SecretBytes& password) {
  os::CodePageText converted = os::FromUtf8(password.View());
  TQString text(converted.text);
  text.MarkSecret();
  os::WipeBytes(converted.text.data(), converted.text.size());
  if (!converted.IsComplete()) ToKernel(password.View(), "the password");  // throws, and names the character
  return text;
}

TQString AskForPassword(const TQString& name, const TQString& connect_string) {
  TQConnectString completed(connect_string);
  if (!MayNeedPassword(completed)) return connect_string;
  const std::optional<os::SecretBytes> password = ReadPassword("Password for " + Quote(name) + " (none if empty): ");
  if (!password) throw CommandError("standard input ended before the password; nothing is stored");
  if (password->IsEmpty()) return connect_string;
  if (completed.SetValue("PASSWORD", ToKernelPassword(*password)).GetErrorCode() == TQConnectString::kTooLong) {
    throw CommandError("the connect string would be longer than a text can be");
  }
  TQString text = completed.GetText();
  text.MarkSecret();
  return text;
}

bool NamesSqlite(std::string_view driver) {
  std::string lower(driver);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find("sqlite") != std::string::npos;
}

// As the driver tells the databases apart: by the driver or the data source that is named, or else by a server.
bool IsSqliteFile(const TQConnectString& connect_string, TQString& path) {
  bool has_server = false;
  for (const TQConnectString::Item& item : connect_string.GetItems()) {
    const auto is = [&](const char* key) { return item.key.CompareNoCase(key) == 0; };
    if (is("DSN") || is("FILEDSN")) return false;
    if (is("DRIVER") && !NamesSqlite(item.value.View())) return false;
    if (is("SERVER")) has_server = true;
    if (is("DATABASE") && path.IsEmpty()) path = item.value;
  }
  return !has_server && !path.IsEmpty();
}

}  // namespace

void RefuseMissingDatabaseFile(const TQRdbmsConnect& connection) {
  TQString name;
  if (!IsSqliteFile(TQConnectString(connection.GetConnect()), name)) return;
  // A database in memory, or behind a URI, is SQLite's own affair.
  if (name == ":memory:" || name.View().starts_with("file:")) return;
  const std::filesystem::path path(ToTerminal(name));
  std::error_code error;
  if (std::filesystem::exists(path, error) || error) return;
  if (const std::filesystem::path folder = path.parent_path(); !folder.empty() && !std::filesystem::exists(folder)) {
    throw CommandError("there is no folder " + folder.string() + ", in which the database " + path.string() +
                       " would be");
  }
  throw CommandError("there is no database file " + path.string(),
                     "check the path that DATABASE gives; tqhost makes no new database");
}

TQRdbmsConnect MakeConnection(const TQString& connect_string) {
  TQRdbmsConnect connection;
  connection.SetNetworkLayer(kNetworkLayer);
  connection.SetConnect(connect_string);
  return connection;
}

TQRdbmsConnect FindConnection(const TQString& text) {
  if (IsConnectString(text)) return MakeConnection(text);
  StoredConnections stored;
  for (const ConnectionKind kind : {ConnectionKind::Personal, ConnectionKind::Shared}) {
    if (const TQConnectEntry* entry = stored.FindByName(text, kind)) return *entry;
  }
  for (const ConnectionFile& file : {kPersonalFile, kSharedFile}) stored.RefuseDamage(file);
  throw CommandError("there is no connection " + Quote(text) + "; store one with " + GetProgramName() + " connect");
}

void StoreConnection(const TQString& name, const TQString& connect_string) {
  CheckName(name, NameKind::Connection);
  if (!IsConnectString(connect_string)) throw CommandError("a connect string looks like DATABASE=/home/ann/sales.db");
  TQRdbmsConnect connection = MakeConnection(AskForPassword(name, connect_string));
  connection.SetLogName(name);
  connection.SetRdbms(FindRdbms(connect_string));

  StoredConnections stored;
  stored.RefuseDamage(kPersonalFile);
  TQSuccess result;
  TQConnectEntry* entry = stored.FindByName(name, ConnectionKind::Personal);
  if (entry) {
    connection.SetId(entry->GetId());
    static_cast<TQRdbmsConnect&>(*entry) = connection;
    entry->SetState(ConnectionState::Modified);
    result = stored.Save();
  } else {
    uint32_t id = 0;
    result = stored.Add(connection, ConnectionKind::Personal, id);
  }
  if (result) return;
  // The new version is in place, only not yet safe from a power cut: saying that it was not stored would be untrue.
  if (ContainerLastError().GetErrorCode() == ContainerErrorCode::NotDurable) {
    throw CommandError(ContainerLastError().GetText());
  }
  throw CommandError("cannot store " + Quote(name), ExplainWriteFailure(entry));
}

void ShowConnectionList() {
  TQDacMessage request(Application::GetClient());
  Send(request.SetCreate(), "there is no connection server");
  auto* server = request.GetObjectAs<TQDacClient>();
  // Without entries of the caller's, the dialog opens the stores, saves them on OK, and reports its own failures.
  server->SelectConnection(/*parent=*/nullptr, /*selection=*/nullptr, /*link=*/nullptr, /*entries=*/nullptr);
  TQBus_SendMessage(request.SetRelease(server));
}

}  // namespace tq::host
