/*
 * Holds rows of cells and keeps the selection of an attached view in step with them. A change is
 * made to the rows first and then reported through NotifyChanged, with a function that maps old
 * item numbers to new ones.
 */
#include "widgetkit/item_model.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "os/code_page.h"
#include "widgetkit/item_view.h"

namespace tq::widgets {
namespace {

// A row may have fewer cells than the view has columns; the rest read as empty. The result points
// into the row.
std::string_view GetCell(const RowModel::Row& row, int32_t column) {
  if (column < 0 || column >= std::ssize(row.cells)) return {};
  return row.cells[static_cast<size_t>(column)];
}

}  // namespace

ItemModel::~ItemModel() {
  if (view_) view_->SetModel(nullptr);
}

void ItemModel::NotifyReplaced() {
  // Mapping each item to none empties the selection.
  NotifyChanged([](Item) { return kNoItem; });
}

void ItemModel::NotifyChanged(const std::function<Item(Item)>& renumber) {
  if (!view_) return;
  std::vector<Item> selection = view_->GetSelection();
  std::ranges::transform(selection, selection.begin(), renumber);
  // Drops the items mapped to none and checks the others against the new count, so the rows must
  // already be changed.
  view_->KeepSelection(std::move(selection));
  view_->Show(Aspect::Items);
}

std::string RowModel::GetText(Item item, int32_t column) const { return std::string(GetCell(GetRow(item), column)); }

void RowModel::SetRow(Item item, Row row) {
  rows_[static_cast<size_t>(item)] = std::move(row);
  NotifyChanged();
}

void RowModel::Insert(Item item, Row row) {
  rows_.insert(rows_.begin() + item, std::move(row));
  // Inserting at 2 leaves item 1 alone and turns 2 into 3.
  NotifyChanged([item](Item old) { return old < item ? old : old + 1; });
}

Item RowModel::Append(Row row) {
  const Item item = GetItemCount();
  Insert(item, std::move(row));
  return item;
}

void RowModel::Remove(Item item) {
  rows_.erase(rows_.begin() + item);
  // Removing 2 deselects it and turns 3 into 2.
  NotifyChanged([item](Item old) {
    if (old == item) return kNoItem;
    return old < item ? old : old - 1;
  });
}

void RowModel::Assign(std::vector<Row> rows) {
  rows_ = std::move(rows);
  NotifyReplaced();
}

void RowModel::SortByColumn(int32_t column) {
  std::vector<size_t> order(rows_.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Stable, so rows with equal cells keep their order.
  std::ranges::stable_sort(order, [&](size_t left, size_t right) {
    return os::Collate(GetCell(rows_[left], column), GetCell(rows_[right], column)) < 0;
  });

  std::vector<Row> sorted;
  std::vector<Item> new_numbers(rows_.size());
  for (const size_t old : order) {
    // An order of 2, 0, 1 gives the new numbers 1, 2, 0: old row 0 is now row 1.
    new_numbers[old] = static_cast<Item>(sorted.size());
    sorted.push_back(std::move(rows_[old]));
  }
  rows_ = std::move(sorted);
  NotifyChanged([&](Item old) { return new_numbers[static_cast<size_t>(old)]; });
}

}  // namespace tq::widgets
