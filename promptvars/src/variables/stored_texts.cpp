/*
 * Stores texts plain or scrambled, depending on the name of their variable. The archive does not
 * record which form was used: writer and reader each work it out with GetTextForm, so a reader
 * must know the name before it reads the texts. Failures are reported through the archive's own
 * state.
 */
#include "variables/stored_texts.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "corekit/memory_buffer.h"
#include "corekit/scramble.h"

namespace tq {
namespace {

// Shared by writing and reading. With another number, texts that are already stored could not be
// read back.
constexpr uint16_t kScrambleRounds = 16;

// Readers tell the two forms apart by these exact names, so neither list can change.
constexpr std::string_view kPasswordNames[] = {"TQPASS", "TQPASS_UPPER", "PASSWORD", "DBPASSWORD", "ODBC_PASSWORD"};
constexpr std::string_view kConnectionNames[] = {"DATABASE",      "DBDATABASE", "TQ_DRV_CONNECT_STR",
                                                 "DBCONNECT_STR", "SERVER",     "DBSERVER"};

// Names match exactly, upper and lower case included.
bool IsAmong(std::span<const std::string_view> names, const TQString& name) {
  return std::ranges::find(names, name.View()) != names.end();
}

}  // namespace

bool IsPasswordName(const TQString& name) { return IsAmong(kPasswordNames, name); }

TextForm GetTextForm(const TQString& name) {
  return IsPasswordName(name) || IsAmong(kConnectionNames, name) ? TextForm::Scrambled : TextForm::Plain;
}

void WriteText(TQOutArchive& archive, const TQString& text, TextForm form) {
  if (form == TextForm::Plain) {
    archive << text;
    return;
  }
  TQMemoryBuffer scrambled;
  if (!TQEncryptStringPadded(text, scrambled, kScrambleRounds)) archive.Fail();
  archive << scrambled;
}

TQString ReadText(TQInArchive& archive, TextForm form) {
  if (form == TextForm::Plain) return archive.ReadValue<TQString>();
  TQMemoryBuffer scrambled;
  archive >> scrambled;
  TQString text;
  if (!TQDecryptStringPadded(scrambled, text, kScrambleRounds)) archive.Fail();
  return text;
}

void WriteTexts(TQOutArchive& archive, const TQListTQString& texts, TextForm form) {
  archive << texts.GetCount();
  for (const TQString& text : texts) WriteText(archive, text, form);
}

// A count of zero or less leaves the list empty. The archive is checked after each text, so a
// count larger than the data ends at the first failure and does not run on; texts read up to then
// stay in the list.
void ReadTexts(TQInArchive& archive, TQListTQString& texts, TextForm form) {
  texts.RemoveAll();
  for (int32_t left = archive.ReadCount(); left > 0; --left) {
    TQString text = ReadText(archive, form);
    if (archive.HasFailed()) return;
    texts.AddTail(std::move(text));
  }
}

}  // namespace tq
