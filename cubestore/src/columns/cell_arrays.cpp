/*
 * Stores the cells of a typed column, either as texts or as indexes into a shared domain of
 * strings. The indexes start at one byte a row and grow to two or four. Whatever stores an index
 * widens the array first, since the cast to the narrower type would cut it. Find and Gather go
 * from row to index to domain, and an index that the domain lacks gives null or a marked position.
 * Saving writes the width ahead of the array, and restoring picks the array type by it.
 */
#include "columns/cell_arrays.h"

#include <array>
#include <utility>

#include "corekit/container_forms.h"
#include "graph/loading.h"

namespace tq {
namespace {

template <class Wide, class Narrow>
Wide Widen(const Narrow& narrow) {
  Wide wide;
  if (!wide.SetSize(narrow.GetSize())) TQOutOfMemory();
  std::copy(narrow.begin(), narrow.end(), wide.begin());
  return wide;
}

// The array that was read is left empty, so it cannot serve two columns.
template <class Array, class Indexes>
void TakeArray(TQArchiveReader& archive, Indexes& indexes) {
  // When no array comes back, the indexes stay as they were.
  if (auto* array = Loading::Read<Array>(archive, Presence::Required)) indexes = std::exchange(*array, Array());
}

}  // namespace

void TextCells::Compact() {
  PlainCells::Compact();
  recent_ = {};
}

// The texts are read a group at a time, so that they are looked up together as a block that is appended.
void TextCells::Restore(TQArchiveReader& archive) {
  array_.RemoveAll();
  std::array<TQString, RecentTexts::kGroup> texts;
  // With a kGroup of 4, ten texts would go in as 4, 4 and 2. A failed read ends both loops, yet
  // the texts read before it in the same group are still appended.
  for (int32_t left = archive.ReadCount(); left > 0 && !archive.HasFailed();) {
    int32_t count = 0;
    for (; count < std::ssize(texts) && left > 0; --left) {
      archive >> texts[count];
      if (archive.HasFailed()) break;
      ++count;
    }
    AddEach(count, [&texts](size_t i) { return texts[i].View(); });
  }
  recent_ = {};
}

int32_t DomainCells::GetSize() const {
  return std::visit([](const auto& array) { return array.GetSize(); }, indexes_);
}

uint32_t DomainCells::GetIndex(int32_t row) const {
  return std::visit([row](const auto& array) -> uint32_t { return array[row]; }, indexes_);
}

const TQString* DomainCells::Find(int32_t row) const {
  const uint32_t index = GetIndex(row);
  return index < CountStrings() ? &domain_->GetStrings()[index] : nullptr;
}

bool DomainCells::AreIndexesSound() const {
  // An empty domain gives a limit of 1, so only index 0 passes; with five strings, 0 to 4 pass.
  const uint32_t limit = std::max(CountStrings(), 1u);
  const auto is_sound = [limit](uint32_t index) { return index < limit; };
  return std::visit([&](const auto& array) { return std::ranges::all_of(array, is_sound); }, indexes_);
}

void DomainCells::MoveTo(std::shared_ptr<TQDomain> domain) {
  // The old domain has to live until the loop ends, because strings points into it.
  const std::shared_ptr<TQDomain> old = std::exchange(domain_, std::move(domain));
  // Without an old domain there are no texts to carry over, so the indexes keep their numbers and
  // now refer to the new domain.
  if (!old || old == domain_) return;
  const std::span<const TQString> strings = old->GetStrings();
  // Each old index is read before Set overwrites it. GetIndex visits the variant anew for every
  // row, as Set may widen it midway.
  for (int32_t row = 0; row < GetSize(); ++row) {
    if (const uint32_t index = GetIndex(row); index < strings.size()) Set(row, strings[index].View());
  }
}

// The count is one more than the last index, so 256 strings already bring two-byte cells.
void DomainCells::FitDomain() { WidenFor(CountStrings()); }

// Never narrows. Index 300 turns bytes into two-byte cells, and 70000 takes either narrower width
// straight to four bytes.
void DomainCells::WidenFor(uint32_t index) {
  if (index > UINT16_MAX && !std::holds_alternative<TQArrayULong>(indexes_)) {
    indexes_ = std::visit([](const auto& array) { return Widen<TQArrayULong>(array); }, indexes_);
  } else if (index > UINT8_MAX && std::holds_alternative<TQArrayUByte>(indexes_)) {
    indexes_ = Widen<TQArrayUShort>(std::get<TQArrayUByte>(indexes_));
  }
}

bool DomainCells::Set(int32_t row, TQTextView text) {
  if (!domain_) return false;
  const uint32_t index = domain_->FindOrAdd(text);
  WidenFor(index);
  std::visit([=]<class Array>(Array& array) { SetOrAdd(array, row, static_cast<typename Array::value_type>(index)); },
             indexes_);
  return true;
}

TQSuccess DomainCells::Resize(int32_t size) {
  const int32_t old_size = GetSize();
  // New rows are empty texts, and not whichever string the domain met first.
  const uint32_t blank = size > old_size && domain_ ? domain_->FindOrAdd("") : 0;
  // The blank may be new to a domain that already has more than 256 strings, so its index can need
  // wider cells before the fill.
  WidenFor(blank);
  const auto resize = [=](auto& array) {
    if (!array.SetSize(size)) return TQSuccess::Failure();
    if (size > old_size) std::fill(array.begin() + old_size, array.end(), blank);
    return TQSuccess::Ok();
  };
  return std::visit(resize, indexes_);
}

void DomainCells::Compact() {
  std::visit([](auto& array) { array.FreeExtra(); }, indexes_);
}

// Needs a domain, and a rank for the index of both rows. Ranks 4 and 1 give 1, so the first row
// comes later.
int DomainCells::Compare(int32_t a, int32_t b) const {
  const std::span<const uint32_t> ranks = domain_->GetRanks();
  const uint32_t first = ranks[GetIndex(a)];
  const uint32_t second = ranks[GetIndex(b)];
  return (second < first) - (first < second);
}

void DomainCells::Gather(TQRows rows, TQBatch& batch) const {
  const auto cells = batch.Reset<TQDomainIndex>(rows.GetSize(), domain_.get());
  const auto take = [&, count = CountStrings()](size_t position, uint32_t index) {
    cells[position] = TQDomainIndex{index};
    // GatherCells marks rows beyond the array; this marks rows whose index has no string.
    if (index >= count) batch.Mark(position, ValueError::Invalid);
  };
  std::visit([&](const auto& array) { GatherCells(array.Span(), rows, batch, take); }, indexes_);
}

void DomainCells::Restore(TQArchiveReader& archive) {
  // The number is the position in Indexes that Save wrote, so reordering the variant would misread
  // stored columns.
  switch (archive.ReadValue<int32_t>()) {
    case 0:
      return TakeArray<std::variant_alternative_t<0, Indexes>>(archive, indexes_);
    case 1:
      return TakeArray<std::variant_alternative_t<1, Indexes>>(archive, indexes_);
    case 2:
      return TakeArray<std::variant_alternative_t<2, Indexes>>(archive, indexes_);
    default:
      return archive.Fail();
  }
}

void DomainCells::Save(TQArchiveWriter& archive) const {
  archive << static_cast<int32_t>(indexes_.index());
  std::visit([&](const TQFirst& array) { archive << &array; }, indexes_);
}

}  // namespace tq
