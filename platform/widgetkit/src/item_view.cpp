/*
 * Connects a view with at most one model and holds its selection. The two point at each other, and
 * whichever is destroyed first clears the other's pointer. Selections go through KeepSelection,
 * which makes them fit the model and the mode.
 */
#include "widgetkit/item_view.h"

#include <algorithm>

namespace tq::widgets {

ItemView::~ItemView() {
  if (model_) model_->view_ = nullptr;
}

void ItemView::SetModel(ItemModel* model) {
  // A model serves one view at a time, so its former view lets go of it first.
  if (model && model->view_) model->view_->SetModel(nullptr);
  if (model_) model_->view_ = nullptr;
  model_ = model;
  if (model_) model_->view_ = this;
  selection_.clear();
  Show(Aspect::Items);
}

void ItemView::SetColumns(std::vector<Column> columns) {
  columns_ = std::move(columns);
  Show(Aspect::Style);
}

void ItemView::SetImages(ImageStrip images) {
  images_ = std::move(images);
  Show(Aspect::Style);
}

void ItemView::SetSelectionMode(SelectionMode mode) {
  mode_ = mode;
  // Narrows the present selection to what the new mode allows.
  KeepSelection(selection_);
  Show(Aspect::Style);
}

void ItemView::SetSelection(std::vector<Item> items) {
  KeepSelection(std::move(items));
  Show(Aspect::Value);
}

void ItemView::SetDragHandler(DragHandler handler) {
  drag_handler_ = std::move(handler);
  Show(Aspect::Style);
}

void ItemView::KeepSelection(std::vector<Item> items) {
  std::erase_if(items, [count = GetItemCount()](Item item) { return item < 0 || item >= count; });
  std::ranges::sort(items);
  // Finds only neighbouring duplicates, hence the sort. Of 5, 2, 2 and -1, the items 2 and 5
  // remain, and a single selection keeps 2.
  items.erase(std::unique(items.begin(), items.end()), items.end());
  if (mode_ == SelectionMode::None) items.clear();
  if (mode_ == SelectionMode::Single && items.size() > 1) items.resize(1);
  selection_ = std::move(items);
}

}  // namespace tq::widgets
