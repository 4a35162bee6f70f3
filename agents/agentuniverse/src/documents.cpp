/*
 * Opens universe files through the bus, takes from them what a list of universes needs, and gives
 * the documents back. RequestDocument wraps the agent's answer in a DocumentPtr, whose deleter
 * sends the release message, so ReadDocument can leave early without keeping a document open.
 * OpenDocument instead passes the document to its caller, who must hand it to CloseDocument in the
 * end.
 */
#include "documents.h"

#include <memory>

#include "agentbus/bus.h"
#include "containerstore/container.h"
#include "corekit/archive.h"
#include "universe_files.h"

namespace tq {
namespace {

// A document is released by message rather than deleted, and that takes the client, so each
// pointer carries it along.
struct DocumentCloser {
  void operator()(TQUniverseDocument* document) const { CloseDocument(document, client); }

  TQBusClient* client;
};

using DocumentPtr = std::unique_ptr<TQUniverseDocument, DocumentCloser>;

// Null without a node: an empty document must never pass for the file's.
DocumentPtr RequestDocument(const TQContainerNodePtr& node, TQBusClient* client) {
  TQUniverseRequest request(client, node);
  const bool answered = node && TQBus_SendMessage(request.SetOpen()).IsSuccess();
  return DocumentPtr(answered ? request.GetObjectAs<TQUniverseDocument>() : nullptr, {client});
}

// A missing stream, a failed read and a stored 0 all mean no; 1 or more means yes. The failure
// check has to follow the read that it judges.
bool AsksForUpdate(const TQContainerNode& root) {
  const TQContainerStreamPtr stream = root.NodeOpenStream(TQUniverseDocument::kUpdateStream);
  const std::unique_ptr<TQInArchive> reader = stream ? stream->StreamGetReader() : nullptr;
  return reader && reader->ReadValue<uint32_t>() > 0 && !reader->HasFailed();
}

}  // namespace

void Identify(TQUniverseDescriptor& universe) {
  universe.SetIdentifier({universe.GetName(), universe.GetRepositoryId(), universe.GetUniverseId()});
}

// The name is the file's, not the one that the universe gives itself. Identify comes last because
// it reads the name and ids set before it.
TQUniverseDescriptor Describe(const TQUniverse& universe, const TQFileDescriptor& file, const TQString& folder_name) {
  TQUniverseDescriptor descriptor;
  descriptor.SetUniverseId(universe.GetUniverseId());
  descriptor.SetRepositoryId(universe.GetRepositoryId());
  descriptor.SetName(file.GetName());
  descriptor.SetFolderName(folder_name);
  descriptor.SetFileTime(GetWriteTime(file));
  descriptor.SetLongName(universe.GetLongName());
  descriptor.SetDescription(universe.GetDescription());
  descriptor.SetSourceValue(universe.GetRevision());
  SetStatus(descriptor, UniverseStatus::Local);
  Identify(descriptor);
  return descriptor;
}

std::optional<UniverseSummary> ReadDocument(const TQFileDescriptor& file, const TQString& folder_name,
                                            TQBusClient* client) {
  const DocumentPtr document = RequestDocument(ContainerOpenFileForClient(client, file), client);
  const TQContainerNodePtr root = document ? document->GetRootNode() : nullptr;
  if (!root || !document->Read(*root) || !document->GetUniverse()) return std::nullopt;

  // This refers into the document, which is given back on return, so the summary has to be
  // complete by then.
  const TQUniverse& universe = *document->GetUniverse();
  const UniverseConnectionKind kind = universe.GetConnectionKind();
  UniverseSummary summary{
      .descriptor = Describe(universe, file, folder_name),
      .is_standalone = universe.IsStandalone(),
      .needs_repository = kind == UniverseConnectionKind::None || kind == UniverseConnectionKind::Repository,
  };
  SetUpdate(summary.descriptor, AsksForUpdate(*root) ? UniverseUpdate::Requested : UniverseUpdate::None);
  return summary;
}

TQUniverseDocument* OpenDocument(TQUniverseDescriptor& universe, TQBusClient* client) {
  const std::optional<TQFileDescriptor> file = FindUniverseFile(universe.GetFolderName(), universe.GetName());
  if (!file) return nullptr;
  const TQContainerNodePtr node = ContainerOpenFileForClient(client, *file);
  // Set before the document is requested, so the descriptor has the file's time even when opening
  // fails further down.
  universe.SetFileTime(GetWriteTime(*file));

  DocumentPtr document = RequestDocument(node, client);
  // A failure here returns while the pointer still owns the document, which gives it back. Only
  // the release() below passes it on.
  if (!document || !document->Attach(node) || !document->GetUniverse()) return nullptr;
  document->GetUniverse()->SetName(universe.GetName());
  document->SetClient(client);
  return document.release();
}

TQSuccess CloseDocument(TQUniverseDocument* document, TQBusClient* client) {
  TQUniverseRequest request(client);
  return TQBus_SendMessage(request.SetRelease(document));
}

}  // namespace tq
