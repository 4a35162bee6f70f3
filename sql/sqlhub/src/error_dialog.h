#pragma once

#include <string>

#include "corekit/success.h"
#include "widgetkit/controls.h"
#include "widgetkit/dialog.h"

namespace tq {

// Tells the user how a connection test went, and on request what the driver had to say.
class TQSqlErrorDialog final : public widgets::Dialog {
 public:
  TQSqlErrorDialog(widgets::Window* parent, TQSuccess outcome, const std::string& errors);

 private:
  bool OnEvent(const widgets::Event& event) override;

  widgets::Picture picture_;
  widgets::Label verdict_;
  widgets::Label advice_;
  widgets::Button details_button_;
  widgets::TextBox details_;
};

}  // namespace tq
