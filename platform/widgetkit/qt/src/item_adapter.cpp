/*
 * Presents the items of a list, table or tree view to Qt as an item model. Each index carries its
 * item number as internal id, so any index leads straight back to its item. A tree also needs
 * nodes_ and roots_, which Reload builds through IndexTree; when nodes_ is empty, the methods
 * treat the items as flat, with the row equal to the item number. Reload takes over the counts,
 * whereas texts are fetched from the view's model when Qt asks for them.
 */
#include "item_adapter.h"

#include <algorithm>

#include "conversions.h"

namespace tq::widgets::qt {

void ItemAdapter::Reload() {
  beginResetModel();
  item_count_ = view_.GetItemCount();
  // A view without columns still needs one for its items to appear in.
  column_count_ = std::max(static_cast<int>(view_.GetColumns().size()), 1);
  if (view_.GetKind() == ControlKind::TreeView) IndexTree();
  endResetModel();
}

QSize ItemAdapter::ReloadImages() {
  icons_ = LoadIcons(view_.GetImages());
  if (icons_.empty()) return {};
  const int width = view_.GetImages().image_width;
  const QSize pixels = icons_.front().availableSizes().front();
  // The size in logical pixels, keeping the proportions: cells of 32 by 36 pixels with an image
  // width of 16 give 16 by 18. Multiplying first avoids losing the fraction too early.
  return {width, pixels.height() * width / pixels.width()};
}

// Goes through the items once, noting each one's parent and its row among its siblings. With the
// parents -1, 0, 0, item 0 becomes a root, and items 1 and 2 become its children in rows 0 and 1.
void ItemAdapter::IndexTree() {
  roots_.clear();
  nodes_.assign(static_cast<size_t>(item_count_), {});
  for (Item item = 0; item < item_count_; ++item) {
    Node& node = nodes_[static_cast<size_t>(item)];
    const Item above = view_.GetModel()->GetParent(item);
    // A parent must have a lower number than its child. Anything else makes the item a root, which
    // also rules out cycles.
    if (above >= 0 && above < item) node.parent = above;
    std::vector<Item>& siblings = node.parent == kNoItem ? roots_ : nodes_[static_cast<size_t>(above)].children;
    node.row = static_cast<int>(siblings.size());
    siblings.push_back(item);
  }
}

const std::vector<Item>& ItemAdapter::GetChildren(const QModelIndex& parent) const {
  return parent.isValid() ? GetNode(ToItem(parent)).children : roots_;
}

QModelIndex ItemAdapter::ToIndex(Item item) const {
  // The invalid index stands for the invisible root, so it is also the parent of top-level items.
  if (item == kNoItem) return {};
  return createIndex(nodes_.empty() ? item : GetNode(item).row, 0, static_cast<quintptr>(item));
}

// Neighbours share a range, since Qt's work grows with the number of ranges.
QItemSelection ItemAdapter::ToSelection(const std::vector<Item>& items) const {
  QItemSelection selection;
  // Each pass starts a range and extends it while the next item is the sibling one row below. In a
  // list, the items 2, 3, 4, 7 give two ranges, 2 to 4 and 7. Items in descending order are not
  // joined.
  for (auto next = items.begin(); next != items.end();) {
    const QModelIndex first = ToIndex(*next++);
    QModelIndex last = first;
    while (next != items.end() && ToIndex(*next) == last.siblingAtRow(last.row() + 1)) last = ToIndex(*next++);
    // Reaches to the last column, so that whole rows are selected.
    selection.select(first, last.siblingAtColumn(column_count_ - 1));
  }
  return selection;
}

std::vector<Item> ItemAdapter::ToItems(const QItemSelection& selection) const {
  std::vector<Item> items;
  for (const QItemSelectionRange& range : selection) {
    // Goes by rows, so an item counts once per range however many columns are selected.
    for (int row = range.top(); row <= range.bottom(); ++row) items.push_back(ToItem(index(row, 0, range.parent())));
  }
  return items;
}

QModelIndex ItemAdapter::index(int row, int column, const QModelIndex& parent) const {
  // Checks row and column against the counts for this parent, which keeps the array access below
  // in range.
  if (!hasIndex(row, column, parent)) return {};
  const Item item = nodes_.empty() ? row : GetChildren(parent)[static_cast<size_t>(row)];
  return createIndex(row, column, static_cast<quintptr>(item));
}

QModelIndex ItemAdapter::parent(const QModelIndex& child) const {
  return nodes_.empty() || !child.isValid() ? QModelIndex() : ToIndex(GetNode(ToItem(child)).parent);
}

int ItemAdapter::rowCount(const QModelIndex& parent) const {
  // A flat item must report no rows of its own, or Qt would find the whole list again below each
  // item.
  if (nodes_.empty()) return parent.isValid() ? 0 : item_count_;
  // By Qt's convention, only the first column has children.
  return parent.column() > 0 ? 0 : static_cast<int>(GetChildren(parent).size());
}

QVariant ItemAdapter::data(const QModelIndex& index, int role) const {
  // The model has already changed by the time that a reload starts.
  if (!index.isValid() || ToItem(index) >= view_.GetItemCount()) return {};
  if (role == Qt::DisplayRole) return ToQString(view_.GetModel()->GetText(ToItem(index), index.column()));
  if (role == Qt::DecorationRole && index.column() == 0) {
    const int32_t image = view_.GetModel()->GetImage(ToItem(index));
    // An image number outside the loaded icons falls through to the empty result, and the item is
    // shown without an icon.
    if (image >= 0 && image < std::ssize(icons_)) return icons_[static_cast<size_t>(image)];
  }
  return {};
}

Qt::ItemFlags ItemAdapter::flags(const QModelIndex& index) const {
  return QAbstractItemModel::flags(index).setFlag(Qt::ItemIsDragEnabled, view_.HasDragHandler());
}

QVariant ItemAdapter::headerData(int section, Qt::Orientation, int role) const {
  // The single column of a view without columns has no title, so section 0 can lie beyond the end
  // here.
  if (role != Qt::DisplayRole || section < 0 || section >= std::ssize(view_.GetColumns())) return {};
  return ToQString(view_.GetColumns()[static_cast<size_t>(section)].title);
}

}  // namespace tq::widgets::qt
