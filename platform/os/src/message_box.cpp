/*
 * Hands a message box to the installed presenter; with none installed, writes it as debug text and
 * answers on its own: No (false) to a yes/no question, true to everything else.
 */
#include "os/message_box.h"

#include <atomic>

#include "os/debugging.h"

namespace tq::os {
namespace {

// Null stands for the default.
std::atomic<MessageBoxPresenter*> current_presenter = nullptr;

}  // namespace

bool ShowMessageBox(const MessageBox& box) {
  if (MessageBoxPresenter* presenter = current_presenter) return presenter->Show(box);
  const bool is_question = box.buttons == MessageBox::Buttons::YesNo;
  WriteDebugText(box.title + (box.title.empty() ? "" : ": ") + box.text + (is_question ? " [No]\n" : "\n"));
  return !is_question;
}

MessageBoxPresenter* SetMessageBoxPresenter(MessageBoxPresenter* presenter) {
  return current_presenter.exchange(presenter);
}

}  // namespace tq::os
