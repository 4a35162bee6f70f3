/*
 * Turns rows of a list into items of a table or a tree. Show clears the model, adds the rows in
 * order and then notifies once. Texts are fetched from the list at each call, so the list has to
 * keep the rows that are shown.
 */
#include "row_models.h"

#include <algorithm>

#include "corekit/array.h"

using tq::widgets::Item;

namespace tq::lov {
namespace {

// In the strip of images.
constexpr int32_t kBranchImage = 1;
constexpr int32_t kPlainLeafImage = 4;
constexpr int32_t kLastQualificationWithImage = 2;

// The images of qualifications 1 and 2 follow the plain one.
int32_t ChooseLeafImage(int32_t qualification) {
  // Qualification 2 gives image 6; 0, 3 or a negative number gives the plain 4.
  const bool has_image = qualification > 0 && qualification <= kLastQualificationWithImage;
  return kPlainLeafImage + (has_image ? qualification : 0);
}

}  // namespace

std::vector<Item> RowsModel::Show(std::span<const int32_t> rows) {
  Clear();
  std::vector<Item> items;
  items.reserve(rows.size());
  for (const int32_t row : rows) items.push_back(Add(row));
  NotifyReplaced();
  return items;
}

int32_t RowsModel::GetColumnCount() const { return list_.GetColumnNames().GetSize(); }

std::string_view RowsModel::GetCell(int32_t row, int32_t column) const {
  // Values lie row by row: with three columns, row 2, column 1 is value 7.
  return list_.GetValues()[row * GetColumnCount() + column].View();
}

std::string TableModel::GetText(Item item, int32_t column) const { return std::string(GetCell(GetRow(item), column)); }

Item TableModel::Add(int32_t row) {
  rows_.push_back(row);
  return GetItemCount() - 1;
}

TreeModel::TreeModel(const TQLovClient& list, int32_t qualification)
    : RowsModel(list), leaf_image_(ChooseLeafImage(qualification)) {}

std::string TreeModel::GetText(Item item, int32_t) const {
  return std::string(GetCell(GetNode(item).row, GetNode(item).column));
}

int32_t TreeModel::GetImage(Item item) const { return IsLeaf(item) ? leaf_image_ : kBranchImage; }

void TreeModel::Clear() {
  nodes_.clear();
  last_path_.clear();
}

Item TreeModel::Add(int32_t row) {
  const auto differs = [&](Item item) {
    const Node& node = GetNode(item);
    return GetCell(node.row, node.column) != GetCell(row, node.column);
  };
  // Cuts the path at its topmost difference, so equal texts further down are not shared across
  // different parents.
  last_path_.erase(std::ranges::find_if(last_path_, differs), last_path_.end());

  const int32_t depth = GetColumnCount();
  for (auto level = static_cast<int32_t>(last_path_.size()); level < depth; ++level) {
    const Item parent = last_path_.empty() ? widgets::kNoItem : last_path_.back();
    last_path_.push_back(GetItemCount());
    // Three columns give the levels columns 1, 2 and 0. A row equal to the last one adds nothing
    // and gets its leaf.
    nodes_.push_back({row, (level + 1) % depth, parent});
  }
  return last_path_.back();
}

}  // namespace tq::lov
