/*
 * Reads a column's whole value on construction, then lets Take hand it out in pieces. Text is
 * converted before it is divided, so no piece boundary can split a UTF-8 character ahead of the
 * conversion.
 */
#include "long_value.h"

#include <utility>

namespace tq::odbc {
namespace {

constexpr SQLLEN kFirstPieceSize = 256;

std::optional<std::string> ReadWhole(const Handle& statement, uint16_t column, bool is_binary) {
  // SQLGetData ends each piece of text with a NUL that its length leaves out; the next piece
  // overwrites it.
  const SQLLEN terminator = is_binary ? 0 : 1;
  std::string bytes;
  for (SQLLEN room = kFirstPieceSize;;) {
    const SQLLEN filled = std::ssize(bytes);
    bytes.resize(filled + room + terminator);
    SQLLEN left = 0;
    const SQLRETURN result = SQLGetData(statement.Get(), column, is_binary ? SQL_C_BINARY : SQL_C_CHAR,
                                        bytes.data() + filled, room + terminator, &left);
    // The warning only says that more is to come. No data means that the value has been read before.
    if (result != SQL_SUCCESS_WITH_INFO) Require(statement.Check(result), kNotSupported);
    if (left == SQL_NULL_DATA) return std::nullopt;

    const bool is_last = left != SQL_NO_TOTAL && left <= room;
    bytes.resize(filled + (is_last ? left : room));
    if (is_last) return bytes;
    // For 1000 bytes, the first round keeps 256 and the second asks for the remaining 744. When
    // the driver gives no total, the buffer doubles instead: 256, 512, 1024.
    room = left == SQL_NO_TOTAL ? std::ssize(bytes) : left - room;
  }
}

}  // namespace

LongValue::LongValue(const Handle& statement, uint16_t column, SqlBufferType type, Lacking lacking)
    : column_(column), type_(type), bytes_(ReadWhole(statement, column, type == SqlBufferType::Binary)) {
  if (!bytes_ || type != SqlBufferType::Text) return;
  ValueText converted = FromDatabase(*bytes_, lacking);
  bytes_ = std::move(converted.text);
  is_changed_ = converted.is_changed;
}

TQSuccess LongValue::Take(void* buffer, TQSqlLength capacity, TQSqlLength& length) {
  const TQSqlLength terminator = type_ == SqlBufferType::Text ? 1 : 0;
  Require(buffer && capacity >= GetMinimumCapacity(type_) + terminator, kBadArgument);
  if (!bytes_ || IsScalar(type_)) {
    length = bytes_ ? ReadScalar(*bytes_, type_, buffer) : kSqlNull;
    return TQSuccess::Ok();
  }

  auto* piece = static_cast<char*>(buffer);
  length = static_cast<TQSqlLength>(bytes_->copy(piece, capacity - terminator, taken_));
  if (terminator != 0) piece[length] = '\0';
  taken_ += length;
  if (taken_ < bytes_->size()) return kSqlWarning;
  // Starts over for the next caller. Ten bytes of text with a capacity of 5 come as 4, 4 and 2,
  // the first two with a warning.
  taken_ = 0;
  return TQSuccess::Ok();
}

}  // namespace tq::odbc
