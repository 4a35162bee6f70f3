#pragma once

#include <QWidget>

#include "support/dialog_driver.h"

namespace tq::test {

// The modal window that is on top. There must be one.
QWidget& GetTopWindow();

// Works the dialog that is on top through its widgets.
class WidgetDriver : public DialogDriver {
 public:
  explicit WidgetDriver(widgets::Dialog& dialog) : DialogDriver(dialog), window_(GetTopWindow()) { Settle(); }

 private:
  void DoClick(widgets::Control& control) override;
  void DoPressEscape() override;
  void DoFocus(widgets::Control& control) override;
  void DoType(widgets::TextField& field, const std::string& text) override;
  void DoChoose(widgets::DropDown& drop_down, int32_t index) override;
  void DoScroll(widgets::ScrollBar& bar, int32_t position) override;
  void DoSelect(widgets::ItemView& view, const std::vector<Item>& items) override;
  void DoDoubleClick(widgets::ItemView& view, Item item) override;
  void DoClickHeader(widgets::ItemView& view, int32_t column) override;
  void DoPressKey(widgets::ItemView& view, widgets::Key key) override;

  // Lets layouts catch up, and makes the dialog the active window.
  void Settle();
  template <class Widget>
  Widget* GetWidget(const widgets::Control& control);

  QWidget& window_;
};

}  // namespace tq::test
