/*
 * Sends message boxes to a replaceable presenter, at first one that writes to the debug text and
 * answers No to questions.
 */
#include "os/message_box.h"

#include <atomic>

#include "os/debugging.h"

namespace tq::os {
namespace {

class TerminalPresenter : public MessageBoxPresenter {
 public:
  bool Show(const MessageBox& box) override {
    const bool is_question = box.buttons == MessageBox::Buttons::YesNo;
    WriteDebugText(box.title + (box.title.empty() ? "" : ": ") + box.text + (is_question ? " [No]\n" : "\n"));
    return !is_question;
  }
};

TerminalPresenter default_presenter;
std::atomic<MessageBoxPresenter*> current_presenter = &default_presenter;

}  // namespace

bool ShowMessageBox(const MessageBox& box) { return current_presenter.load()->Show(box); }

MessageBoxPresenter* SetMessageBoxPresenter(MessageBoxPresenter* presenter) {
  // Null brings back the default, so the stored pointer is never null and ShowMessageBox can call
  // through it untested.
  return current_presenter.exchange(presenter ? presenter : &default_presenter);
}

}  // namespace tq::os
