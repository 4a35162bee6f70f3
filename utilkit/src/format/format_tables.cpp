/*
 * Deletes formats that several tables may share, each of them once.
 */
#include "format/format_tables.h"

#include <unordered_set>

#include "utilkit/format.h"

namespace tq {

FormatTables::~FormatTables() {
  // The set holds a repeated pointer once. Only the lists own formats; the defaults just point.
  std::unordered_set<TQFirst*> formats;
  for (const Kind& kind : kinds_) formats.insert(kind.known.begin(), kind.known.end());
  for (TQFirst* format : formats) delete format;
}

void FormatTables::Delete(TQFirst* format) {
  for (Kind& kind : kinds_) {
    // Going backwards, a removal shifts only entries already checked.
    for (int32_t i = kind.known.GetSize() - 1; i >= 0; --i) {
      if (kind.known.GetAt(i) == format) kind.known.RemoveAt(i, 1);
    }
    if (kind.input == format) kind.input = nullptr;
    if (kind.output == format) kind.output = nullptr;
  }
  delete format;
}

}  // namespace tq
