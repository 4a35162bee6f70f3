#pragma once

#include <array>

#include "utilkit/locale.h"
#include "utilkit/object_array.h"

namespace tq {

// The formats of one set of settings. A format may be listed more than once, and be the default of several kinds.
class FormatTables {
 public:
  struct Kind {
    TQArrayLPTQFirst known;
    TQFormat* input = nullptr;
    TQFormat* output = nullptr;
  };

  FormatTables() = default;
  FormatTables(const FormatTables&) = delete;
  FormatTables& operator=(const FormatTables&) = delete;
  ~FormatTables();

  Kind& operator[](FormatKind kind) { return kinds_[static_cast<size_t>(kind)]; }

  // Deletes the format, and leaves no pointer to it in any table.
  void Delete(TQFirst* format);

 private:
  std::array<Kind, kFormatKindCount> kinds_;
};

}  // namespace tq
