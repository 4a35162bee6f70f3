#pragma once

#include <cstring>
#include <string_view>

#include "cubestore/row_block.h"

// The cells of a buffer, which need not be aligned.
namespace tq {

template <class Cell>
Cell ReadCell(const TQRowBuffer& buffer, size_t index) {
  Cell cell;
  std::memcpy(&cell, static_cast<const char*>(buffer.data) + index * sizeof cell, sizeof cell);
  return cell;
}

// A text that fills its width needs no NUL. With no width, the first text serves for every row.
inline std::string_view ReadText(const TQRowBuffer& buffer, size_t index) {
  const char* text = static_cast<const char*>(buffer.data) + index * buffer.text_width;
  if (buffer.text_width == 0) return text;
  const std::string_view field(text, buffer.text_width);
  return field.substr(0, field.find('\0'));
}

// The type of column whose cells the buffer's are.
constexpr ColumnType ColumnTypeOf(BufferType type) {
  constexpr ColumnType kTypes[] = {ColumnType::String, ColumnType::Long, ColumnType::ULong,    ColumnType::Double,
                                   ColumnType::Date,   ColumnType::Time, ColumnType::DateTime, ColumnType::String};
  return kTypes[static_cast<size_t>(type)];
}

}  // namespace tq
