/*
 * Stores a database connection in an archive and reads it back. Writing always scrambles the
 * connect text and the parameters, while reading also takes a form that holds both plain. The
 * stream operators handle the marker, the id and the log name, then leave the rest to WriteDetails
 * and ReadDetails, which must keep the same field order.
 */
#include "repodefs/rdbms_connect.h"

#include "corekit/archive.h"
#include "corekit/memory_buffer.h"
#include "corekit/scramble.h"

namespace {

// As the first word of a record this announces the scrambled form, and the id follows it. Any
// other first word is itself the id: 7 begins a plain record with the id 7.
constexpr uint32_t kScrambledFormMarker = UINT32_MAX;
// Writing and reading share these counts, one for each text, so a change here also affects records
// that are already stored.
constexpr uint16_t kConnectRounds = 16;
constexpr uint16_t kParameterRounds = 8;

void WriteScrambled(TQOutArchive& archive, const TQString& text, uint16_t rounds) {
  TQMemoryBuffer scrambled;
  // A text that cannot be scrambled marks the archive as failed, and is not written plain instead.
  if (!TQEncryptStringPadded(text, scrambled, rounds)) archive.Fail();
  archive << scrambled;
}

TQString ReadScrambled(TQInArchive& archive, uint16_t rounds) {
  TQMemoryBuffer scrambled;
  archive >> scrambled;
  TQString text;
  if (!TQDecryptString(scrambled, text, rounds)) archive.Fail();
  return text;
}

}  // namespace

TQRdbmsConnect::TQRdbmsConnect(uint32_t id, const TQString& log_name, const TQString& rdbms,
                               const TQString& network_layer, const TQString& connect, const TQString& parameters,
                               uint32_t flags)
    : id_(id),
      log_name_(log_name),
      rdbms_(rdbms),
      network_layer_(network_layer),
      connect_(connect),
      parameters_(parameters),
      flags_(flags) {}

void TQRdbmsConnect::WriteDetails(TQOutArchive& archive) const {
  archive << rdbms_ << network_layer_;
  WriteScrambled(archive, connect_, kConnectRounds);
  WriteScrambled(archive, parameters_, kParameterRounds);
  archive << flags_;
}

void TQRdbmsConnect::ReadDetails(TQInArchive& archive, Form form) {
  archive >> rdbms_ >> network_layer_;
  if (form == Form::Scrambled) {
    connect_ = ReadScrambled(archive, kConnectRounds);
    parameters_ = ReadScrambled(archive, kParameterRounds);
  } else {
    archive >> connect_ >> parameters_;
  }
  archive >> flags_;
}

TQOutArchive& operator<<(TQOutArchive& archive, const TQRdbmsConnect& connection) {
  archive << kScrambledFormMarker << connection.GetId() << connection.GetLogName();
  connection.WriteDetails(archive);
  return archive;
}

TQInArchive& operator>>(TQInArchive& archive, TQRdbmsConnect& connection) {
  const auto first_word = archive.ReadValue<uint32_t>();
  const bool scrambled = first_word == kScrambledFormMarker;
  // The id has to be taken before the name, since each read consumes the next value of the
  // archive.
  connection.SetId(scrambled ? archive.ReadValue<uint32_t>() : first_word);
  connection.SetLogName(archive.ReadValue<TQString>());
  connection.ReadDetails(archive, scrambled ? TQRdbmsConnect::Form::Scrambled : TQRdbmsConnect::Form::Plain);
  return archive;
}
