#include "corekit/text_file.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

// One more than a string holds, so that a CR in that place is still known for a part of the line's end.
constexpr size_t kLongestKeptLine = size_t{TQString::kMaxLength} + 1;

void AppendToLine(std::string& line, std::string_view text) { line += text.substr(0, kLongestKeptLine - line.size()); }

}  // namespace

TQTextFile::TQTextFile(TQFile* file, uint16_t buffer_size)
    : file_(file), buffer_size_(std::max<size_t>(buffer_size, 1)) {
  TQTextFile::Attach();
}

TQTextFile::~TQTextFile() {
  if (!attached_) Close();
}

TQSuccess TQTextFile::Open() {
  if (!file_->OpenRead()) return TQSuccess::Failure();
  Fill();
  return TQSuccess::Ok();
}

TQSuccess TQTextFile::Attach() {
  const FileState state = file_->GetState();
  if (state != FileState::Reading && state != FileState::ReadingAndWriting) return TQSuccess::Failure();
  attached_ = true;
  Fill();
  return TQSuccess::Ok();
}

bool TQTextFile::Rewind() {
  file_->SeekToStart();
  return Fill();
}

TQSuccess TQTextFile::ReadString(TQString& line) {
  if (file_->GetState() != FileState::Reading) return TQSuccess::Failure();

  std::string gathered;
  size_t end = 0;
  while ((end = buffer_.find('\n', position_)) == std::string::npos) {
    buffer_.erase(0, std::exchange(position_, 0));
    if (TopUp()) continue;
    // The line fills the buffer, or is the last one and has no end.
    AppendToLine(gathered, buffer_);
    if (!Fill()) {
      line = gathered;
      return TQSuccess::If(!gathered.empty());
    }
  }
  AppendToLine(gathered, std::string_view(buffer_).substr(position_, end - position_));
  position_ = end + 1;
  if (gathered.ends_with('\r')) gathered.pop_back();
  line = gathered;
  return TQSuccess::Ok();
}

TQSuccess TQTextFile::ReadChar(char& character) {
  if (file_->GetState() != FileState::Reading) return TQSuccess::Failure();
  character = buffer_.c_str()[position_];
  if (character == '\0') return TQSuccess::Failure();
  ++position_;
  return TQSuccess::Ok();
}

bool TQTextFile::Fill() {
  buffer_.clear();
  position_ = 0;
  return TopUp();
}

// Reads on behind what the buffer holds. False when nothing was added.
bool TQTextFile::TopUp() {
  const size_t kept = buffer_.size();
  buffer_.resize(buffer_size_);
  buffer_.resize(kept + file_->Read(buffer_.data() + kept, static_cast<uint32_t>(buffer_size_ - kept)));
  return buffer_.size() > kept;
}
