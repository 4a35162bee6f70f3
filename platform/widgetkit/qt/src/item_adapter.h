#pragma once

#include <QAbstractItemModel>
#include <QIcon>
#include <QItemSelection>
#include <vector>

#include "widgetkit/item_view.h"

namespace tq::widgets::qt {

// Presents an item view's model, columns and images to Qt. An index carries its item as its internal id.
class ItemAdapter : public QAbstractItemModel {
 public:
  ItemAdapter(const ItemView& view, QObject* parent) : QAbstractItemModel(parent), view_(view) {}

  // Takes in the present items and columns.
  void Reload();
  // Returns their size.
  QSize ReloadImages();

  QModelIndex ToIndex(Item item) const;
  QItemSelection ToSelection(const std::vector<Item>& items) const;
  std::vector<Item> ToItems(const QItemSelection& selection) const;

  QModelIndex index(int row, int column, const QModelIndex& parent) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent) const override;
  int columnCount(const QModelIndex&) const override { return column_count_; }
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  struct Node {
    Item parent = kNoItem;
    int row = 0;
    std::vector<Item> children;
  };

  static Item ToItem(const QModelIndex& index) { return static_cast<Item>(index.internalId()); }

  void IndexTree();
  const Node& GetNode(Item item) const { return nodes_[static_cast<size_t>(item)]; }
  const std::vector<Item>& GetChildren(const QModelIndex& parent) const;

  const ItemView& view_;
  int item_count_ = 0;
  int column_count_ = 1;
  // Both are empty unless this is a tree: the rows of a table are its items.
  std::vector<Node> nodes_;
  std::vector<Item> roots_;
  std::vector<QIcon> icons_;
};

}  // namespace tq::widgets::qt
