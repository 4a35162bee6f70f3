/*
 * Opens and closes frames and keeps the application's main frame and event handler. Open asks the
 * back end for a peer and mirrors the panels into it; Close just marks the frame as closed, and
 * its peers go at the next Open or on destruction. WaitUntil runs the event loop in between and
 * gives panels their idle time.
 */
#include "widgetkit/frame.h"

#include <utility>

#include "host_hook.h"
#include "idle_scope.h"
#include "os/event_loop.h"
#include "widgetkit/backend.h"

namespace tq::widgets {
namespace {

Frame* main_frame = nullptr;
HostHook<ApplicationHandler> application_handler;

}  // namespace

Frame::Frame() { SetVisible(false); }

Frame::~Frame() {
  if (main_frame == this) main_frame = nullptr;
  open_ = false;
  DropPeers();
}

bool Frame::Open(Window* owner, const Placement& placement) {
  if (open_) return false;
  // Clears away the peers that Close left behind.
  DropPeers();
  SetVisible(false);
  SetParent(owner);
  placement_ = placement;
  // The frame's own rectangle starts at 0, 0, since panels are placed relative to it; the position
  // on the screen stays in placement_.
  SetRect(Rect::At({}, placement.normal.GetSize()));

  std::unique_ptr<PanelPeer> peer = GetBackend().OpenFrame(*this);
  open_ = peer != nullptr;
  // A back end that gives no peer leaves the frame closed and without an owner.
  open_ ? Mirror(std::move(peer)) : SetParent(nullptr);
  return open_;
}

// The peers stay, because one of them may be in the middle of reporting the very click that led here.
void Frame::Close() {
  SetVisible(false);
  SetParent(nullptr);
  open_ = false;
  grab_ = {};
  drop_target_ = nullptr;
}

void Frame::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Show(PanelAspect::Style);
}

void Frame::WaitUntil(const std::function<bool()>& done) {
  const IdleScope idle;
  const auto is_over = [&] { return !open_ || done(); };
  os::RunEventLoopUntil([&] {
    if (!is_over()) NotifyIdle();
    // Asked again, because idle work may have closed the frame or met the condition.
    return is_over();
  });
}

void Frame::NotifyIdle() {
  ForEachPanel([](Panel& panel) { panel.OnIdle(); });
  if (auto* owner = dynamic_cast<Frame*>(GetParent())) owner->OnOwnedFrameIdle(*this);
}

// DropPeers calls this, so that neither a grab nor a drag keeps pointing to a panel that is
// leaving.
void Frame::Forget(const Panel& panel) {
  if (grab_.panel == &panel) grab_ = {};
  if (drop_target_ == &panel) drop_target_ = nullptr;
}

std::vector<Rect> GetScreens() { return GetBackend().GetScreens(); }

Frame* GetMainFrame() { return main_frame; }

void SetMainFrame(Frame* frame) { main_frame = frame; }

void SetApplicationHandler(ApplicationHandler handler) { application_handler.Set(std::move(handler)); }

bool OfferToApplication(const Event& event) {
  const ApplicationHandler handler = application_handler.Get();
  return handler && handler(event);
}

}  // namespace tq::widgets
