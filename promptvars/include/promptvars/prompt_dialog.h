#pragma once

#include "os/export.h"
#include "widgetkit/controls.h"
#include "widgetkit/dialog.h"
#include "widgetkit/item_view.h"

class TQStdVariable;

// Shows the allowed values of a TQStdVariableWithList, with those that it has selected. On OK, those that are selected
// become its values.
class TQ_EXPORT TQPromptDialog : public tq::widgets::Dialog {
 public:
  // True after OK, but only for a multi-value variable: ask the variable what was chosen. Either window may be null. A
  // blind process shows nothing.
  static bool Run(tq::widgets::Window* parent, tq::widgets::Window* owner, TQStdVariable& variable);

 private:
  TQPromptDialog(tq::widgets::Window* parent, const TQStdVariable& variable);

  bool OnOpen() override;

  tq::widgets::RowModel rows_;
  tq::widgets::TableView values_;
  tq::widgets::Button ok_{*this, tq::widgets::kOkButton};
  tq::widgets::Button cancel_{*this, tq::widgets::kCancelButton};
  tq::widgets::Button help_{*this, tq::widgets::kHelpButton};
};
