#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "promptvars/lov_client.h"
#include "widgetkit/item_model.h"

// The two ways of looking at a list's rows. Neither copies a text.
namespace tq::lov {

inline constexpr int32_t kNoRow = -1;

class RowsModel : public widgets::ItemModel {
 public:
  explicit RowsModel(const TQLovClient& list) : list_(list) {}

  // Answers, for each of the rows, the item that stands for it.
  std::vector<widgets::Item> Show(std::span<const int32_t> rows);
  // kNoRow for an item that only groups others.
  virtual int32_t GetRow(widgets::Item item) const = 0;

 protected:
  int32_t GetColumnCount() const;
  std::string_view GetCell(int32_t row, int32_t column) const;

 private:
  virtual void Clear() = 0;
  virtual widgets::Item Add(int32_t row) = 0;

  const TQLovClient& list_;
};

class TableModel final : public RowsModel {
 public:
  using RowsModel::RowsModel;

  int32_t GetRow(widgets::Item item) const override { return rows_[static_cast<size_t>(item)]; }
  int32_t GetItemCount() const override { return static_cast<int32_t>(rows_.size()); }
  std::string GetText(widgets::Item item, int32_t column) const override;

 private:
  void Clear() override { rows_.clear(); }
  widgets::Item Add(int32_t row) override;

  std::vector<int32_t> rows_;
};

// Has a level for each column from the second on, and the first column as its leaves. Rows share a node only while they
// follow each other; two that are the same throughout share their leaf.
class TreeModel final : public RowsModel {
 public:
  TreeModel(const TQLovClient& list, int32_t qualification);

  int32_t GetRow(widgets::Item item) const override { return IsLeaf(item) ? GetNode(item).row : kNoRow; }
  int32_t GetItemCount() const override { return static_cast<int32_t>(nodes_.size()); }
  std::string GetText(widgets::Item item, int32_t column) const override;
  int32_t GetImage(widgets::Item item) const override;
  widgets::Item GetParent(widgets::Item item) const override { return GetNode(item).parent; }

 private:
  struct Node {
    int32_t row;  // the first one below it
    int32_t column;
    widgets::Item parent;
  };

  void Clear() override;
  widgets::Item Add(int32_t row) override;

  const Node& GetNode(widgets::Item item) const { return nodes_[static_cast<size_t>(item)]; }
  bool IsLeaf(widgets::Item item) const { return GetNode(item).column == 0; }

  int32_t leaf_image_;
  std::vector<Node> nodes_;
  std::vector<widgets::Item> last_path_;  // from the top down to the newest leaf
};

}  // namespace tq::lov
