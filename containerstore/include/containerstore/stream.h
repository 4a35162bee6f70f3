#pragma once

#include <memory>

#include "containerstore/node.h"

class TQInArchive;
class TQOutArchive;

// A named sequence of bytes in a node, of any length. It is read and written whole, through archives.
class TQ_EXPORT TQContainerStream {
 public:
  TQContainerStream(const tq::containers::Place& node, const TQString& name);
  ~TQContainerStream();

  // An archive at the start of the stream, or null. It keeps reading the bytes that the stream had when it was made.
  // Reading past the end, or reaching a damaged part, sets its failed state.
  std::unique_ptr<TQInArchive> StreamGetReader() const;
  void StreamReleaseReader(std::unique_ptr<TQInArchive> reader) const;

  // Empties the stream and answers an archive that fills it anew, or null. The stream has the bytes once the archive is
  // released or destroyed. If the archive has failed by then, the stream is spoiled: it cannot be read and nothing can
  // be committed until it is written again, deleted or rolled back.
  std::unique_ptr<TQOutArchive> StreamGetWriter();
  // Fails when the stream is spoiled.
  TQSuccess StreamReleaseWriter(std::unique_ptr<TQOutArchive> writer);

  // The value of a stream that holds one string and serves as a named text. An empty stream has no value.
  TQSuccess StreamReadText(TQString& text) const;
  TQSuccess StreamWriteText(const TQString& text);

 private:
  friend class TQContainerNode;
  struct Location;

  std::unique_ptr<const Location> location_;
};
