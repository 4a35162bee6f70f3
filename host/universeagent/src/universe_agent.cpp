// The example host's "UNIVERS" agent. Its universes are a connection, and an SQL text for each object.

#include <memory>
#include <utility>

#include "agentbus/agent_ids.h"
#include "agentbus/agent_registration.h"
#include "agentbus/entry_points.h"
#include "agentbus/user_context.h"
#include "containerstore/container.h"
#include "corekit/file_manager.h"
#include "os/path.h"
#include "repodefs/short_name_directory.h"
#include "stored_form.h"

namespace tq::host {
namespace {

// Answers from its own copy of the definition, so it needs no container once it is made. The
// connection and the objects are handed out as views into that copy, and last no longer than this
// object.
class Universe : public TQUniverse {
 public:
  explicit Universe(TQUniverseDefinition definition) : definition_(std::move(definition)) {}

  UniverseConnectionKind GetConnectionKind() const override { return definition_.connection_kind; }
  TQString GetName() const override { return definition_.name; }
  TQString GetLongName() const override { return definition_.long_name; }
  uint32_t GetUniverseId() const override { return definition_.universe_id; }
  uint32_t GetRevision() const override { return 0; }
  TQString GetDescription() const override { return definition_.description; }
  bool IsStandalone() const override { return definition_.is_standalone; }
  uint32_t GetRepositoryId() const override { return definition_.repository_id; }
  // Changes the copy in memory; nothing here writes it back.
  void SetName(const TQString& name) override { definition_.name = name; }
  const TQRdbmsConnect& GetConnection() const override { return definition_.connection; }
  std::span<const TQUniverseObject> GetObjects() const override { return definition_.objects; }

 private:
  TQUniverseDefinition definition_;
};

// Pairs a container node with the universe read from it. The constructor reads nothing, so
// GetUniverse is null until Attach or Read has succeeded, even when IsStored is already true.
class Document : public TQUniverseDocument {
 public:
  explicit Document(TQContainerNodePtr node) : node_(std::move(node)) {}

  bool IsStored() const override { return node_ != nullptr; }
  // Every user sees the same.
  void SetClient(TQBusClient*) override {}
  TQUniverse* GetUniverse() const override { return universe_.get(); }
  TQContainerNodePtr GetRootNode() const override { return node_; }

  TQSuccess Attach(TQContainerNodePtr node) override {
    // The node is kept only once it has been read. After a failure the document still has its
    // former node and universe.
    if (!node || !Read(*node)) return TQSuccess::Failure();
    node_ = std::move(node);
    return TQSuccess::Ok();
  }

  TQSuccess Read(const TQContainerNode& node) override {
    std::optional<TQUniverseDefinition> definition = ReadUniverse(node);
    if (!definition) return TQSuccess::Failure();
    // Deletes the universe read before, so pointers from an earlier GetUniverse end here.
    universe_ = std::make_unique<Universe>(std::move(*definition));
    return TQSuccess::Ok();
  }

 private:
  TQContainerNodePtr node_;
  std::unique_ptr<Universe> universe_;
};

// Makes the folder and the file, if need be.
TQContainerNodePtr OpenForWriting(const TQString& folder_name, const TQString& name) {
  // Checked before anything is made, so a name like "../Sales" leaves no folder or file behind.
  if (!os::IsPlainName(folder_name.View()) || !os::IsPlainName(name.View())) return nullptr;
  const TQFileManager& files = *TQGetFileManager();
  const std::unique_ptr<TQDirectory> universes(files.CreateDirectory(DirectoryId::Universes));
  bool case_sensitive = true;
  const std::unique_ptr<TQDirectory> folder(TQ_GetShortDirDesc(universes.get(), folder_name, case_sensitive));
  const std::unique_ptr<TQFileDescriptor> file(folder ? files.CreateFileDescriptor(*folder, name, FileKind::Universe)
                                                      : nullptr);
  if (!file) return nullptr;
  // A second save under the same name opens the existing file, and WriteUniverse then replaces the
  // contents of its stream.
  return ContainerOpenFile(*file, files.Exists(*file) ? ContainerMode::ReadWrite : ContainerMode::Create);
}

TQSuccess SaveUniverse(const TQSaveUniverseRequest& request) {
  TQContainerNodePtr node = OpenForWriting(request.GetFolderName(), request.GetDefinition().name);
  // Opens, writes and closes in that order, and stops at the first step that fails. The container
  // is thus already closed when the manager reloads below.
  if (!node || !WriteUniverse(*node, request.GetDefinition()) || !ContainerCloseTop(node)) return TQSuccess::Failure();

  TQBusClient* client = request.GetClient();
  const TQUserContext* session = client ? client->GetWord2() : nullptr;
  // Without a client, a session or a universe manager there is nobody to tell, and the save still
  // succeeds.
  if (session && session->GetUniverseManager()) session->GetUniverseManager()->Reload(client);
  return TQSuccess::Ok();
}

class UniverseAgent : public TQAgentRegistration {
 public:
  explicit UniverseAgent(const TQString& line) : TQAgentRegistration(line) {
    SetAgentNumber(TQBus_GetAgentId(kTQUniverseDocumentAgent));
  }

  TQSuccess ProcessMessage(TQBusMessage& message) override {
    // Save requests are told apart by their type and not by a command, so they are tried first. A
    // message of neither type fails.
    if (const auto* save = dynamic_cast<TQSaveUniverseRequest*>(&message)) return SaveUniverse(*save);
    auto* request = dynamic_cast<TQUniverseRequest*>(&message);
    if (!request) return TQSuccess::Failure();
    switch (request->GetCommand()) {
      case BusCommand::Create:
      case BusCommand::Open:
        // The document leaves here as a raw pointer in the request and must come back with Release
        // to be deleted. It has not been read yet; that is left to Attach or Read.
        return TQSuccess::If(request->SetObject(new Document(request->GetNode())) != nullptr);
      case BusCommand::Release:
        // The temporary pointer takes the document over, and deletes it at the end of this
        // statement, after the comparison. A request that brings no document fails.
        return TQSuccess::If(std::unique_ptr<Document>(request->GetObjectAs<Document>()) != nullptr);
      default:
        return TQSuccess::Failure();
    }
  }
};

}  // namespace
}  // namespace tq::host

TQAgentRegistration* CreateAgentRegistration(const TQString& line) { return new tq::host::UniverseAgent(line); }
