/*
 * Takes the place of the widget back end during a test and plays the user from queues of scripts
 * and answers. Construction installs the object as back end, rights source and help viewer;
 * destruction undoes that and then reports entries nobody consumed. In between, a dialog, popup
 * list or question takes the front entry of its own queue, while messages and help ids are
 * recorded for the test to read.
 */
#include "support/scripted_user.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "support/frame_driver.h"
#include "widgetkit/help.h"

namespace tq::test {

using namespace widgets;

namespace {

template <class T>
T TakeFirst(std::deque<T>& queue) {
  T first = std::move(queue.front());
  queue.pop_front();
  return first;
}

}  // namespace

struct ScriptedUser::Icon {
  std::string tip;
  std::function<void()> on_click;
};

ScriptedUser::ScriptedUser() : previous_(SetBackend(this)) {
  SetRightsSource([this](int32_t command) { return rights_.contains(command) ? rights_.at(command) : Right::Granted; });
  SetHelpViewer([this](uint32_t help_id) {
    help_ids_.push_back(help_id);
    return true;
  });
}

// Both callbacks capture this object, so they are removed before its members go away.
ScriptedUser::~ScriptedUser() {
  SetHelpViewer(nullptr);
  SetRightsSource(nullptr);
  SetBackend(previous_);
  EXPECT_EQ(scripts_.size(), 0U) << "An expected dialog never opened";
  EXPECT_EQ(answers_.size(), 0U) << "An expected question was never asked";
  EXPECT_EQ(popup_scripts_.size(), 0U) << "An expected popup list never opened";
}

std::vector<std::string> ScriptedUser::GetMessageTexts() const {
  std::vector<std::string> texts;
  for (const Message& message : messages_) texts.push_back(message.text);
  return texts;
}

std::vector<std::string> ScriptedUser::GetIconTips() const {
  std::vector<std::string> tips;
  for (const auto& shown : icons_) {
    // The list holds weak references, so an icon whose peer has been destroyed is passed over.
    if (const auto icon = shown.lock()) tips.push_back(icon->tip);
  }
  return tips;
}

void ScriptedUser::ClickIcon(const std::string& tip) {
  for (const auto& shown : icons_) {
    // The locked pointer keeps the icon alive through the call, even if the handler destroys its
    // peer. With equal tips, the icon shown first wins.
    if (const auto icon = shown.lock(); icon && icon->tip == tip) return icon->on_click();
  }
  ADD_FAILURE() << "There is no icon " << tip;
}

void ScriptedUser::Play(Dialog& dialog, DialogDriver& driver) {
  SCOPED_TRACE("In the dialog \"" + dialog.GetTitle() + '"');
  try {
    if (scripts_.empty()) throw std::logic_error("no dialog was expected");
    // The script leaves the queue before it runs, so a dialog that it opens takes the next script.
    TakeFirst(scripts_)(driver);
    if (dialog.IsRunning()) throw std::logic_error("the script left it open");
  } catch (const std::logic_error& error) {
    ADD_FAILURE() << error.what();
    // Ends the dialog even after a failure, so that a modal run can return.
    dialog.End(DialogResult::Cancel);
  }
}

void ScriptedUser::RunDialog(Dialog& dialog, const Element&) {
  DialogDriver driver(dialog);
  Play(dialog, driver);
}

Answer ScriptedUser::ShowMessage(const Message& message) {
  messages_.push_back(message);
  if (message.answers.size() == 1) return message.answers.front();
  if (answers_.empty()) {
    ADD_FAILURE() << "An unexpected question: " << message.text;
    return GetDecliningAnswer(message);
  }
  EXPECT_THAT(message.answers, testing::Contains(answers_.front())) << message.text;
  return TakeFirst(answers_);
}

std::unique_ptr<PanelPeer> ScriptedUser::OpenFrame(Frame&) { return std::make_unique<ScriptedPanel>(); }

void ScriptedUser::RunPopup(PopupList& list) {
  // The assertion returns from this function on failure, so an empty queue is never popped.
  ASSERT_FALSE(popup_scripts_.empty()) << "No popup list was expected";
  TakeFirst(popup_scripts_)(list);
}

std::unique_ptr<IconPeer> ScriptedUser::ShowIcon(const Image&, const std::string& tip, std::function<void()> on_click) {
  struct Peer : IconPeer {
    std::shared_ptr<Icon> icon;
  };
  auto peer = std::make_unique<Peer>();
  peer->icon = std::make_shared<Icon>(Icon{tip, std::move(on_click)});
  icons_.push_back(peer->icon);
  return peer;
}

}  // namespace tq::test
