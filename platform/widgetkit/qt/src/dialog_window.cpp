#include "dialog_window.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include "control_widgets.h"
#include "conversions.h"
#include "layout_builder.h"
#include "widgetkit/backend.h"

namespace tq::widgets::qt {
namespace {

class DialogWindow : public QDialog, public WindowPeer {
 public:
  DialogWindow(Dialog& dialog, const Element& root) : QDialog(FindParentWidget(dialog.GetParent())), dialog_(dialog) {
    BuildLayout(root, *this);
    if (auto* ok = qobject_cast<QPushButton*>(FindControlWidget(*this, kOkButton))) ok->setDefault(true);
    dialog_.SetPeer(this);
    // A window manager may remember where each kind of dialog was placed.
    setObjectName(ToQString(dialog_.GetName()));
    setWindowRole(objectName());
    RestoreFocus();
    UpdateTitle();
    ensurePolished();
    ResizeToWidth(sizeHint().width());
  }

  ~DialogWindow() override { dialog_.SetPeer(nullptr); }

  void UpdateTitle() final { setWindowTitle(ToQString(dialog_.GetTitle())); }
  void FitHeight() override { ResizeToWidth(width()); }
  void Close() override { hide(); }

 private:
  void RestoreFocus() {
    if (Control* focus = dialog_.FindControl(dialog_.GetFocus())) focus->Focus();
  }

  // Being shown selects all the text of the field that has the focus, where the caret belongs after it.
  void setVisible(bool visible) override {
    const bool focus_was_set = dialog_.GetFocus() != kNoControl;
    QDialog::setVisible(visible);
    if (visible && focus_was_set) RestoreFocus();
  }

  void ResizeToWidth(int new_width) {
    layout()->activate();
    resize(new_width, hasHeightForWidth() ? heightForWidth(new_width) : sizeHint().height());
  }

  // Escape, and the window's close button. Whether to close is the dialog's decision.
  void reject() override { UserInput::Dismiss(dialog_); }

  void keyPressEvent(QKeyEvent* event) override {
    const Control* help = dialog_.FindControl(kHelpButton);
    if (event->key() == Qt::Key_F1 && help && help->IsVisible() && help->IsEnabled()) {
      return UserInput::AskForHelp(dialog_);
    }
    QDialog::keyPressEvent(event);
  }

  void wheelEvent(QWheelEvent* event) override {
    for (QScrollBar* bar : findChildren<QScrollBar*>()) {
      // Not sent as an event, which would come back here from the end of the range.
      if (dynamic_cast<ControlPeer*>(bar) && bar->isVisible() && bar->isEnabled()) bar->event(event);
    }
  }

  Dialog& dialog_;
};

}  // namespace

void RunDialogWindow(Dialog& dialog, const Element& layout) { DialogWindow(dialog, layout).exec(); }

QWidget* FindParentWidget(const Window* parent) {
  if (auto* widget = parent ? dynamic_cast<QWidget*>(parent->GetPeer()) : nullptr) return widget;
  QWidget* modal = QApplication::activeModalWidget();
  return modal ? modal : QApplication::activeWindow();
}

}  // namespace tq::widgets::qt
