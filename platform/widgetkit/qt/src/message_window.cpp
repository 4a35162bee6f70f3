/*
 * Shows a message in a modal box and returns the user's answer. Two tables, indexed by the numbers
 * of the icon and the answer, give Qt's counterparts. Each button is remembered with its answer,
 * so that the clicked one can be looked up after exec returns.
 */
#include "message_window.h"

#include <QMessageBox>
#include <QPushButton>
#include <array>
#include <map>

#include "conversions.h"
#include "dialog_window.h"

namespace tq::widgets::qt {
namespace {

// In the order of MessageIcon.
constexpr std::array kIcons{QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Warning, QMessageBox::Question,
                            QMessageBox::Critical};

// By the number of the answer.
constexpr std::array kButtons{QMessageBox::NoButton, QMessageBox::Ok, QMessageBox::Yes,
                              QMessageBox::YesToAll, QMessageBox::No, QMessageBox::Cancel};

}  // namespace

Answer RunMessageWindow(const Message& message) {
  QMessageBox box(FindParentWidget(message.parent));
  box.setWindowTitle(ToQString(message.title));
  // Keeps Qt from reading anything in the text that looks like markup as rich text.
  box.setTextFormat(Qt::PlainText);
  box.setText(ToQString(message.text));
  box.setIcon(kIcons.at(static_cast<size_t>(message.icon)));

  const Answer declining = GetDecliningAnswer(message);
  std::map<const QAbstractButton*, Answer> answers;
  for (const Answer answer : message.answers) {
    QPushButton* button = box.addButton(kButtons.at(static_cast<size_t>(answer)));
    button->setObjectName(QString::number(static_cast<int>(answer)));
    // Without a default of its own, the message gets its first answer as the default.
    if (answer == message.default_answer.value_or(message.answers.front())) box.setDefaultButton(button);
    if (answer == declining) box.setEscapeButton(button);
    answers[button] = answer;
  }

  box.exec();
  const auto given = answers.find(box.clickedButton());
  // If the box closes with no known button clicked, that counts as declining.
  return given == answers.end() ? declining : given->second;
}

}  // namespace tq::widgets::qt
