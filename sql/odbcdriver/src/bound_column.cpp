/*
 * Binds a result column to memory for block fetches and then turns the fetched rows into the
 * caller's values. Bind comes before the fetch and Convert once after each one, since Convert
 * overwrites the lengths that the driver wrote.
 */
#include "bound_column.h"

#include <type_traits>

namespace tq::odbc {

static_assert(std::is_same_v<TQSqlLength, SQLLEN> && kSqlNull == SQL_NULL_DATA, "ODBC writes the caller's lengths");

BoundColumn::BoundColumn(SqlBufferType type, void* values, TQSqlLength capacity, TQSqlLength* lengths)
    : type_(type), values_(static_cast<char*>(values)), capacity_(capacity), lengths_(lengths) {
  Require(lengths && capacity >= GetMinimumCapacity(type), kBadArgument);
}

void BoundColumn::Bind(const Handle& statement, uint16_t number, size_t rows_per_fetch) {
  if (IsScalar(type_)) {
    // The driver keeps this address for as long as the column is bound, so the block must not be
    // resized in between.
    texts_.resize(rows_per_fetch * kScalarTextCapacity);
    statement.Call(SQLBindCol, number, SQL_C_CHAR, texts_.data(), kScalarTextCapacity, lengths_);
  } else {
    statement.Call(SQLBindCol, number, type_ == SqlBufferType::Text ? SQL_C_CHAR : SQL_C_BINARY, values_, capacity_,
                   lengths_);
  }
}

bool BoundColumn::Convert(size_t row_count, size_t& row, Lacking lacking,
                          const std::function<void(size_t row)>& note_changed) {
  if (IsScalar(type_)) {
    // Never cut: a text too long for its slot makes ReadScalars throw.
    ReadScalars(type_, texts_.data(), lengths_, values_, capacity_, row_count, row);
    return true;
  }
  bool is_whole = true;
  // row is the caller's variable, so it still names the failing row when FinishReceived throws.
  for (row = 0; row < row_count; ++row) {
    TQSqlLength& length = lengths_[row];
    if (length == kSqlNull) continue;
    const Received received = FinishReceived(type_, values_ + row * capacity_, capacity_, length, lacking);
    length = received.length;
    // A cut does not stop the loop; the rows after it are converted too.
    is_whole &= length != kSqlCut;
    if (received.is_changed) note_changed(row);
  }
  return is_whole;
}

}  // namespace tq::odbc
