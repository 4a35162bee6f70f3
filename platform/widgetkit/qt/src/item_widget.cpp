/*
 * Keeps a Qt tree view in step with an item view control and tells the control what the user does
 * in it. Refresh carries state from the control to the view: style first, then items, then
 * selection. Signals and event overrides carry the user's acts the other way, through UserInput.
 * While refreshing_ is set, selectionChanged drops what Qt reports, so a selection made by the
 * control does not come back to it as the user's.
 */
#include "item_widget.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

#include "conversions.h"
#include "drag.h"

namespace tq::widgets::qt {
namespace {

QAbstractItemView::SelectionMode ToQt(SelectionMode mode) {
  if (mode == SelectionMode::None) return QAbstractItemView::NoSelection;
  return mode == SelectionMode::Single ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection;
}

}  // namespace

ItemWidget::ItemWidget(const Element& element, QWidget* parent)
    : Mirror(*element.control, parent), adapter_(new ItemAdapter(GetControl(), this)) {
  SetLines(element.lines);
  const QScopedValueRollback refreshing(refreshing_, true);
  setModel(adapter_);
  // Spares Qt from asking for the size of every row.
  setUniformRowHeights(true);
  // RefreshSelection reads this flag again to tell a tree, whose branches may need opening, from a
  // list or table.
  setRootIsDecorated(GetControl().GetKind() == ControlKind::TreeView);
  setAllColumnsShowFocus(true);
  header()->setSectionsClickable(true);
  header()->setSectionsMovable(false);

  connect(this, &QTreeView::doubleClicked, this, [this] { UserInput::Activate(GetControl()); });
  connect(header(), &QHeaderView::sectionClicked, this,
          [this](int column) { UserInput::ClickHeader(GetControl(), column); });
  // Widths also change through ShareWidth and the stretching last column, so a resize counts as
  // the user's only with the mouse over the header and a button held. The flag is not cleared
  // again: from then on ShareWidth leaves the columns alone.
  connect(header(), &QHeaderView::sectionResized, this, [this] {
    if (header()->underMouse() && QGuiApplication::mouseButtons() != Qt::NoButton) widths_set_by_user_ = true;
  });
}

void ItemWidget::Refresh(Aspect aspect) {
  const QScopedValueRollback refreshing(refreshing_, true);
  if (aspect == Aspect::Style) RefreshStyle();
  // Reloaded items keep the scroll position, while a new value scrolls to the selected item.
  if (aspect == Aspect::Style || aspect == Aspect::Items) RefreshItems();
  if (aspect == Aspect::Value) {
    RefreshSelection();
    RevealSelection();
  }
}

void ItemWidget::RefreshStyle() {
  setSelectionMode(ToQt(GetControl().GetSelectionMode()));
  setHeaderHidden(GetControl().GetColumns().empty());
  setDragDropMode(GetControl().HasDragHandler() ? DragDrop : NoDragDrop);
  setIconSize(adapter_->ReloadImages());
}

void ItemWidget::RefreshItems() {
  const int scrolled_to = verticalScrollBar()->value();
  adapter_->Reload();
  RefreshSelection();
  ShareWidth();
  if (scrolled_to == 0) return;
  // The scroll bar gets its new range from the layout, which Qt puts off. Without forcing it here,
  // setValue would be cut to a range that may be out of date.
  executeDelayedItemsLayout();
  verticalScrollBar()->setValue(scrolled_to);
}

void ItemWidget::RefreshSelection() {
  const std::vector<Item>& items = GetControl().GetSelection();
  // With a layout pending, opening a branch is a mere note, rather than a shift of all the rows below it.
  if (rootIsDecorated()) scheduleDelayedItemsLayout();
  for (const Item item : items) {
    // Starts at the parent, so the ancestors open but the item itself stays as it was. A top-level
    // item has no valid parent and opens nothing.
    for (QModelIndex above = adapter_->ToIndex(item).parent(); above.isValid(); above = above.parent()) expand(above);
  }
  // Replacing one selection by another would compare every range of the first with every range of the second.
  selectionModel()->reset();
  selectionModel()->select(adapter_->ToSelection(items), QItemSelectionModel::Select);
  // NoUpdate moves the current index without touching the selection just made.
  selectionModel()->setCurrentIndex(adapter_->ToIndex(GetControl().GetSelectedItem()), QItemSelectionModel::NoUpdate);
  // The reset gives no signal, and selectionChanged returns before Qt's own repainting during a
  // refresh, so the rows have to be repainted here.
  viewport()->update();
}

void ItemWidget::RevealSelection() {
  // A hidden widget is left alone, as showEvent reveals the selection later.
  if (isVisible()) scrollTo(adapter_->ToIndex(GetControl().GetSelectedItem()));
}

// The last column stretches, and so takes what is left.
void ItemWidget::ShareWidth() {
  if (widths_set_by_user_) return;
  const std::vector<Column>& columns = GetControl().GetColumns();
  int total = 0;
  for (const Column& column : columns) total += column.share;
  for (int i = 0; total > 0 && i < std::ssize(columns); ++i) {
    // Multiplies before dividing, as whole numbers: a viewport 300 wide with shares 1, 1 and 2
    // gives 75, 75 and 150. A total of 0 never gets here, which avoids a division by zero.
    setColumnWidth(i, viewport()->width() * columns[static_cast<size_t>(i)].share / total);
  }
}

void ItemWidget::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  if (refreshing_) return;
  Mirror::selectionChanged(selected, deselected);
  // Passes on the whole selection, not just the difference Qt reports.
  UserInput::Select(GetControl(), adapter_->ToItems(selectionModel()->selection()));
}

void ItemWidget::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Delete) return UserInput::PressKey(GetControl(), Key::Delete);
  Mirror::keyPressEvent(event);
}

void ItemWidget::startDrag(Qt::DropActions) {
  const QRect row = visualRect(currentIndex());
  if (!UserInput::Drag(GetControl(), {DragPhase::Start, FromQt(row.center()), kItemFormat})) return;
  // A cell can be far wider than its content, so the dragged area takes the smaller of each
  // dimension: a hint of 80 by 18 in a cell of 200 by 20 gives 80 by 18.
  const QSize needed = sizeHintForIndex(currentIndex()).boundedTo(row.size());
  RunDrag(*viewport(), kItemFormat, QRect(row.topLeft(), needed));
}

void ItemWidget::ReportDrag(DragPhase phase, QDropEvent& event) {
  AnswerDrag(event, UserInput::Drag(GetControl(), ToDragEvent(phase, event)));
}

void ItemWidget::resizeEvent(QResizeEvent* event) {
  Mirror::resizeEvent(event);
  ShareWidth();
}

void ItemWidget::showEvent(QShowEvent* event) {
  Mirror::showEvent(event);
  // A spontaneous show comes from the window system, as when a minimized window returns, and
  // should not move what the user had scrolled to.
  if (!event->spontaneous()) RevealSelection();
}

}  // namespace tq::widgets::qt
