#include "paneshell/popup_list.h"

#include "paneshell/zone_wnd.h"

namespace {

constexpr C3PaneRect kInitialRect{0, 0, 100, 100};

}  // namespace

TQ_DEFINE_CLASS(PANESHELLListBox, TQFirst);

bool C3PanePopupSelector::Create(C3PaneZoneWnd* window) {
  if (!window || !window->IsOpen() || (list_ && list_->IsRunning())) return false;
  list_ = std::make_unique<PANESHELLListBox>(*window);
  Place(kInitialRect);
  return true;
}

void C3PanePopupSelector::Place(const C3PaneRect& rect) {
  if (list_) list_->SetRect(rect);
}

void C3PanePopupSelector::AddEntry(const TQString& text, bool selected) {
  if (list_) list_->Add(std::string(text.View()), selected);
}

void C3PanePopupSelector::Run() {
  if (!list_ || list_->IsRunning()) return;
  if (const std::optional<int32_t> picked = list_->Run()) result_ = *picked;
  list_.reset();
}

void C3PanePopupSelector::Close() {
  if (list_) list_->Close();
}
