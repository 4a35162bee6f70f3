#pragma once

#include <array>
#include <string_view>

#include "corekit/file_descriptor.h"
#include "corekit/memory_archive.h"
#include "corekit/string.h"

namespace tq::fuzz {

// Each target defines this. It runs in an application that has its formats, no agents, and an empty TQ_HOME.
void Run(std::string_view input);

// Ends the process, as a finding, when the promise is broken.
void Require(bool kept, const char* promise);

// Takes the first line off the input, and answers it without its end.
TQString TakeLine(std::string_view& input);

// A file with these bytes, until the next call.
TQFileDescriptor WriteScratchFile(std::string_view bytes);

// Reads bytes that it borrows, but fails at the compact form of a long bit array. That form is valid at any length, so
// 16 bytes of it rightly take up to 256 MB, and a fuzzer that has found it gets nothing else done.
class Source : public TQByteInArchive {
 public:
  explicit Source(std::string_view bytes) : bytes_(bytes) {}

 private:
  bool ReadBytes(void* buffer, uint32_t count) override;

  std::string_view bytes_;
  std::array<int32_t, 3> last_numbers_{};  // a bit array has its size, capacity and step before its form
};

struct Sink {
  TQMemoryBuffer buffer;
  TQMemoryOutArchive archive{&buffer};
};

}  // namespace tq::fuzz
