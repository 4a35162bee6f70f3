/*
 * Shows a message through the back end with busy feedback set aside, and picks the answer to give
 * when nobody can choose.
 */
#include "widgetkit/message.h"

#include <algorithm>

#include "idle_scope.h"
#include "widgetkit/backend.h"

namespace tq::widgets {

Answer ShowMessage(const Message& message) {
  const IdleScope idle;
  return GetBackend().ShowMessage(message);
}

Answer GetDecliningAnswer(const Message& message) {
  // Goes from most to least declining: of Yes and No, it returns No.
  for (const Answer answer : {Answer::Cancel, Answer::No, Answer::Ok}) {
    if (std::ranges::count(message.answers, answer) != 0) return answer;
  }
  return Answer::Cancel;
}

}  // namespace tq::widgets
