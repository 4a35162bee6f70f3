/*
 * Reads and writes a document in its container node. The header goes to a stream in a child node,
 * and the document writes its own contents into the node. Store puts both inside one transaction,
 * so a step that fails returns before the commit.
 */
#include "storage.h"

#include <utility>

#include "containerstore/container.h"
#include "corekit/archive.h"
#include "resourcestore/resource.h"

namespace tq::resources {
namespace {

// A missing child, stream or writer leaves the next one null, so the one test of the writer covers
// all three.
Outcome StoreHeader(TQResourceHeader& header, TQContainerNode& node) {
  const TQContainerNodePtr child = node.NodeOpenOrCreateChild(TQResourceHeader::kNodeName);
  const TQContainerStreamPtr stream = child ? child->NodeOpenOrCreateStream(TQResourceHeader::kStreamName) : nullptr;
  std::unique_ptr<TQOutArchive> writer = stream ? stream->StreamGetWriter() : nullptr;
  if (!writer) return ResourceError::NoHeaderStream;
  if (!header.Write(*writer, *child)) return TQSuccess::Failure();
  return stream->StreamReleaseWriter(std::move(writer));
}

}  // namespace

// Opens without creating, so that looking for a header adds nothing to the node.
std::unique_ptr<TQResourceHeader> LoadHeader(const TQContainerNode& node, const TQBusClient* client) {
  const TQContainerNodePtr child = node.NodeOpenChild(TQResourceHeader::kNodeName);
  const TQContainerStreamPtr stream = child ? child->NodeOpenStream(TQResourceHeader::kStreamName) : nullptr;
  const std::unique_ptr<TQInArchive> reader = stream ? stream->StreamGetReader() : nullptr;
  return reader ? std::make_unique<TQResourceHeader>(*reader, *child, client) : nullptr;
}

Outcome Store(TQResource& document, TQContainerNode& node) {
  // Must begin before StoreHeader, which may create the child and the stream.
  TQContainerTransaction transaction(node);
  if (const Outcome header = StoreHeader(document.GetHeader(), node); !header.succeeded) return header;
  if (!document.SaveToContainer(node)) return TQSuccess::Failure();
  return transaction.Commit();
}

}  // namespace tq::resources
