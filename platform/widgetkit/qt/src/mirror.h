#pragma once

#include <QFocusEvent>
#include <QString>
#include <QWidget>

#include "widgetkit/backend.h"

namespace tq::widgets::qt {

// A widget that shows a control, for as long as the widget lives. It is named after the control's id.
template <class ControlType, class Widget>
class Mirror : public Widget, public ControlPeer {
 public:
  Mirror(Control& control, QWidget* parent) : Widget(parent), control_(static_cast<ControlType&>(control)) {
    this->setObjectName(QString::number(control.GetId()));
    control_.SetPeer(this);
  }

  ~Mirror() override { control_.SetPeer(nullptr); }

  void Update(Aspect aspect) final {
    if (aspect == Aspect::Focus) this->setFocus(Qt::OtherFocusReason);
    if (aspect != Aspect::Availability) return Refresh(aspect);
    this->setEnabled(control_.IsEnabled());
    // Showing a widget outright, rather than with its window, would hurry its layout.
    if (!control_.IsVisible() || this->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
      this->setVisible(control_.IsVisible());
    }
  }

  // A button box shows all its buttons whenever it arranges them.
  void setVisible(bool visible) override { Widget::setVisible(visible && control_.IsVisible()); }

 protected:
  ControlType& GetControl() const { return control_; }

  // A simple widget may disregard the aspect and bring everything up to date.
  virtual void Refresh(Aspect aspect) = 0;

  void focusInEvent(QFocusEvent* event) override {
    Widget::focusInEvent(event);
    UserInput::Focus(control_);
  }

 private:
  ControlType& control_;
};

// A scrolling widget that asks for the height of so many lines, when that is not 0.
template <class Widget>
class LinesHigh : public Widget {
 public:
  using Widget::Widget;

  void SetLines(int lines) { lines_ = lines; }

  QSize sizeHint() const override {
    QSize size = Widget::sizeHint();
    if (lines_ != 0) size.setHeight(lines_ * (this->fontMetrics().lineSpacing() + kLinePadding) + 2 * kMargin);
    return size;
  }

 private:
  static constexpr int kLinePadding = 2;
  static constexpr int kMargin = 6;

  int lines_ = 0;
};

}  // namespace tq::widgets::qt
