/*
 * Turns a script's steps into mouse and key events on the widgets of the top dialog. A step looks
 * its widget up by the control's id after pending events have run, so it works on the current
 * layout. Items of a view are found in the Qt model, scrolled into sight and clicked at the centre
 * of their row.
 */
#include "support/widget_driver.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>

#include "os/code_page.h"

namespace tq::test {

using namespace widgets;

namespace {

// Within a button, and on the mark of a check box or radio button.
constexpr int kClickInset = 8;

// Searches depth first, comparing the item with the internal id of the indexes in column 0. An
// invalid index means that the item was not found.
QModelIndex FindIndex(const QAbstractItemModel& model, Item item, const QModelIndex& parent = {}) {
  for (int row = 0; row < model.rowCount(parent); ++row) {
    const QModelIndex index = model.index(row, 0, parent);
    if (static_cast<Item>(index.internalId()) == item) return index;
    if (const QModelIndex below = FindIndex(model, item, index); below.isValid()) return below;
  }
  return {};
}

QPoint Reveal(QTreeView& view, Item item) {
  const QModelIndex index = FindIndex(*view.model(), item);
  // Scrolling has to come first, as the rectangle below is relative to the viewport and a click
  // must land within it.
  view.scrollTo(index);
  return view.visualRect(index).center();
}

}  // namespace

QWidget& GetTopWindow() { return *QApplication::activeModalWidget(); }

void WidgetDriver::Settle() {
  // Qt gives the keyboard focus to widgets of the active window, so focus changes depend on this.
  window_.activateWindow();
  QCoreApplication::processEvents();
}

template <class Widget>
Widget* WidgetDriver::GetWidget(const Control& control) {
  Settle();
  auto* widget = window_.findChild<Widget*>(QString::number(control.GetId()));
  // A hidden or disabled widget is refused because a user could not work it either, whereas Qt
  // would still let code change it.
  if (!widget || !widget->isVisible() || !widget->isEnabled()) Refuse(control.GetId(), "has no usable widget");
  return widget;
}

void WidgetDriver::DoClick(Control& control) {
  DoFocus(control);
  auto* button = GetWidget<QWidget>(control);
  QTest::mouseClick(button, Qt::LeftButton, {}, {kClickInset, button->height() / 2});
}

void WidgetDriver::DoPressEscape() { QTest::keyClick(&window_, Qt::Key_Escape); }

void WidgetDriver::DoFocus(Control& control) { GetWidget<QWidget>(control)->setFocus(); }

// As one key press, so that the dialog sees one change, as it does from any other driver.
void WidgetDriver::DoType(TextField& field, const std::string& text) {
  auto* edit = GetWidget<QLineEdit>(field);
  edit->selectAll();
  // The selected text is replaced by the text that the event carries. Empty text would insert
  // nothing, so Backspace deletes the selection instead.
  const Qt::Key key = text.empty() ? Qt::Key_Backspace : Qt::Key_unknown;
  QKeyEvent press(QEvent::KeyPress, key, {}, QString::fromStdString(os::ToUtf8(text)));
  QCoreApplication::sendEvent(edit, &press);
}

void WidgetDriver::DoChoose(DropDown& drop_down, int32_t index) {
  auto* box = GetWidget<QComboBox>(drop_down);
  box->showPopup();
  // This merely moves the highlight in the open list; the Enter that follows makes the choice.
  box->view()->setCurrentIndex(box->model()->index(index, 0));
  QTest::keyClick(box->view(), Qt::Key_Enter);
}

void WidgetDriver::DoScroll(ScrollBar& bar, int32_t position) { GetWidget<QScrollBar>(bar)->setValue(position); }

void WidgetDriver::DoSelect(ItemView& view, const std::vector<Item>& items) {
  DoFocus(view);
  auto* tree = GetWidget<QTreeView>(view);
  if (items.empty()) tree->clearSelection();
  Qt::KeyboardModifiers modifiers;
  for (const Item item : items) {
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, modifiers, Reveal(*tree, item));
    // The first click is plain and replaces the old selection; later ones hold Ctrl and add to it.
    modifiers = Qt::ControlModifier;
  }
}

void WidgetDriver::DoDoubleClick(ItemView& view, Item item) {
  // Selecting first makes the selection change precede the activation, as with a user's first
  // click.
  DoSelect(view, {item});
  auto* tree = GetWidget<QTreeView>(view);
  QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, Reveal(*tree, item));
}

void WidgetDriver::DoClickHeader(ItemView& view, int32_t column) {
  const QHeaderView* header = GetWidget<QTreeView>(view)->header();
  // The section's position already allows for sideways scrolling, so this is the middle of the
  // column as it appears in the viewport.
  const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
}

void WidgetDriver::DoPressKey(ItemView& view, Key key) {
  if (key == Key::Delete) QTest::keyClick(GetWidget<QTreeView>(view), Qt::Key_Delete);
}

}  // namespace tq::test
