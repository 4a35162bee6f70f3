/*
 * Turns a tree of template elements into nested Qt layouts and widgets. Build chooses what an
 * element becomes, and the methods for groups, forms and boxes call it again for their children,
 * so the tree is walked depth first. Labels met on the way are gathered in shortcuts_ and tied to
 * their controls once the whole tree is built.
 */
#include "layout_builder.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <utility>
#include <variant>
#include <vector>

#include "control_widgets.h"
#include "conversions.h"

namespace tq::widgets::qt {
namespace {

// A QDialogButtonBox arranges its buttons by role in the platform's manner, so their order on
// screen can differ from the template's.
QDialogButtonBox::ButtonRole GetRole(ControlId id) {
  switch (id) {
    case kOkButton:
      return QDialogButtonBox::AcceptRole;
    case kCancelButton:
      return QDialogButtonBox::RejectRole;
    case kHelpButton:
      return QDialogButtonBox::HelpRole;
    default:
      return QDialogButtonBox::ActionRole;
  }
}

// What an element turns into.
using Piece = std::variant<QWidget*, QLayout*>;

// These overloads let one lambda in std::visit place either kind of Piece.
void Add(QBoxLayout& box, QWidget* widget, int stretch) { box.addWidget(widget, stretch); }
void Add(QBoxLayout& box, QLayout* layout, int stretch) { box.addLayout(layout, stretch); }
void Add(QGridLayout& grid, QWidget* widget, int row, int column) { grid.addWidget(widget, row, column); }
void Add(QGridLayout& grid, QLayout* layout, int row, int column) { grid.addLayout(layout, row, column); }

class Builder {
 public:
  explicit Builder(QWidget& window) : window_(window) {}

  void BuildWindow(const Element& root) {
    window_.setLayout(BuildBox(root, QBoxLayout::TopToBottom));
    // Has to wait until the layout is built, because a label may come before the control it names.
    // The buddy is what receives the focus when the label's shortcut is pressed.
    for (const auto& [label, id] : shortcuts_) label->setBuddy(FindControlWidget(window_, id));
  }

 private:
  // Element widths count digits: a width of 10 in a font whose 0 is 7 pixels wide gives 70 pixels.
  int GetWidth(const Element& element) const { return element.width * window_.fontMetrics().horizontalAdvance('0'); }

  Piece Build(const Element& element) {
    // Tested first, so an element with a control becomes that control's widget whatever its layout
    // kind.
    if (element.control) return BuildControl(element);
    if (element.Is(LayoutKind::Buttons)) return BuildButtons(element);
    if (element.Is(LayoutKind::Group)) return BuildGroup(element);
    if (element.Is(LayoutKind::Form)) return BuildForm(element);
    return BuildBox(element, element.Is(LayoutKind::Row) ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  }

  QWidget* BuildControl(const Element& element) {
    QWidget* widget = MakeControlWidget(element, &window_);
    // Only a lower bound, so a layout may still make the widget wider. A width of 0 leaves the
    // widget's own minimum.
    if (element.width != 0) widget->setMinimumWidth(GetWidth(element));
    if (auto* label = qobject_cast<QLabel*>(widget)) shortcuts_.emplace_back(label, element.label_for);
    return widget;
  }

  QWidget* BuildButtons(const Element& element) {
    auto* buttons = new QDialogButtonBox(&window_);
    for (const Element& child : element.children) {
      // Goes straight to BuildControl, so each child must be bound to a control whose widget is a
      // push button.
      buttons->addButton(qobject_cast<QPushButton*>(BuildControl(child)), GetRole(child.id));
    }
    return buttons;
  }

  QWidget* BuildGroup(const Element& element) {
    auto* group = new QGroupBox(ToQString(element.text), &window_);
    group->setLayout(BuildBox(element, QBoxLayout::TopToBottom));
    return group;
  }

  // A grid, because it closes up around hidden rows.
  QLayout* BuildForm(const Element& element) {
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    int cell = 0;
    for (const Element& child : element.children) {
      // Children fill two columns from left to right: child 0 goes to row 0, column 0, and child 3
      // to row 1, column 1. Each takes a cell, even a childless Space, which Build turns into an
      // empty box.
      std::visit([&](auto* piece) { Add(*grid, piece, cell / 2, cell % 2); }, Build(child));
      // Column 1 stretches in any case, so this matters for column 0, which then shares the spare
      // width equally.
      if (child.stretch) grid->setColumnStretch(cell % 2, 1);
      ++cell;
    }
    return grid;
  }

  QLayout* BuildBox(const Element& element, QBoxLayout::Direction direction) {
    auto* box = new QBoxLayout(direction);
    // A strut sets the least size across the box's direction. That is the width only in a vertical
    // box; in a row it would be the height.
    if (element.width != 0 && direction == QBoxLayout::TopToBottom) box->addStrut(GetWidth(element));
    for (const Element& child : element.children) {
      // Room that nothing else claims goes above the buttons.
      if (child.Is(LayoutKind::Space) || child.Is(LayoutKind::Buttons)) box->addStretch(child.stretch);
      if (child.Is(LayoutKind::Space)) continue;
      std::visit([&](auto* piece) { Add(*box, piece, child.stretch); }, Build(child));
    }
    return box;
  }

  // Parent of the widgets made here, so Qt deletes them with the window.
  QWidget& window_;
  std::vector<std::pair<QLabel*, ControlId>> shortcuts_;
};

}  // namespace

void BuildLayout(const Element& root, QWidget& window) { Builder(window).BuildWindow(root); }

}  // namespace tq::widgets::qt
