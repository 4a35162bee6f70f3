#pragma once

#include <memory>

#include "corekit/charset_table.h"
#include "corekit/filter_archive.h"

// Translates the characters and strings that it reads, and passes everything else unchanged. It owns the table.
class TQ_EXPORT TQCharsetInArchive : public TQFilterInArchive {
 public:
  TQCharsetInArchive(TQCharsetTable* table, TQInArchive* source, bool borrowed)
      : TQFilterInArchive(source, borrowed), table_(table) {}

  using TQFilterInArchive::operator>>;
  TQInArchive& operator>>(TQString& text) override;
  TQInArchive& operator>>(char& value) override;

 private:
  std::unique_ptr<TQCharsetTable> table_;
};
