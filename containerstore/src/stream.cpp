/*
 * Connects a named stream in a node to the archives that read and write its content. A reader
 * shares the content that it found, while a writer puts new content in its place, so rewriting a
 * stream leaves open readers with the old version. New content cannot be read until its writer has
 * finished.
 */
#include "containerstore/stream.h"

#include "corekit/string.h"
#include "store.h"
#include "stream_archives.h"

using namespace tq::containers;

namespace {

// Returns the slot itself, so that a writer can replace the content in it.
std::shared_ptr<Content>& GetContent(Node& node, const std::string& name) {
  std::shared_ptr<Content>* content = node.streams.Find(name);
  if (!content) throw NotFound("stream", name);
  return *content;
}

std::shared_ptr<const Content> GetCompleteContent(Node& node, const std::string& name) {
  std::shared_ptr<const Content> content = GetContent(node, name);
  if (!content->complete) throw Incomplete(name);
  return content;
}

}  // namespace

TQContainerStream::TQContainerStream(const Place& node, const TQString& name)
    : location_(std::make_unique<Location>(Location{node, std::string(name.View())})) {}

TQContainerStream::~TQContainerStream() = default;

std::unique_ptr<TQInArchive> TQContainerStream::StreamGetReader() const {
  const Place& node = location_->node;
  return node.Attempt(
      [&] { return std::make_unique<StreamReader>(node, GetCompleteContent(node.Get(), location_->name)); });
}

void TQContainerStream::StreamReleaseReader(std::unique_ptr<TQInArchive> reader) const { reader.reset(); }

std::unique_ptr<TQOutArchive> TQContainerStream::StreamGetWriter() {
  const Place& node = location_->node;
  return node.Attempt([&] {
    std::shared_ptr<Content>& current = GetContent(node.GetToChange(), location_->name);
    // The slot changes only once the writer exists: if making it throws, the stream keeps its old
    // content.
    auto fresh = std::make_shared<Content>();
    auto writer = std::make_unique<StreamWriter>(node, fresh);
    if (writer) current = std::move(fresh);
    return writer;
  });
}

// A null writer, or one of another type, gives failure through the cast.
TQSuccess TQContainerStream::StreamReleaseWriter(std::unique_ptr<TQOutArchive> writer) {
  auto* own_writer = dynamic_cast<StreamWriter*>(writer.get());
  return own_writer ? own_writer->Finish() : TQSuccess::Failure();
}

// The caller's text changes only after the whole value has been read.
TQSuccess TQContainerStream::StreamReadText(TQString& text) const {
  const auto reader = StreamGetReader();
  if (!reader) return TQSuccess::Failure();
  TQString value;
  if ((*reader >> value).HasFailed()) return TQSuccess::Failure();
  text = std::move(value);
  return TQSuccess::Ok();
}

TQSuccess TQContainerStream::StreamWriteText(const TQString& text) {
  auto writer = StreamGetWriter();
  // The outcome is not checked here, since finishing reports a failed writer.
  if (writer) *writer << text;
  return StreamReleaseWriter(std::move(writer));
}
