/*
 * Loads a cursor's result into a new frame: it describes the columns, binds buffers for them, then
 * fetches block after block and hands each value to its column's CellWriter. FrameReplacement sets
 * the old frame aside and puts it back in its destructor unless Keep was called, which covers
 * failures and exceptions alike. The steps of Loader return false at the first failure, with the
 * reason already in the caller's error text. Keep comes last, once the rows and any list of
 * changed texts are complete.
 */
#include "providermsgs/frame_loader.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "cell_writer.h"
#include "cubestore/store.h"
#include "error_texts.h"
#include "sqlhub/cursor.h"

namespace tq::providers {
namespace {

// Limits the rows of one fetch, and is also the number of rows to gather before progress is told.
constexpr TQSqlLength kRowsPerBlock = 1024;
constexpr TQSqlLength kMaxBytesPerBlock = 4 << 20;
// In characters. A longer value is read apart.
constexpr uint32_t kMinTextWidth = 16;
constexpr uint32_t kMaxTextWidth = 255;
constexpr TQSqlLength kPieceCapacity = 4096;

// Makes a frame in the place of another, which comes back unless the new one is kept.
class FrameReplacement {
 public:
  FrameReplacement(TQLDB& store, const TQString& name) : store_(store), name_(name) {
    // The old frame has to give up the name before CreateFrame can use it for the new one.
    if (store_.GetFrame(name_, old_, false).IsSuccess()) TakeNameFromOld();
    store_.CreateFrame(name_, new_);
  }
  FrameReplacement(const FrameReplacement&) = delete;
  FrameReplacement& operator=(const FrameReplacement&) = delete;

  ~FrameReplacement() {
    // One of the two frames goes: the old one after Keep, otherwise the new one, which frees the
    // name for the old.
    store_.ReleaseFrame(is_kept_ ? old_ : new_);
    if (is_kept_ || !old_) return;
    // Validity is noted before the frame is registered again, so that one which was invalid comes
    // back invalid.
    const bool was_valid = old_->IsValid();
    store_.RegisterFrame(old_, name_);
    if (!was_valid) old_->Invalidate();
  }

  TQFrame& GetFrame() const { return *new_; }
  void Keep() { is_kept_ = true; }

 private:
  // A frame cannot be renamed, and gives up its name and lives only when another is registered over it.
  void TakeNameFromOld() {
    TQFrame* usurper = nullptr;
    // Tries the name itself, then adds one '#' after another until the store accepts it, as in
    // "sales#". Registering this helper under the old name pushes the old frame out, and deleting
    // the helper leaves the name free while old_ still points to the old frame.
    for (TQString free_name = name_; !store_.CreateFrame(free_name, usurper);) free_name += '#';
    store_.RegisterFrame(usurper, name_);
    store_.DeleteFrame(name_);
  }

  TQLDB& store_;
  TQString name_;
  TQFrame* old_ = nullptr;
  TQFrame* new_ = nullptr;
  bool is_kept_ = false;
};

// A second column "id" with the number 2 becomes "id_2", or "id_2_2" if that is taken too; an
// empty name in column 3 becomes "_3". The store's index names count as taken.
TQString MakeFreeName(const TQFrame& frame, TQString name, uint16_t number) {
  const auto is_taken = [&] {
    TQColumn* column = nullptr;
    return name.IsEmpty() || name == kTQIndexName || name == kTQIndex1Name || name == kTQIndex2Name ||
           frame.FindColumn(name, column).IsSuccess();
  };
  while (is_taken()) name += "_" + std::to_string(number);
  return name;
}

// A column of the result, and what a fetch has brought of it.
struct FetchedColumn {
  uint16_t number;
  CellWriter writer;
  // Bytes for the value of one row. Row r starts at r * capacity in `values`, and its length is
  // lengths[r].
  TQSqlLength capacity;
  std::vector<char> values{};
  std::vector<TQSqlLength> lengths{};
};

class Loader {
 public:
  Loader(TQSqlCursor& cursor, TQFrame& frame, TQString& error) : cursor_(cursor), frame_(frame), error_(error) {}
  Loader(const Loader&) = delete;
  Loader& operator=(const Loader&) = delete;
  // The cursor holds addresses within the buffers of columns_, so the bindings must go before the
  // members do, on failure and on exceptions too.
  ~Loader() { cursor_.Free(SqlFree::Bindings); }

  bool Load(const TQLoadProgress& progress, TQChangedTextList* changed) {
    return MakeColumns() && BindColumns() && FetchRows(progress) && (!changed || ReadChangedTexts(*changed));
  }

  // Whether the failure was a character that code page 1252 lacks.
  bool LacksCharacter() const { return error_state_ == kSqlStateLackingCharacter; }

 private:
  bool MakeColumns() {
    uint16_t count = 0;
    if (!Check(cursor_.NumResultCols(count))) return false;
    // A statement that yields no columns, such as an UPDATE, has nothing to load.
    if (count == 0) return Fail(LoadText(Text::NoResult));
    // Counting from 0 lets the loop end even with 65535 columns, where a 16-bit number counted
    // from 1 would wrap around.
    for (uint16_t index = 0; index < count; ++index) {
      if (!MakeColumn(index + 1)) return false;
    }
    return true;
  }

  // Numbers come as texts, since a database need not hold a column's values to the type that it declares.
  bool MakeColumn(uint16_t number) {
    TQString name;
    SqlDataType type{};
    uint32_t size = 0;
    int16_t scale = 0;
    SqlNullability nullability{};
    if (!Check(cursor_.DescribeCol(number, name, type, size, scale, nullability))) return false;

    const CellWriter writer(frame_, MakeFreeName(frame_, name, number), type, size, scale);
    // A size of 5 gives 16 characters, 100 gives 100 and 4000 gives 255. An unknown size, which
    // comes as 0, gets the widest buffer.
    const uint32_t width = size == 0 ? kMaxTextWidth : std::clamp(size, kMinTextWidth, kMaxTextWidth);
    const TQSqlLength capacity =
        writer.TakesTimestamps() ? TQSqlLength{sizeof(TQSqlTimestamp)} : TQSqlTextCapacity(width);
    columns_.push_back({number, writer, capacity});
    return true;
  }

  // Any text may turn out longer than its buffer, so a fetch brings no rows that could not be read again.
  TQSqlLength ChooseRowsPerFetch() {
    // StoreLongText has to go back to a row within the block. A cursor that cannot do so gets one
    // row per fetch.
    intptr_t reads_within_blocks = 0;
    if (!cursor_.GetOption1(SqlCursorOption::ReadsWithinBlocks, reads_within_blocks) || !reads_within_blocks) return 1;
    TQSqlLength bytes_per_row = 0;
    for (const FetchedColumn& column : columns_) bytes_per_row += column.capacity;
    // Rows of 3000 bytes would allow 1398 and get 1024; rows of 100000 bytes get 41. A row larger
    // than the whole limit still gets 1. The divisor is not 0, since MakeColumns refuses a result
    // without columns.
    return std::clamp(kMaxBytesPerBlock / bytes_per_row, TQSqlLength{1}, kRowsPerBlock);
  }

  bool BindColumns() {
    const TQSqlLength rows = ChooseRowsPerFetch();
    if (!Check(cursor_.SetOption1(SqlCursorOption::RowsPerFetch, rows))) return false;
    return std::ranges::all_of(columns_, [&](FetchedColumn& column) {
      // The cursor writes to these addresses in every fetch, so neither vector may be resized once
      // it is bound.
      column.values.resize(rows * column.capacity);
      column.lengths.resize(rows);
      const SqlBufferType type = column.writer.TakesTimestamps() ? SqlBufferType::Timestamp : SqlBufferType::Text;
      return Check(cursor_.BindCol(column.number, type, column.values.data(), column.capacity, column.lengths.data()));
    });
  }

  bool FetchRows(const TQLoadProgress& progress) {
    int32_t row_count = 0;
    for (bool has_more = true; has_more;) {
      const int32_t block_start = row_count;
      // Gathers fetches until there are at least 1024 rows or the result ends, so that a cursor
      // with one row per fetch does not report progress for each row.
      while (has_more && row_count - block_start < kRowsPerBlock) {
        uint32_t count = 0;
        const TQSuccess fetched = cursor_.Fetch(count);
        // The third state means that no rows are left. It ends the loops and is not taken for an
        // error.
        has_more = !fetched.IsThirdState();
        if (has_more && (!Check(fetched) || !StoreRows(count))) return false;
        row_count += static_cast<int32_t>(count);
      }
      if (progress && row_count > block_start) progress(row_count);
    }
    return frame_.SetRowCount(row_count).IsSuccess() || Fail(LoadText(Text::ResultTooLarge));
  }

  bool StoreRows(uint32_t count) {
    for (uint32_t row = 0; row < count; ++row) {
      for (FetchedColumn& column : columns_) {
        if (!StoreCell(column, row)) return false;
      }
    }
    return true;
  }

  bool StoreCell(FetchedColumn& column, uint32_t row) {
    const TQSqlLength length = column.lengths[row];
    const char* value = &column.values[row * column.capacity];
    // The length may be a mark instead of a size, so both marks are dealt with before it is used
    // as one.
    if (length == kSqlCut) return StoreLongText(column, row);
    if (length == kSqlNull) {
      column.writer.AddNull();
    } else if (column.writer.TakesTimestamps()) {
      TQSqlTimestamp time;
      // The bytes are copied because a buffer of characters need not be aligned for the struct.
      std::memcpy(&time, value, sizeof time);
      column.writer.Add(time);
    } else {
      column.writer.Add({value, static_cast<size_t>(length)});
    }
    return true;
  }

  bool StoreLongText(FetchedColumn& column, uint32_t row) {
    // Positions count from 1 within the block that was fetched last, so row 0 is position 1.
    if (!Check(cursor_.SetPos(row + 1))) return false;
    std::string text;
    // A warning means that more of the text is to come; starting with one makes the loop run at
    // least once. The limit is tested after each piece, so a text that is too long is given up
    // early.
    for (TQSuccess result = kSqlWarning; TQSqlIsWarning(result);) {
      char piece[kPieceCapacity];
      TQSqlLength length = 0;
      result = cursor_.GetData(column.number, SqlBufferType::Text, piece, kPieceCapacity, length);
      if (!Check(result)) return false;
      // A negative length is a mark and not a size, and must not reach append.
      if (length < 0) return Fail(LoadText(Text::Unexplained));
      text.append(piece, static_cast<size_t>(length));
      if (text.size() > TQString::kMaxLength) return Fail(LoadText(Text::TextTooLong, column.writer.GetName()));
    }
    column.writer.Add(text);
    return true;
  }

  bool ReadChangedTexts(TQChangedTextList& changed) {
    for (const FetchedColumn& column : columns_) {
      TQChangedTexts texts{column.writer.GetName()};
      if (!Check(cursor_.ColAttributes2(column.number, SqlColumnNumber::ChangedTexts, texts.count)) ||
          !Check(cursor_.ColAttributes2(column.number, SqlColumnNumber::FirstChangedRow, texts.first_row))) {
        return false;
      }
      // Columns without changes are left out, and the others keep the order of the result.
      if (texts.count != 0) changed.push_back(texts);
    }
    return true;
  }

  // Warnings pass, which the reading in pieces relies on. On an error the state of the first
  // message is kept for LacksCharacter.
  bool Check(TQSuccess result) { return TQSqlIsDone(result) || Fail(TakeErrors(cursor_, &error_state_)); }

  bool Fail(const TQString& reason) {
    error_ = reason;
    return false;
  }

  TQSqlCursor& cursor_;
  TQFrame& frame_;
  TQString& error_;
  TQString error_state_;
  std::vector<FetchedColumn> columns_;
};

}  // namespace
}  // namespace tq::providers

TQSuccess TQLoadFrame(TQSqlCursor& cursor, TQLDB& store, const TQString& frame_name, TQString& error,
                      const TQLoadProgress& progress, TQChangedTextList* changed) {
  using namespace tq::providers;
  try {
    FrameReplacement replacement(store, frame_name);
    // The loader lives only within this if statement, so its bindings are freed before the
    // replacement is kept or undone.
    if (Loader loader(cursor, replacement.GetFrame(), error); !loader.Load(progress, changed)) {
      return TQSuccess::Failure(loader.LacksCharacter() ? kTQLackingCharacter : 0);
    }
    replacement.Keep();
    return TQSuccess::Ok();
  } catch (const std::bad_alloc&) {
    // By now the destructors have run, so the bindings are freed and the old frame is back.
    error = LoadText(Text::ResultTooLarge);
    return TQSuccess::Failure();
  }
}
