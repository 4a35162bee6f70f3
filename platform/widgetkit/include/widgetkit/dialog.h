#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "os/export.h"
#include "widgetkit/event.h"
#include "widgetkit/window.h"

namespace tq::widgets {

enum class DialogResult : int32_t { Failed = 0, Ok = 1, Cancel = 2 };

// A modal dialog. Its layout comes from a template (docs/dialogs.md); the controls that it wants to reach are members:
//
//   class NameDialog : public Dialog {
//    public:
//     explicit NameDialog(Window* parent) : Dialog("demo/name.dialog", parent) {}
//     const std::string& GetName() const { return name_.GetText(); }
//
//    private:
//     bool OnEvent(const Event& event) override {
//       if (!event.Is(kNameField, EventCode::TextChanged)) return false;
//       ok_.SetEnabled(!GetName().empty());
//       return true;
//     }
//
//     TextField name_{*this, kNameField};
//     Button ok_{*this, kOkButton};
//   };
class TQ_EXPORT Dialog : public Window {
 public:
  // The template is named as FindResource takes it.
  explicit Dialog(std::string template_name, Window* parent = nullptr);

  // Shows the dialog until it ends. Where nobody can be asked, it opens unseen and is cancelled at once.
  //
  // Failed when OnOpen says so, when the template cannot be read, or when it lacks one of the dialog's controls; what
  // is wrong with a template is written to the standard error stream.
  DialogResult RunModal();

  // The first result holds.
  void End(DialogResult result);
  bool IsRunning() const { return open_ && !result_; }

  // The topic of the Help button and of F1.
  void SetHelpId(uint32_t help_id) { help_id_ = help_id; }

  // What the window system knows the dialog by, whatever its title says; set it before the dialog runs.
  const std::string& GetName() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Gives the dialog the height that its visible controls need. Its place and width stay.
  void FitHeight();

 protected:
  // Called on each run, before the dialog is seen: the place to fill it. False gives up.
  virtual bool OnOpen() { return true; }

  // Answers whether the event was dealt with. If not, OK and Cancel end the dialog and Help shows its help. Enter is a
  // click on OK; Escape and closing the window are a click on Cancel, even in a dialog without that button.
  virtual bool OnEvent(const Event&) { return false; }

 private:
  friend class UserInput;

  void Deliver(const Event& event) final;

  std::string template_name_;
  std::string name_;
  uint32_t help_id_ = 0;
  std::string help_text_;
  bool open_ = false;
  std::optional<DialogResult> result_;
};

}  // namespace tq::widgets
