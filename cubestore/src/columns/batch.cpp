/*
 * Keeps the results for many rows as one array of a single cell type, and changes that type when
 * the contents call for it. Empty and error results are marks beside the array, and a mark wins
 * over whatever its cell holds. A text cell is a pointer, often into the batch's own list of
 * strings, or an index into a domain, so it can be read only while that list or domain lasts.
 * Mixed types fall back to an array of TQValue, from which Narrow can return to a plain type.
 */
#include "cubestore/batch.h"

#include <algorithm>
#include <utility>

#include "columns/cell_types.h"
#include "cubestore/domain.h"

namespace {

// Calls visit with the value as a batch's cell. False for a text, and for a type of which there are no batches.
template <class Visit>
bool WithPlainCell(const TQValue& value, Visit visit) {
  switch (value.GetType()) {
    case ValueType::Boolean:
      // The cast gives Boolean a cell type of its own; without it the visitor could not tell it
      // from Long.
      return visit(static_cast<TQBool>(value.AsLong()));
    case ValueType::Long:
      return visit(value.AsLong());
    case ValueType::ULong:
      return visit(value.AsULong());
    case ValueType::Double:
      return visit(value.AsDouble());
    case ValueType::Date:
      return visit(value.AsDate());
    case ValueType::Time:
      return visit(value.AsTime());
    case ValueType::DateTime:
      return visit(value.AsDateTime());
    default:
      return false;
  }
}

// Like a static_cast, which makes no TQBool.
template <class Cell>
Cell CastValue(const TQValue& value) {
  if constexpr (std::is_same_v<Cell, TQBool>) {
    return static_cast<TQBool>(value.AsLong());
  } else {
    return static_cast<Cell>(value);
  }
}

template <class Array>
void Permute(Array& array, std::span<const uint32_t> positions) {
  Array permuted(positions.size());
  std::ranges::transform(positions, permuted.begin(), [&](uint32_t position) { return array[position]; });
  array = std::move(permuted);
}

}  // namespace

// Leaves the cells alone. Pointers among them to the batch's own texts dangle afterwards, so such
// cells must be replaced before they are read.
void TQBatch::Forget(size_t size, const TQDomain* domain) {
  size_ = size;
  marks_.clear();
  domain_ = domain;
  own_texts_.clear();
}

void TQBatch::ResetToCopies(size_t size, const TQValue& value) {
  const auto fill = [&]<class Cell>(Cell cell) {
    std::ranges::fill(Reset<Cell>(size), cell);
    return true;
  };
  if (value.IsString()) {
    const std::span texts = Reset<const TQString*>(size);
    // One string serves the whole batch: every cell points to the same list node.
    std::ranges::fill(texts, &own_texts_.emplace_front(value.AsText()));
  } else if (!WithPlainCell(value, fill)) {
    // An empty or error value ends here too, and SetValue then marks every position.
    Reset<TQValue>(size);
    for (size_t position = 0; position < size; ++position) SetValue(position, value);
  }
}

void TQBatch::Mark(size_t position, const TQValue& value, bool no_source_row) {
  // The marks get their full length with the first one, so a batch without empties or errors
  // carries none.
  marks_.resize(size_);
  marks_[position] = {value.IsError() ? TQCellMark::Kind::Error : TQCellMark::Kind::Empty, no_source_row,
                      value.GetWord()};
}

void TQBatch::ForgetSourceRows() {
  for (TQCellMark& mark : marks_) mark.no_source_row = false;
}

const TQString& TQBatch::GetText(size_t position) const {
  if (Holds<const TQString*>()) return *GetCells<const TQString*>()[position];
  return domain_->GetStrings()[static_cast<uint32_t>(GetCells<TQDomainIndex>()[position])];
}

TQValue TQBatch::GetValue(size_t position) const {
  if (IsMarked(position)) {
    const TQCellMark& mark = marks_[position];
    return mark.kind == TQCellMark::Kind::Error ? static_cast<ValueError>(mark.code)
                                                : TQValue::EmptyWithWord(mark.code);
  }
  return Visit([&]<class Cell>(std::span<const Cell> cells) -> TQValue {
    if constexpr (tq::kIsOneOf<Cell, const TQString*, TQDomainIndex>) {
      return GetText(position);
    } else {
      return cells[position];
    }
  });
}

template <class Cell>
void TQBatch::ConvertTo() {
  if (Holds<Cell>()) return;
  Array<Cell> converted(size_);
  // The cells of marks keep nothing of interest, but what they keep does not depend on what the memory held.
  if (HasMarks()) std::ranges::fill(converted, Cell());
  Visit([&]<class From>(std::span<const From> cells) {
    for (size_t position = 0; position < cells.size(); ++position) {
      // Whole numbers skip the detour through TQValue and the test for marks. A marked cell is
      // converted as well, which does no harm because its mark is read first.
      if constexpr (std::is_same_v<Cell, double> && std::is_integral_v<From>) {
        converted[position] = cells[position];
      } else if (!IsMarked(position)) {
        converted[position] = CastValue<Cell>(GetValue(position));
      }
    }
  });
  // Replaced only now, since GetValue reads the old cells throughout the loop.
  cells_ = std::move(converted);
}

template <>
void TQBatch::ConvertTo<TQString>() {
  // Either form of text will do, so domain indexes are not turned into pointers.
  if (Holds<const TQString*>() || Holds<TQDomainIndex>()) return;
  Array<const TQString*> texts(size_);
  for (size_t position = 0; position < size_; ++position) {
    texts[position] = &own_texts_.emplace_front(IsMarked(position) ? TQString() : TQString(GetValue(position)));
  }
  cells_ = std::move(texts);
}

void TQBatch::ConvertTo(ColumnType type) {
  tq::WithCellType(type, [this]<class Cell>(std::type_identity<Cell>) { ConvertTo<Cell>(); });
}

void TQBatch::SetValue(size_t position, TQValue value) {
  if (value.IsEmptyOrError()) return Mark(position, value);
  const auto store = [&]<class Cell>(Cell cell) {
    auto* cells = std::get_if<Array<Cell>>(&cells_);
    if (cells) (*cells)[position] = cell;
    return cells != nullptr;
  };
  // Succeeds only when the array has exactly the value's type. A Long 7 set in a batch of doubles
  // turns the whole batch into TQValues, and stays a Long.
  if (!Holds<TQValue>() && WithPlainCell(value, store)) return;
  ConvertTo<TQValue>();
  std::get<Array<TQValue>>(cells_)[position] = std::move(value);
}

void TQBatch::Append(TQBatch other) {
  if (other.size_ == 0) return;
  if (size_ == 0) {
    *this = std::move(other);
    return;
  }
  // The same index names different strings in two domains, so such cells cannot simply be joined.
  if (cells_.index() != other.cells_.index() || (Holds<TQDomainIndex>() && domain_ != other.domain_)) {
    ConvertTo<TQValue>();
    other.ConvertTo<TQValue>();
  }
  std::visit(
      [&]<class Cells>(Cells& cells) {
        Cells& more = std::get<Cells>(other.cells_);
        cells.insert(cells.end(), std::move_iterator(more.begin()), std::move_iterator(more.end()));
      },
      cells_);
  if (HasMarks() || other.HasMarks()) {
    // With 3 cells here and 2 marked ones coming, the marks grow to 5 and the new ones land at 3
    // and 4. This needs the old size_, which is why that is raised afterwards.
    marks_.resize(size_ + other.size_);
    std::ranges::copy(other.marks_, &marks_[size_]);
  }
  size_ += other.size_;
  // Splicing moves list nodes and not strings, so the pointers just taken over stay good.
  own_texts_.splice_after(own_texts_.before_begin(), other.own_texts_);
}

// Each entry names the old position of the cell that goes there: {2, 0, 0} makes c, a, a of a, b,
// c. Entries may repeat or leave cells out, but must lie below the old size.
void TQBatch::Rearrange(std::span<const uint32_t> positions) {
  std::visit([&](auto& cells) { Permute(cells, positions); }, cells_);
  if (HasMarks()) Permute(marks_, positions);
  size_ = positions.size();
}

void TQBatch::Narrow() {
  const std::span<const TQValue> values = GetCells<TQValue>();
  const TQValue* sample = nullptr;
  for (size_t position = 0; position < values.size(); ++position) {
    if (IsMarked(position)) continue;
    // Long, empty, Long becomes an array of Longs with its mark kept; Long, Double stays as it is.
    if (sample && sample->GetType() != values[position].GetType()) return;
    sample = &values[position];
  }
  if (!sample) return;
  // Does nothing for texts, which remain TQValues.
  WithPlainCell(*sample, [this]<class Cell>(Cell) {
    ConvertTo<Cell>();
    return true;
  });
}
