#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "os/export.h"
#include "widgetkit/control.h"
#include "widgetkit/image.h"
#include "widgetkit/input.h"
#include "widgetkit/item_model.h"

namespace tq::widgets {

struct Column {
  std::string title;
  int share = 1;  // of the view's width, weighed against the shares of the other columns
};

enum class SelectionMode { None, Single, Multiple };

// Shows the items of a model, and keeps which of them are selected.
class TQ_EXPORT ItemView : public Control {
 public:
  ~ItemView() override;

  // The model is not owned, and serves one view at a time. Either may be destroyed first.
  const ItemModel* GetModel() const { return model_; }
  void SetModel(ItemModel* model);
  int32_t GetItemCount() const { return model_ ? model_->GetItemCount() : 0; }

  // Without columns the view shows the model's column 0, and no header.
  const std::vector<Column>& GetColumns() const { return columns_; }
  void SetColumns(std::vector<Column> columns);

  const ImageStrip& GetImages() const { return images_; }
  void SetImages(ImageStrip images);

  // Single at first.
  SelectionMode GetSelectionMode() const { return mode_; }
  void SetSelectionMode(SelectionMode mode);

  // In ascending order.
  const std::vector<Item>& GetSelection() const { return selection_; }
  // The first of them, or kNoItem.
  Item GetSelectedItem() const { return selection_.empty() ? kNoItem : selection_.front(); }

  // Replaces the selection, as far as the items exist and the mode allows. A tree opens the branches that lead to
  // them, and the first is scrolled into sight.
  void SetSelection(std::vector<Item> items);
  void Select(Item item) { SetSelection({item}); }

  // With a handler, the user can drag the selection away and drop things on the view. The handler hears Start, Over and
  // Drop, and answers whether it agrees.
  using DragHandler = std::function<bool(const DragEvent&)>;
  bool HasDragHandler() const { return drag_handler_ != nullptr; }
  void SetDragHandler(DragHandler handler);

 protected:
  using Control::Control;

 private:
  friend class ItemModel;
  friend class UserInput;

  void KeepSelection(std::vector<Item> items);

  ItemModel* model_ = nullptr;
  std::vector<Column> columns_;
  ImageStrip images_;
  SelectionMode mode_ = SelectionMode::Single;
  std::vector<Item> selection_;
  DragHandler drag_handler_;
};

// A plain list to choose from. Its events are ChoiceChanged and ChoiceActivated.
class TQ_EXPORT ListView final : public ItemView {
 public:
  ListView(Window& window, ControlId id) : ItemView(window, id, ControlKind::ListView) {}
};

class TQ_EXPORT TableView final : public ItemView {
 public:
  TableView(Window& window, ControlId id) : ItemView(window, id, ControlKind::TableView) {}
};

// The only view that heeds the model's parents. Branches start closed.
class TQ_EXPORT TreeView final : public ItemView {
 public:
  TreeView(Window& window, ControlId id) : ItemView(window, id, ControlKind::TreeView) {}
};

}  // namespace tq::widgets
