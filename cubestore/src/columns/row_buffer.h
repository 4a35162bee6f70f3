#pragma once

#include <bit>
#include <cstdint>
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

// The characters of a field before its first NUL, or all of them. A short field is read a word at a time, which spares
// a call for each text.
inline std::string_view TrimAtNul(std::string_view field) {
  static_assert(std::endian::native == std::endian::little, "the first character is the lowest byte of a word");
  constexpr size_t kWord = sizeof(uint64_t);
  if (field.size() > 4 * kWord) return field.substr(0, field.find('\0'));
  size_t length = 0;
  for (; length + kWord <= field.size(); length += kWord) {
    uint64_t word = 0;
    std::memcpy(&word, field.data() + length, kWord);
    // The top bit of each NUL byte, and perhaps of bytes after the first NUL, but never of one before it.
    const uint64_t nuls = (word - 0x0101010101010101) & ~word & 0x8080808080808080;
    if (nuls != 0) return field.substr(0, length + std::countr_zero(nuls) / 8);
  }
  while (length < field.size() && field[length] != '\0') ++length;
  return field.substr(0, length);
}

// A text that fills its width needs no NUL. With no width, the first text serves for every row.
inline std::string_view ReadText(const TQRowBuffer& buffer, size_t index) {
  const char* text = static_cast<const char*>(buffer.data) + index * buffer.text_width;
  if (buffer.text_width == 0) return text;
  return TrimAtNul({text, buffer.text_width});
}

// The type of column whose cells the buffer's are.
constexpr ColumnType ColumnTypeOf(BufferType type) {
  constexpr ColumnType kTypes[] = {ColumnType::String, ColumnType::Long, ColumnType::ULong,    ColumnType::Double,
                                   ColumnType::Date,   ColumnType::Time, ColumnType::DateTime, ColumnType::String};
  return kTypes[static_cast<size_t>(type)];
}

}  // namespace tq
