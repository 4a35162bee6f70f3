/*
 * Runs a frame window that a splitter divides into a left pane and two right ones. The panes must
 * be defined while it is closed; Create then opens it at the restored or default placement, builds
 * the views, hands out the font and only then shows it. RunModal wraps this in a wait that lasts
 * until continue_modal_ is cleared. DestroyWindow saves the layout before closing, if there is a
 * configuration section.
 */
#include "paneshell/frame_wnd.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "cfgregistry/configuration.h"
#include "paneshell/browser_form.h"

using namespace tq::widgets;

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Rounds to the nearest when nothing is negative: 7/8 of 1001 is (7007 + 4) / 8 = 876. The product
// comes first, so it must fit in 32 bits.
int32_t GetShare(int32_t whole, int32_t numerator, int32_t denominator) {
  return (whole * numerator + denominator / 2) / denominator;
}

C3PaneFont Measure(const Font& font) {
  const Size alphabet = MeasureText(kAlphabet, font);
  return {font, GetShare(alphabet.width, 1, kAlphabet.size()), alphabet.height};
}

// A class counts as derived from itself; a null record as derived from nothing.
bool IsDerived(const TQClassRecord* record, const TQClassRecord& base) {
  while (record && record != &base) record = record->base;
  return record != nullptr;
}

Window* GetTopOwner(Window* window) {
  while (window && window->GetParent()) window = window->GetParent();
  return window;
}

// Disables a window while it lives, if that is a frame and is enabled.
class DisabledScope {
 public:
  explicit DisabledScope(Window* window) : frame_(dynamic_cast<Frame*>(window)) {
    // A frame that is already disabled is let go, so that End does not enable what another scope
    // or caller disabled.
    if (frame_ && !frame_->IsEnabled()) frame_ = nullptr;
    if (frame_) frame_->SetEnabled(false);
  }
  DisabledScope(const DisabledScope&) = delete;
  DisabledScope& operator=(const DisabledScope&) = delete;
  ~DisabledScope() { End(); }

  void End() {
    // The pointer is cleared first, so the destructor does nothing after an explicit End.
    if (frame_) std::exchange(frame_, nullptr)->SetEnabled(true);
  }

 private:
  Frame* frame_;
};

}  // namespace

TQ_DEFINE_CREATABLE_CLASS(C3PaneFrameWnd, TQFirst);

C3PaneFrameWnd::C3PaneFrameWnd(const char* section_name) {
  // Without a name the section stays null, and the layout is neither restored nor saved.
  if (section_name) section_ = TQPrfUser_GetRootSection().CreateSubSection(section_name);
}

C3PaneFrameWnd::~C3PaneFrameWnd() { C3PaneFrameWnd::DestroyWindow(); }

bool C3PaneFrameWnd::CreateLeftPane(const TQString& caption, C3PanePoint position, C3PaneSize size, TQFirst* content,
                                    const TQClassRecord* view_class) {
  if (!view_class) view_class = &C3PaneBrowserView::class_record;
  // Without a width the pane gets a quarter of the first screen, such as 480 of 1920.
  if (size.width <= 0) size.width = GetScreens().front().GetWidth() / 4;
  return IsDerived(view_class, C3PaneBrowserView::class_record) &&
         splitter_.DefinePane(C3PanePlace::Left, {caption, true, position, size, nullptr, view_class, content});
}

bool C3PaneFrameWnd::CreateRightPane(C3PanePlace place, const TQString& caption, C3PanePoint position, C3PaneSize size,
                                     TQFirst* content, const TQClassRecord* inner_view_class) {
  if (!inner_view_class) inner_view_class = &C3PaneObjectView::class_record;
  return place != C3PanePlace::Left && splitter_.DefinePane(place, {caption, true, position, size, inner_view_class,
                                                                    &C3PaneFormView::class_record, content});
}

bool C3PaneFrameWnd::Create(const TQString& title, Window* parent) {
  // A frame given itself as parent opens without one.
  if (IsOpen() || !Open(parent == this ? nullptr : parent, ChoosePlacement())) return false;
  if (!OnCreateClient() || !UpdateFont()) {
    Close();
    return false;
  }
  SetTitle(std::string(title.View()));
  SetVisible(true);
  return true;
}

Placement C3PaneFrameWnd::ChoosePlacement() {
  // Must run before initial_placement_ is read, since RestoreLayout fills that in, along with the
  // sizes and visibility from which the panes are then created.
  const bool centre = !section_.IsNull() && !RestoreLayout(section_);
  const Rect screen = GetScreens().front();
  Placement placement = initial_placement_;
  Rect& normal = placement.normal;
  if (normal == Rect())
    normal = screen.Resized({GetShare(screen.GetWidth(), 7, 8), GetShare(screen.GetHeight(), 2, 3)});
  if (centre) normal = normal.Moved(screen.GetCentre() - normal.GetCentre());
  return placement;
}

bool C3PaneFrameWnd::OnCreateClient() {
  // Comes first because the splitter yields pane windows only while it is open. All three panes
  // must have been defined, or creation fails.
  splitter_.Create(*this);
  return splitter_.CreateLeftView() && splitter_.CreateRightView(C3PanePlace::TopRight) &&
         splitter_.CreateRightView(C3PanePlace::BottomRight);
}

bool C3PaneFrameWnd::DestroyWindow() {
  if (!IsOpen()) return false;
  // Saved before closing, as SaveLayout fails on a closed frame.
  if (!section_.IsNull()) SaveLayout(section_);
  Close();
  return true;
}

int32_t C3PaneFrameWnd::RunModal(Window* parent, bool disable_owner) {
  if (IsOpen() || in_modal_loop_) return kNoResult;
  Window* owner = parent ? parent : GetMainFrame();
  if (owner == this) owner = nullptr;
  const DisabledScope disabled_top(disable_owner ? GetTopOwner(owner) : nullptr);
  // If the owner is itself the top window, this scope finds it disabled and leaves it to
  // disabled_top.
  DisabledScope disabled_owner(disable_owner ? owner : nullptr);

  modal_result_ = kNoResult;
  // Set before Create, so that an EndModal during creation still counts and the wait ends at once.
  continue_modal_ = true;
  if (Create("", owner)) {
    in_modal_loop_ = true;
    WaitUntil([this] { return !continue_modal_; });
    in_modal_loop_ = false;
    if (IsOpen()) SetVisible(false);
  } else {
    continue_modal_ = false;
  }
  // The owner takes over before the window goes; the top window only after it has gone.
  disabled_owner.End();
  // The window may already have been destroyed during the wait.
  if (IsOpen()) DestroyWindow();
  return modal_result_;
}

void C3PaneFrameWnd::EndModal(int32_t result) {
  continue_modal_ = false;
  modal_result_ = result;
}

void C3PaneFrameWnd::OnCloseRequest() {
  // Only ends the wait here; RunModal destroys the window itself once the owner is enabled.
  if (in_modal_loop_) return EndModal(kClosed);
  DestroyWindow();
}

bool C3PaneFrameWnd::OnCmdMsg(const Event& event) { return OnCommand(event) || OfferToApplication(event); }

bool C3PaneFrameWnd::Intercept(const Input& input) {
  return Accelerate(input) || (in_modal_loop_ && FilterMessage(input));
}

bool C3PaneFrameWnd::Accelerate(const Input& input) {
  const auto* key = std::get_if<KeyEvent>(&input.event);
  // Keys that the browser view needs for itself are left to it while it is the target.
  if (!key || (dynamic_cast<C3PaneBrowserView*>(input.target) && C3PaneBrowserView::KeepsKey(*key))) return false;
  const std::vector<C3PaneAccelerator>& accelerators = GetDefaultAccelerator();
  const auto found = std::ranges::find(accelerators, *key, &C3PaneAccelerator::key);
  if (found == accelerators.end()) return false;
  OnCmdMsg({.control = found->command});
  // The key is used up even if nothing handled the command.
  return true;
}

bool C3PaneFrameWnd::UpdateFont() {
  const std::optional<Font> system_font = GetSystemFont();
  if (!system_font) return false;
  const C3PaneFont font = Measure(*system_font);
  ForEachPanel([&](Panel& panel) {
    panel.SetFont(font.font);
    if (auto* window = dynamic_cast<C3PaneWnd*>(&panel)) window->OnFont(font);
  });
  splitter_.Layout();
  return true;
}

void C3PaneFrameWnd::SetPaneHelpContext(C3PanePlace place, uint32_t help_id) {
  if (C3PaneView* view = splitter_.GetPaneWindow(place)) view->SetHelpId(help_id);
}

TreeView* C3PaneFrameWnd::GetBrowserTree() const {
  // The cast holds because the splitter creates the left view only as a C3PaneBrowserView.
  const auto* view = static_cast<C3PaneBrowserView*>(splitter_.GetPaneWindow(C3PanePlace::Left));
  return view && view->GetForm() ? view->GetForm()->GetTree() : nullptr;
}

void C3PaneFrameWnd::MoveSplit(const C3PaneView& view, C3PaneSize change) {
  // The change is that of the given view's height: if the bottom pane is to grow by 10, the top
  // one grows by -10.
  splitter_.GrowTopRight(&view == splitter_.GetPaneWindow(C3PanePlace::TopRight) ? change.height : -change.height);
}
