#pragma once

#include <deque>
#include <functional>
#include <span>

#include "corekit/string.h"
#include "widgetkit/controls.h"
#include "widgetkit/dialog.h"

namespace tq {

struct Question {
  TQString name;
  TQString answer;  // with ";" between several values
  bool free_entry = true;
  bool has_list = false;
  bool is_date = false;
  bool is_password = false;
  // The answer shows values that the variable has already, chosen through the values button and not edited since.
  bool is_chosen = false;
};

// Asks a query's questions, up to ten at a time. OK waits until all have an answer, and every date can be read.
class QuestionsDialog : public widgets::Dialog {
 public:
  // Serves the values button.
  using Chooser = std::function<void(Question&)>;

  // There is at least one question. The answers are edited in place.
  QuestionsDialog(std::span<Question> questions, Chooser choose);

 private:
  struct Row {
    Row(Window& window, size_t index);

    widgets::Label label;
    widgets::TextField field;
  };

  bool OnOpen() override;
  bool OnEvent(const widgets::Event& event) override;
  void OnRowEvent(size_t row, widgets::EventCode code);
  bool PointAtBadDate();
  void Update();

  size_t GetRowCount() const;
  Question& GetQuestion(size_t row) const;

  std::span<Question> questions_;
  Chooser choose_;
  size_t current_row_ = 0;  // the one that had the focus last
  bool may_choose_ = false;

  std::deque<Row> rows_;
  widgets::ScrollBar scroll_bar_;
  widgets::Button values_;
  widgets::Button ok_{*this, widgets::kOkButton};
  widgets::Button cancel_{*this, widgets::kCancelButton};
  widgets::Button help_{*this, widgets::kHelpButton};
};

}  // namespace tq
