/*
 * Carries parameter values between a caller's buffers and ODBC through a copy that each slot owns.
 * Set stores a binding without reading its value; Send stages the slots, which reads the caller's
 * buffers at that moment, and binds the slots' own bytes and lengths. Once the statement has run,
 * Receive converts what the driver left in the output slots back to the caller. ODBC keeps the
 * bound pointers, so the slots must stay unchanged from Send until the results are in.
 */
#include "parameters.h"

#include <algorithm>

#include "os/code_page.h"

namespace tq::odbc {
namespace {

bool IsInput(SqlDirection direction) { return direction == SqlDirection::In || direction == SqlDirection::InOut; }
bool IsOutput(SqlDirection direction) { return direction != SqlDirection::In; }

SQLSMALLINT ToOdbc(SqlDirection direction) {
  return !IsInput(direction) ? SQL_PARAM_OUTPUT : IsOutput(direction) ? SQL_PARAM_INPUT_OUTPUT : SQL_PARAM_INPUT;
}

struct OdbcTypes {
  SQLSMALLINT buffer;
  SqlDataType usual_type;
};

// Dates travel as text, in which SQLite keeps and compares them.
OdbcTypes GetOdbcTypes(SqlBufferType type) {
  switch (type) {
    case SqlBufferType::Text:
      return {SQL_C_CHAR, SqlDataType::VarChar};
    case SqlBufferType::Binary:
      return {SQL_C_BINARY, SqlDataType::VarBinary};
    case SqlBufferType::Int32:
      return {SQL_C_SLONG, SqlDataType::Integer};
    case SqlBufferType::Int64:
      return {SQL_C_SBIGINT, SqlDataType::BigInt};
    case SqlBufferType::Double:
      return {SQL_C_DOUBLE, SqlDataType::Double};
    case SqlBufferType::Timestamp:
      return {SQL_C_CHAR, SqlDataType::Timestamp};
  }
  Fail(kBadArgument);
}

std::string ReadInput(const Parameter& parameter) {
  const auto* buffer = static_cast<const char*>(parameter.buffer);
  if (parameter.buffer_type == SqlBufferType::Timestamp) {
    return WriteTimestamp(*static_cast<const TQSqlTimestamp*>(parameter.buffer), parameter.type);
  }
  if (IsScalar(parameter.buffer_type)) return std::string(buffer, GetMinimumCapacity(parameter.buffer_type));

  // Stage has dealt with kSqlNull before this, so every negative length is refused here. With a
  // capacity of 10, lengths from 0 to 10 pass.
  Require(*parameter.length >= 0 && *parameter.length <= parameter.capacity, kBadArgument);
  const std::string_view value(buffer, *parameter.length);
  if (parameter.buffer_type == SqlBufferType::Binary) return std::string(value);
  // Binary values have returned above, so they may hold zero bytes; a text may not.
  Require(value.find('\0') == value.npos, kNulInText);
  return os::ToUtf8(value);
}

}  // namespace

void Parameters::Set(uint16_t number, const Parameter& parameter) {
  const bool needs_length = !IsScalar(parameter.buffer_type);
  const bool has_room =
      !IsOutput(parameter.direction) || parameter.capacity >= GetMinimumCapacity(parameter.buffer_type);
  Require(number >= 1 && parameter.buffer && (parameter.length || !needs_length) && has_room, kBadArgument);
  slots_.insert_or_assign(number, Slot{parameter});
}

void Parameters::Send(const Handle& statement) {
  // Staging can move a slot's bytes to another address, so the bindings of an earlier Send are
  // dropped before anything is staged.
  statement.Call(SQLFreeStmt, SQL_RESET_PARAMS);
  for (auto& [number, slot] : slots_) {
    slot.Stage();
    const Parameter& parameter = slot.parameter;
    const OdbcTypes types = GetOdbcTypes(parameter.buffer_type);
    const SqlDataType type = parameter.type == SqlDataType::Unknown ? types.usual_type : parameter.type;
    // Without a size from the caller, an input of "abc" is declared with size 3, and an empty or
    // null one with 1 instead of 0.
    const SQLULEN size = parameter.size != 0 ? parameter.size : std::max<size_t>(slot.bytes.size(), 1);
    statement.Call(SQLBindParameter, number, ToOdbc(parameter.direction), types.buffer, static_cast<SQLSMALLINT>(type),
                   size, parameter.scale, slot.bytes.data(), std::ssize(slot.bytes), &slot.length);
  }
}

void Parameters::Receive() const {
  for (const auto& [number, slot] : slots_) {
    if (IsOutput(slot.parameter.direction)) slot.Receive();
  }
}

void Parameters::Slot::Stage() {
  const bool has_value = IsInput(parameter.direction) && !(parameter.length && *parameter.length == kSqlNull);
  bytes = has_value ? ReadInput(parameter) : "";
  // Counted before the buffer grows below, so that ODBC sees the length of the value and not that
  // of the room behind it.
  length = has_value ? std::ssize(bytes) : SQL_NULL_DATA;
  if (IsOutput(parameter.direction)) {
    // A value of 5 bytes with a capacity of 20 gets the largest of 6, 20 and kScalarTextCapacity
    // as its room.
    bytes.resize(std::max({std::ssize(bytes) + 1, parameter.capacity, kScalarTextCapacity}));
  }
}

void Parameters::Slot::Receive() const {
  auto* buffer = static_cast<char*>(parameter.buffer);
  TQSqlLength received = length;
  // A null can be reported only through the length, so an output that comes back null fails if the
  // caller bound none.
  if (length == SQL_NULL_DATA) {
    Require(parameter.length != nullptr, kBadArgument);
  } else if (parameter.buffer_type == SqlBufferType::Timestamp) {
    received = ReadScalar(bytes.c_str(), parameter.buffer_type, buffer);
  } else if (IsScalar(parameter.buffer_type)) {
    received = static_cast<TQSqlLength>(bytes.copy(buffer, GetMinimumCapacity(parameter.buffer_type)));
  } else {
    bytes.copy(buffer, parameter.capacity);
    received = FinishReceived(parameter.buffer_type, buffer, parameter.capacity, length).length;
  }
  if (parameter.length) *parameter.length = received;
}

}  // namespace tq::odbc
