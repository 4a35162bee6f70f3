/*
 * Reads strings and characters through the filtering base archive, then converts them in place,
 * byte by byte, with the table.
 */
#include "corekit/charset_archive.h"

TQInArchive& TQCharsetInArchive::operator>>(TQString& text) {
  TQFilterInArchive::operator>>(text);
  table_->Convert(text, text);
  return *this;
}

TQInArchive& TQCharsetInArchive::operator>>(char& value) {
  TQFilterInArchive::operator>>(value);
  value = static_cast<char>(table_->GetAt(static_cast<uint8_t>(value)));
  return *this;
}
