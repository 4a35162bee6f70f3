#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/dialog_driver.h"
#include "widgetkit/backend.h"
#include "widgetkit/rights.h"

namespace tq::test {

// The back end of tests: while it lives, it plays the user.
//
//   ScriptedUser user;
//   user.ExpectDialog([](DialogDriver& dialog) {
//     EXPECT_FALSE(dialog.IsEnabled(kOkButton));
//     dialog.Type(kNameField, "Sales");
//     dialog.ClickOk();
//   });
//   EXPECT_EQ(NameDialog(nullptr).RunModal(), DialogResult::Ok);
//
// The test fails on a dialog or question that was not expected, on one that was expected and never came, and on a
// script that leaves its dialog open. A message with a single button needs no expectation. Frames open
// unseen, for a FrameDriver to work in.
class ScriptedUser : public widgets::Backend {
 public:
  using Script = std::function<void(DialogDriver&)>;

  ScriptedUser();
  ~ScriptedUser() override;

  // Dialogs take the scripts in the order in which they open, so a nested dialog's comes after its parent's.
  void ExpectDialog(Script script) { scripts_.push_back(std::move(script)); }
  void ExpectQuestion(widgets::Answer answer) { answers_.push_back(answer); }

  // A list that its script leaves running is dismissed.
  using PopupScript = std::function<void(widgets::PopupList&)>;
  void ExpectPopup(PopupScript script) { popup_scripts_.push_back(std::move(script)); }

  void SetSystemFont(std::optional<widgets::Font> font) { system_font_ = std::move(font); }
  void SetRight(int32_t command, widgets::Right right) { rights_[command] = right; }

  // What the user has seen so far.
  const std::vector<widgets::Message>& GetMessages() const { return messages_; }
  std::vector<std::string> GetMessageTexts() const;
  const std::vector<std::string>& GetStatusTexts() const { return status_texts_; }
  const std::vector<uint32_t>& GetHelpIds() const { return help_ids_; }
  bool IsBusy() const { return busy_; }

  // The notification area.
  std::vector<std::string> GetIconTips() const;
  void ClickIcon(const std::string& tip);

 protected:
  widgets::Backend& GetReplacedBackend() const { return *previous_; }

  // Runs the next script, and sees to it that the dialog has ended afterwards.
  void Play(widgets::Dialog& dialog, DialogDriver& driver);

  void RunDialog(widgets::Dialog& dialog, const widgets::Element& layout) override;
  widgets::Answer ShowMessage(const widgets::Message& message) override;

 private:
  struct Icon;

  std::unique_ptr<widgets::PanelPeer> OpenFrame(widgets::Frame&) override;
  void RunPopup(widgets::PopupList& list) override;
  std::optional<widgets::Font> GetSystemFont() override { return system_font_; }
  void ShowBusy(bool busy) override { busy_ = busy; }
  void ShowStatusText(const std::string& text) override { status_texts_.push_back(text); }
  std::unique_ptr<widgets::IconPeer> ShowIcon(const widgets::Image& image, const std::string& tip,
                                              std::function<void()> on_click) override;

  std::deque<Script> scripts_;
  std::deque<widgets::Answer> answers_;
  std::deque<PopupScript> popup_scripts_;
  std::optional<widgets::Font> system_font_ = widgets::Font();
  std::map<int32_t, widgets::Right> rights_;
  std::vector<widgets::Message> messages_;
  std::vector<std::string> status_texts_;
  std::vector<uint32_t> help_ids_;
  std::vector<std::weak_ptr<Icon>> icons_;
  bool busy_ = false;
  widgets::Backend* previous_;
};

}  // namespace tq::test
