/*
 * Runs a modal dialog from a template file. RunModal loads and parses the template, pairs its
 * elements with the window's controls, lets OnOpen prepare, and hands the layout to the back end
 * until End supplies a result. Events come back through Deliver, where the dialog's own handler
 * goes before the standard buttons.
 */
#include "widgetkit/dialog.h"

#include <iostream>
#include <memory>
#include <set>

#include "idle_scope.h"
#include "os/file_system.h"
#include "widgetkit/backend.h"
#include "widgetkit/help.h"
#include "widgetkit/resource.h"

namespace tq::widgets {
namespace {

std::unique_ptr<Control> MakeControl(ControlKind kind, Window& window, ControlId id) {
  switch (kind) {
    case ControlKind::Label:
      return std::make_unique<Label>(window, id);
    case ControlKind::Button:
      return std::make_unique<Button>(window, id);
    case ControlKind::CheckBox:
      return std::make_unique<CheckBox>(window, id);
    case ControlKind::RadioButton:
      return std::make_unique<RadioButton>(window, id);
    case ControlKind::TextField:
      return std::make_unique<TextField>(window, id);
    case ControlKind::TextBox:
      return std::make_unique<TextBox>(window, id);
    case ControlKind::DropDown:
      return std::make_unique<DropDown>(window, id);
    case ControlKind::Picture:
      return std::make_unique<Picture>(window, id);
    case ControlKind::ScrollBar:
      return std::make_unique<ScrollBar>(window, id);
    case ControlKind::ListView:
      return std::make_unique<ListView>(window, id);
    case ControlKind::TableView:
      return std::make_unique<TableView>(window, id);
    case ControlKind::TreeView:
      return std::make_unique<TreeView>(window, id);
  }
  return nullptr;
}

// Pairs the elements of a template with a window's controls, and makes those that the window has not declared.
class Binding {
 public:
  Binding(Window& window, Element& layout) : window_(window) { Bind(layout); }

  bool Covers(const Control* control) const { return bound_.contains(control); }

 private:
  // Goes through the whole tree, children first; a layout element has no control of its own, so it
  // ends at the kind test.
  void Bind(Element& element) {
    for (Element& child : element.children) Bind(child);
    const auto* kind = std::get_if<ControlKind>(&element.kind);
    if (!kind) return;

    Control* control = window_.FindControl(element.id);
    // A declared control is preferred. One made here belongs to the binding and adds itself to the
    // window's list as it is built.
    if (!control) control = undeclared_.emplace_back(MakeControl(*kind, window_, element.id)).get();
    // A control of another kind stays unbound, which RunModal then reports.
    if (control->GetKind() != *kind) return;
    // Text that the program has already set wins over the template's.
    if (control->GetText().empty()) control->SetText(element.text);
    element.control = control;
    bound_.insert(control);
  }

  Window& window_;
  // Destroying these takes them off the window's list again, so the window must outlive the
  // binding.
  std::vector<std::unique_ptr<Control>> undeclared_;
  std::set<const Control*> bound_;
};

// A faulty template is a fault of the installation, and the dialog's caller has no way to tell the user about it.
void ReportFault(const std::string& path, const std::string& fault) { std::cerr << path << ':' << fault << '\n'; }

std::optional<DialogTemplate> LoadTemplate(const std::string& path) {
  const os::Outcome<std::string> source = os::ReadWholeFile(path);
  if (source.error) {
    ReportFault(path, ' ' + source.error.message());
    return std::nullopt;
  }
  // The parser's message starts with the line number, so the report reads as path, line and fault.
  std::string error;
  std::optional<DialogTemplate> loaded = ParseDialogTemplate(source.value, error);
  if (!loaded) ReportFault(path, error);
  return loaded;
}

}  // namespace

Dialog::Dialog(std::string template_name, Window* parent) : Window(parent), template_name_(std::move(template_name)) {}

DialogResult Dialog::RunModal() {
  // A handler cannot start the same dialog again while it is open.
  if (open_) return DialogResult::Failed;
  const std::string path = FindResource(template_name_);
  std::optional<DialogTemplate> loaded = LoadTemplate(path);
  if (!loaded) return DialogResult::Failed;

  // Must live until the dialog is over, since it owns controls that the layout points to.
  const Binding binding(*this, loaded->root);
  // A declared control without a matching element could not be shown, so the dialog fails before
  // it opens.
  for (const Control* control : GetControls()) {
    if (binding.Covers(control)) continue;
    ReportFault(path, " control " + std::to_string(control->GetId()) + " is missing or of another kind");
    return DialogResult::Failed;
  }
  if (GetTitle().empty()) SetTitle(loaded->root.text);
  help_text_ = std::move(loaded->help);

  open_ = true;
  // Drops the result of an earlier run.
  result_.reset();
  if (!OnOpen()) End(DialogResult::Failed);
  // OnOpen may itself have ended the dialog, and then the back end is not asked to run it.
  if (IsRunning()) {
    // The user is being waited for here, so busy feedback is suspended until the back end returns.
    const IdleScope idle;
    GetBackend().RunDialog(*this, loaded->root);
  }
  open_ = false;
  // A dialog that stops without a result counts as cancelled.
  return result_.value_or(DialogResult::Cancel);
}

void Dialog::End(DialogResult result) {
  if (!IsRunning()) return;
  // Stored before the peer closes, so that the result is there when the back end returns.
  result_ = result;
  if (WindowPeer* peer = GetPeer()) peer->Close();
}

void Dialog::FitHeight() {
  if (WindowPeer* peer = GetPeer()) peer->FitHeight();
}

void Dialog::Deliver(const Event& event) {
  // A handler that returns true keeps the standard buttons from acting, for example to hold the
  // dialog open on wrong input.
  if (!IsRunning() || OnEvent(event)) return;
  if (event.IsClickOn(kOkButton)) End(DialogResult::Ok);
  if (event.IsClickOn(kCancelButton)) End(DialogResult::Cancel);
  if (event.IsClickOn(kHelpButton)) ShowHelp(help_id_, help_text_, this);
}

}  // namespace tq::widgets
