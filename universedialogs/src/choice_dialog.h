#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "texts.h"
#include "widgetkit/controls.h"
#include "widgetkit/dialog.h"
#include "widgetkit/item_view.h"

namespace tq::universes {

// Has the user choose one row: a universe, or one of a universe's objects.
class TQUniverseChoiceDialog : public widgets::Dialog {
 public:
  TQUniverseChoiceDialog(widgets::Window* parent, const Texts& texts, const std::string& title,
                         const std::string& question, std::initializer_list<Text> headings);

  // The description is shown while the row is selected.
  void AddRow(std::vector<std::string> cells, std::string description);
  // The number of the chosen row.
  std::optional<size_t> Ask();

 private:
  bool OnEvent(const widgets::Event& event) override;
  void FollowSelection();

  std::string no_description_;
  std::vector<std::string> descriptions_;
  widgets::RowModel rows_;
  widgets::Picture picture_;
  widgets::Label question_;
  widgets::TableView table_;
  widgets::TextBox description_;
  widgets::Button ok_{*this, widgets::kOkButton};
  widgets::Button cancel_{*this, widgets::kCancelButton};
  widgets::Button help_{*this, widgets::kHelpButton};
};

}  // namespace tq::universes
