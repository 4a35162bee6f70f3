#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "conversions.h"
#include "handle.h"
#include "sqlhub/types.h"

namespace tq::odbc {

// One value of the current row, of any length. It is read whole, so that no character is split between two pieces.
class LongValue {
 public:
  LongValue(const Handle& statement, uint16_t column, SqlBufferType type, Lacking lacking = Lacking::Refuse);

  bool Is(uint16_t column, SqlBufferType type) const { return column == column_ && type == type_; }
  // By Lacking::TakeNearest.
  bool IsChanged() const { return is_changed_; }

  // The next piece; kSqlWarning when there is more. After the last it starts again.
  TQSuccess Take(void* buffer, TQSqlLength capacity, TQSqlLength& length);

 private:
  uint16_t column_;
  SqlBufferType type_;
  std::optional<std::string> bytes_;  // nothing for NULL
  bool is_changed_ = false;
  size_t taken_ = 0;
};

}  // namespace tq::odbc
