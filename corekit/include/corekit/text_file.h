#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "corekit/file.h"
#include "corekit/first.h"
#include "corekit/string.h"

// Reads a file line by line. Lines end with CR LF or with LF, and may be longer than the buffer.
class TQ_EXPORT TQTextFile : public TQFirst {
 public:
  // The file stays the caller's, and must outlive this object. If it is open for reading already, it is attached.
  TQTextFile(TQFile* file, uint16_t buffer_size);
  TQTextFile(const TQTextFile&) = delete;
  TQTextFile& operator=(const TQTextFile&) = delete;
  // Closes the file unless it is attached.
  ~TQTextFile() override;

  virtual TQSuccess Open();
  // Takes up a file that its owner has opened, at its current position.
  virtual TQSuccess Attach();
  TQSuccess Close() { return file_->Close(); }
  // False when the file is empty or cannot be read.
  bool Rewind();

  // The next three need the file to be open for reading alone.

  // The next line without its end, cut to the length that a string can hold. Fails at the end of the file.
  TQSuccess ReadString(TQString& line);
  // Never refills: it fails at the end of the buffer, as it does at a NUL.
  TQSuccess ReadChar(char& character);
  // Reads a line and matches it as TQString::Sscanf does.
  template <class... Targets>
  TQSuccess Scan(const char* format, Targets&&... targets) {
    TQString line;
    return TQSuccess::If(ReadString(line).IsSuccess() && line.Sscanf(format, targets...));
  }

 private:
  bool Fill();
  bool TopUp();

  TQFile* file_;
  size_t buffer_size_;
  std::string buffer_;
  size_t position_ = 0;
  bool attached_ = false;
};
