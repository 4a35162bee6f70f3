#include "cubestore/batch.h"

#include <utility>

#include "columns/cell_types.h"
#include "cubestore/domain.h"

void TQBatch::Forget(size_t size, const TQDomain* domain) {
  size_ = size;
  marks_.clear();
  domain_ = domain;
  own_texts_.clear();
}

void TQBatch::ResetToErrors(size_t size) {
  Reset<TQValue>(size);
  for (size_t position = 0; position < size; ++position) Mark(position, ValueError::Invalid);
}

void TQBatch::Mark(size_t position, const TQValue& value, bool no_source_row) {
  marks_.resize(size_);
  marks_[position] = {value.IsError() ? TQCellMark::Kind::Error : TQCellMark::Kind::Empty, no_source_row,
                      value.GetWord()};
}

void TQBatch::SetValue(size_t position, TQValue value) {
  if (value.IsEmptyOrError()) Mark(position, value);
  std::get<std::vector<TQValue>>(cells_)[position] = std::move(value);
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
  std::vector<Cell> converted(size_);
  for (size_t position = 0; position < size_; ++position) {
    if (!IsMarked(position)) converted[position] = static_cast<Cell>(GetValue(position));
  }
  cells_ = std::move(converted);
}

template <>
void TQBatch::ConvertTo<TQString>() {
  if (Holds<const TQString*>() || Holds<TQDomainIndex>()) return;
  std::vector<const TQString*> texts(size_);
  for (size_t position = 0; position < size_; ++position) {
    texts[position] = &own_texts_.emplace_front(IsMarked(position) ? TQString() : TQString(GetValue(position)));
  }
  cells_ = std::move(texts);
}

void TQBatch::ConvertTo(ColumnType type) {
  tq::WithCellType(type, [this]<class Cell>(std::type_identity<Cell>) { ConvertTo<Cell>(); });
}
