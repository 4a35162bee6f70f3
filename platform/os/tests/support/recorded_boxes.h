/*
 * Puts itself in place of the current message box presenter and keeps a copy of each box that
 * would have been shown, so that a test can look at them afterwards.
 */
#pragma once

#include <string>
#include <vector>

#include "os/message_box.h"

namespace tq::test {

// Takes every message box while it lives.
class RecordedBoxes : public os::MessageBoxPresenter {
 public:
  RecordedBoxes() : previous_(os::SetMessageBoxPresenter(this)) {}
  RecordedBoxes(const RecordedBoxes&) = delete;
  RecordedBoxes& operator=(const RecordedBoxes&) = delete;
  ~RecordedBoxes() override { os::SetMessageBoxPresenter(previous_); }

  bool Show(const os::MessageBox& box) override {
    shown.push_back(box);
    return answer;
  }

  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const os::MessageBox& box : shown) titles.push_back(box.title);
    return titles;
  }

  std::vector<os::MessageBox> shown;
  bool answer = true;

 private:
  // Put back on destruction, so recorders that overlap must end in the reverse order of their
  // construction.
  os::MessageBoxPresenter* previous_;
};

}  // namespace tq::test
