#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "os/export.h"

namespace tq::widgets {

class ItemView;

// The rows of a list or table, and the nodes of a tree, are items numbered from 0.
using Item = int32_t;

inline constexpr Item kNoItem = -1;
inline constexpr int32_t kNoImage = -1;

// What an item view shows. Texts and images are asked for only as they come into sight, so a model can stand in front
// of any number of rows without copying them.
class TQ_EXPORT ItemModel {
 public:
  ItemModel() = default;
  ItemModel(const ItemModel&) = delete;
  ItemModel& operator=(const ItemModel&) = delete;
  virtual ~ItemModel();

  virtual int32_t GetItemCount() const = 0;
  virtual std::string GetText(Item item, int32_t column) const = 0;
  // An index into the view's image strip.
  virtual int32_t GetImage(Item) const { return kNoImage; }
  // For a tree. A parent has a lower number than its children, which appear in the order of their numbers.
  virtual Item GetParent(Item) const { return kNoItem; }

  // Call one of these after every change. The first drops the selection. With the second the selection follows its
  // items: the function gives an item's new number for its old one, or kNoItem when it is gone. Either
  // closes the branches of a tree, except those that lead to the selection.
  void NotifyReplaced();
  void NotifyChanged(const std::function<Item(Item)>& renumber = std::identity());

 private:
  friend class ItemView;

  ItemView* view_ = nullptr;
};

// A ready-made model that holds the rows of a list or table. It notifies its view by itself.
class TQ_EXPORT RowModel final : public ItemModel {
 public:
  struct Row {
    std::vector<std::string> cells;
    int32_t image = kNoImage;
    intptr_t tag = 0;  // the caller's own: what the row stands for
  };

  int32_t GetItemCount() const override { return static_cast<int32_t>(rows_.size()); }
  std::string GetText(Item item, int32_t column) const override;
  int32_t GetImage(Item item) const override { return GetRow(item).image; }

  // An item must exist; Insert also takes the number after the last.
  const Row& GetRow(Item item) const { return rows_[static_cast<size_t>(item)]; }
  void SetRow(Item item, Row row);
  void Insert(Item item, Row row);
  Item Append(Row row);
  void Remove(Item item);

  void Assign(std::vector<Row> rows);
  // Ascending, in the code page's collation. Equal rows keep their order.
  void SortByColumn(int32_t column);

 private:
  std::vector<Row> rows_;
};

}  // namespace tq::widgets
