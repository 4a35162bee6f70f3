#pragma once

#include <array>
#include <memory>

#include "corekit/indent_archive.h"
#include "corekit/null_archive.h"

// The process's debug output: three channels that can be indented and switched off. The third takes error text. They
// are silent until the host gives them an archive to write to.
class TQ_EXPORT TQConsole : public TQFirst {
 public:
  // Takes ownership of the archive and sends every channel to it; null makes them silent again. Either way, channels
  // that were off are switched on.
  void SetOverride(TQOutArchive* archive);

  void EnableChannel1() { channels_[0].enabled = true; }
  void EnableChannel2() { channels_[1].enabled = true; }
  void EnableChannel3() { channels_[2].enabled = true; }
  void DisableChannel1() { channels_[0].enabled = false; }
  void DisableChannel2() { channels_[1].enabled = false; }
  void DisableChannel3() { channels_[2].enabled = false; }

  // Indent, and answer the archive that the channel now writes to.
  TQOutArchive* IndentChannel1() { return Indent(channels_[0]); }
  TQOutArchive* IndentChannel2() { return Indent(channels_[1]); }
  TQOutArchive* IndentChannel3() { return Indent(channels_[2]); }
  void IndentOnly1() { IndentChannel1(); }
  void IndentOnly2() { IndentChannel2(); }
  void IndentOnly3() { IndentChannel3(); }

  // Answer the channel's new level, as TQIndentOutArchive::Unindent does.
  int16_t UnindentChannel1() { return channels_[0].indenter.Unindent(); }
  int16_t UnindentChannel2() { return channels_[1].indenter.Unindent(); }
  int16_t UnindentChannel3() { return channels_[2].indenter.Unindent(); }
  int16_t UnindentOnly1() { return UnindentChannel1(); }
  int16_t UnindentOnly2() { return UnindentChannel2(); }
  int16_t UnindentOnly3() { return UnindentChannel3(); }

  // Write to the third channel, and answer it.
  virtual TQOutArchive& operator<<(const TQDirectory& directory) { return ErrorChannel() << directory; }
  virtual TQOutArchive& operator<<(const TQFileDescriptor& descriptor) { return ErrorChannel() << descriptor; }
  virtual TQOutArchive& operator<<(const TQString& text) { return ErrorChannel() << text; }
  virtual TQOutArchive& operator<<(double value) { return ErrorChannel() << value; }
  virtual TQOutArchive& operator<<(float value) { return ErrorChannel() << value; }
  virtual TQOutArchive& operator<<(int32_t value) { return ErrorChannel() << value; }
  virtual TQOutArchive& operator<<(uint32_t value) { return ErrorChannel() << value; }
  virtual TQOutArchive& operator<<(int16_t value) { return ErrorChannel() << value; }
  virtual TQOutArchive& operator<<(uint16_t value) { return ErrorChannel() << value; }
  virtual TQOutArchive& operator<<(char value) { return ErrorChannel() << value; }

  // Where TQFormatSourceMessage builds its text.
  TQString& GetText() { return text_; }

 private:
  struct Channel {
    TQDiscardOutArchive sink;
    TQIndentOutArchive indenter{&sink};
    bool enabled = true;
  };

  TQOutArchive& ArchiveOf(Channel& channel);
  TQOutArchive& ErrorChannel() { return ArchiveOf(channels_.back()); }
  TQOutArchive* Indent(Channel& channel);

  TQString text_;
  TQNullOutArchive off_;
  std::unique_ptr<TQOutArchive> override_;
  std::array<Channel, 3> channels_;
};

// Null unless the base library is started.
TQ_EXPORT TQConsole* TQGetConsole();
// Replaces the process's console, and deletes the one before it.
TQ_EXPORT void TQSetConsole(std::unique_ptr<TQConsole> console);
