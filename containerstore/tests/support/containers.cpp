/*
 * Helpers that open a container file, move whole streams as bytes, and flatten a node tree into
 * one line of text that a test can compare. DumpNode builds on ReadStream for the streams and on
 * itself for the children.
 */
#include "support/containers.h"

#include "corekit/archive.h"
#include "corekit/file_descriptor.h"
#include "corekit/list.h"

namespace tq::test {

TQContainerNodePtr OpenContainer(const std::string& path, ContainerMode mode) {
  return ContainerOpenFile(TQFileDescriptor("", FileKind::None, TQFileLocation("", path.c_str())), mode);
}

bool WriteStream(TQContainerNode& node, const TQString& name, std::string_view bytes) {
  const auto stream = node.NodeOpenOrCreateStream(name);
  auto writer = stream ? stream->StreamGetWriter() : nullptr;
  if (!writer) return false;
  writer->Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
  return stream->StreamReleaseWriter(std::move(writer)).IsSuccess();
}

std::optional<std::string> ReadStream(const TQContainerNode& node, const TQString& name) {
  const auto stream = node.NodeOpenStream(name);
  const auto reader = stream ? stream->StreamGetReader() : nullptr;
  if (!reader) return std::nullopt;
  std::string bytes;
  // Read delivers exactly the count asked for or fails, so single bytes find the end of a stream
  // of unknown length.
  for (char byte; reader->Read(&byte, 1).IsSuccess();) bytes += byte;
  // The loop ends on any failure, and only the last error tells the end from a real fault. An
  // empty stream therefore gives an empty string, not nullopt.
  if (ContainerLastError().GetErrorCode() != ContainerErrorCode::EndOfStream) return std::nullopt;
  return bytes;
}

std::string DumpNode(const TQContainerNode& node) {
  TQListTQString streams;
  TQListTQString children;
  node.NodeListStreams(streams);
  node.NodeListChildren(children);

  // A stream a holding x, beside a child b whose stream c holds y, gives "a=x b{c=y } ".
  std::string dump;
  for (const TQString& name : streams)
    dump += std::string(name.View()) + '=' + ReadStream(node, name).value_or("?") + ' ';
  for (const TQString& name : children)
    dump += std::string(name.View()) + '{' + DumpNode(*node.NodeOpenChild(name)) + "} ";
  return dump;
}

}  // namespace tq::test
