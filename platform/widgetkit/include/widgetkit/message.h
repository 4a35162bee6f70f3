#pragma once

#include <optional>
#include <string>
#include <vector>

#include "os/export.h"

namespace tq::widgets {

class Window;

enum class Answer { Ok = 1, Yes = 2, YesToAll = 3, No = 4, Cancel = 5 };

enum class MessageIcon { None, Information, Warning, Question, Error };

// For instance: ShowMessage({.title = title, .text = text, .parent = this});
struct Message {
  std::string title{};
  std::string text{};
  MessageIcon icon = MessageIcon::Information;
  std::vector<Answer> answers{Answer::Ok};  // a button for each
  std::optional<Answer> default_answer{};   // what Enter gives; without one, the first
  Window* parent = nullptr;
};

// Shows a message box and waits for the answer. Where nobody can be asked, which includes any thread but the event
// loop's, the message goes to the standard error stream and is declined.
TQ_EXPORT Answer ShowMessage(const Message& message);

// What Escape gives: Cancel, No or Ok, whichever is the first of these on offer. Cancel when none is.
TQ_EXPORT Answer GetDecliningAnswer(const Message& message);

}  // namespace tq::widgets
