#include "paneshell/shell.h"

#include "paneshell/browser_form.h"
#include "paneshell/frame_wnd.h"
#include "paneshell/zone_manager.h"
#include "paneshell/zone_wnd.h"

using namespace tq::widgets;

C3PaneShell::C3PaneShell(const TQString& title, const TQString& second_text)
    : second_text_(second_text), title_(title) {}

C3PaneShell::~C3PaneShell() {
  SetFrame(nullptr);
  SetManager(nullptr);
}

void C3PaneShell::OnWindowAdded(C3PaneZoneWnd* window, const TQClassRecord* inner_view_class) {
  if (!frame_ || !window) return;
  frame_->CreateRightPane(C3PanePlace{window->GetValue()}, window->GetName(), {}, {}, window, inner_view_class);
}

void C3PaneShell::SetFrame(C3PaneFrameWnd* frame) {
  if (frame == frame_.get()) return;
  // Now, while a derived frame can still save its own layout.
  if (frame_ && frame_->IsOpen()) frame_->DestroyWindow();
  frame_.reset(frame);
}

void C3PaneShell::SetManager(C3PaneZoneManager* manager) {
  if (manager_) manager_->owner_ = nullptr;
  if (manager && manager->owner_) manager->owner_->manager_ = nullptr;
  manager_ = manager;
  if (manager_) manager_->owner_ = this;
}

bool C3PaneShell::Show(C3PaneBrowserForm* form, C3PaneShowMode mode) {
  if (!frame_ || !form) return false;
  if (mode == C3PaneShowMode::Modeless) return ShowModeless(*form);

  const bool beside_owner = mode == C3PaneShowMode::ModalBesideOwner || mode == C3PaneShowMode::AlsoModalBesideOwner;
  const int32_t result = frame_->RunModal(nullptr, !beside_owner);
  if (Frame* main = GetMainFrame()) main->Repaint();
  return result != C3PaneFrameWnd::kNoResult;
}

bool C3PaneShell::ShowModeless(const C3PaneBrowserForm& form) {
  if (!frame_->Create(title_, GetMainFrame())) return false;
  if (manager_) {
    for (C3PaneZoneWnd* window : manager_->GetWindows()) window->AddScrollBars();
  }
  TreeView* tree = form.GetTree();
  if (!tree || tree != frame_->GetBrowserTree()) return false;
  tree->SetDragHandler([this](const DragEvent& event) { return OnTreeDrag(event); });
  return true;
}

void C3PaneShell::ShowPane(C3PanePlace place, bool show) {
  if (frame_) frame_->ShowPane(place, show);
}

C3PaneObject C3PaneShell::GetCurrentObject() const {
  const TreeView* tree = frame_ ? frame_->GetBrowserTree() : nullptr;
  return tree ? tree->GetSelectedItem() : kPaneNoObject;
}

bool C3PaneShell::OnTreeDrag(const DragEvent& event) {
  if (!manager_) return false;
  const auto current = C3PaneZonePosition::OutsideObject(GetCurrentObject(), event.point);
  const bool starting = event.phase == DragPhase::Start;
  if (starting) manager_->SetSourcePosition(current);
  return manager_->HandleDrag(event, current) || starting;
}
