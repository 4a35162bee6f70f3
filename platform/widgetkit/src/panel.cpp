/*
 * Implements the tree of panels that fills a frame. Containers and children point to each other
 * without owning each other, and while a frame is open its panels have peers that mirror them.
 * Setters store a value and then tell the peer, if there is one. Events climb from a panel through
 * its containers, while a point is traced down to the topmost panel.
 */
#include "widgetkit/panel.h"

#include <algorithm>
#include <utility>

#include "widgetkit/backend.h"

namespace tq::widgets {

Panel::Panel() : Window(nullptr) {}

Panel::~Panel() {
  // Gives up the peers and the place in the container; the children live on without a container.
  MoveInto(nullptr);
  for (Panel* child : children_) child->container_ = nullptr;
}

void Panel::MoveInto(Panel* container) {
  // Must come before the container changes, because the way to the old frame leads through it.
  DropPeers();
  if (container_) std::erase(container_->children_, this);
  container_ = container;
  if (!container_) return;
  container_->children_.push_back(this);
  // In a frame that is already open the peer is made at once; otherwise Mirror makes it when the
  // frame opens.
  if (container_->panel_peer_) Mirror(container_->panel_peer_->MakeChild(*this));
}

void Panel::ForEachPanel(const std::function<void(Panel&)>& visit) {
  visit(*this);
  // NOLINTNEXTLINE(modernize-loop-convert): a visitor may add and remove panels
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachPanel(visit);
}

Frame* Panel::GetFrame() const {
  // Only the outermost panel can be the frame; a tree that is in no frame gives null.
  return container_ ? container_->GetFrame() : dynamic_cast<Frame*>(const_cast<Panel*>(this));
}

bool Panel::IsOpen() const {
  const Frame* frame = GetFrame();
  return frame && frame->open_;
}

void Panel::SetRect(const Rect& rect) {
  const Size before = std::exchange(rect_, rect).GetSize();
  Show(PanelAspect::Geometry);
  // A mere move ends here. After a change of size the scroll position is limited anew before
  // OnResize runs.
  if (rect_.GetSize() == before) return;
  ScrollTo(scroll_);
  OnResize();
}

void Panel::SetVisible(bool visible) {
  if (std::exchange(visible_, visible) != visible) Show(PanelAspect::Visibility);
}

void Panel::SetFont(Font font) {
  font_ = std::move(font);
  Show(PanelAspect::Style);
}

void Panel::HidePointer() {
  if (panel_peer_) panel_peer_->HidePointer();
}

void Panel::SetFocusable(bool focusable) {
  focusable_ = focusable;
  Show(PanelAspect::Style);
}

void Panel::SetScrollable(bool scrollable) {
  scrollable_ = scrollable;
  ScrollTo(scroll_);
}

void Panel::SetExtent(Size extent, int32_t scroll_step) {
  extent_ = extent;
  scroll_step_ = scroll_step;
  ScrollTo(scroll_);
}

// The visible part in the coordinates of the content, without the room that the scroll bars take.
Rect Panel::GetView() const {
  return Rect::At(scroll_, {rect_.GetWidth() - bar_room_.width, rect_.GetHeight() - bar_room_.height});
}

// Scrolls no further than needed. With a view from 100 to 200, a part from 250 to 280 moves it to
// 180. A part larger than the view shows its left and top edges.
void Panel::Reveal(const Rect& part) {
  const Rect view = GetView();
  ScrollTo({std::min(part.left, std::max(view.left, part.right - view.GetWidth())),
            std::min(part.top, std::max(view.top, part.bottom - view.GetHeight()))});
}

void Panel::ScrollTo(Point origin) {
  const Size view = GetView().GetSize();
  // A panel that does not scroll has the extent of its view, which forces the origin to 0.
  const Size extent = scrollable_ ? extent_ : view;
  // An extent of 500 in a view of 200 allows 0 to 300; the outer maximum gives 0 when the content
  // is smaller than the view.
  scroll_ = {std::max(std::min(origin.x, extent.width - view.width), 0),
             std::max(std::min(origin.y, extent.height - view.height), 0)};
  Show(PanelAspect::Scrolling);
}

void Panel::Repaint(const Rect& part) {
  if (panel_peer_) panel_peer_->Repaint(part);
}

Rect Panel::GetControlRect(const Control& control) const {
  for (const PlacedControl& placed : placed_controls_) {
    if (placed.control.get() == &control) return placed.rect;
  }
  return {};
}

void Panel::PlaceControl(const Control& control, const Rect& rect) {
  for (PlacedControl& placed : placed_controls_) {
    if (placed.control.get() == &control) placed.rect = rect;
  }
  Show(PanelAspect::Geometry);
}

void Panel::OfferDrag(DragFormat format, const Rect& part) {
  Frame* frame = GetFrame();
  // Counts only while this panel holds the grab. The drag itself starts in StartOfferedDrag, once
  // the pointer has moved far enough.
  if (frame && frame->grab_.panel == this) frame->grab_.offer = {format, part};
}

// The frame may intercept the event first; then it climbs until a panel handles it.
void Panel::Deliver(const Event& event) {
  Frame* frame = GetFrame();
  if (!frame || !frame->TakesInput() || frame->Intercept({this, event})) return;
  for (Panel* panel = this; panel && !panel->OnEvent(event);) panel = panel->container_;
}

void Panel::Show(PanelAspect aspect) {
  if (panel_peer_) panel_peer_->Update(aspect);
}

void Panel::Mirror(std::unique_ptr<PanelPeer> peer) {
  panel_peer_ = std::move(peer);
  // The panel's own peer has to exist first, since it makes those of the children.
  for (Panel* child : children_) child->Mirror(panel_peer_->MakeChild(*child));
}

void Panel::DropPeers() {
  // Children go first, as their peers were made by this one.
  for (Panel* child : children_) child->DropPeers();
  if (Frame* frame = GetFrame()) frame->Forget(*this);
  panel_peer_.reset();
  // The room was reported for the peer's scroll bars, which are gone with it.
  bar_room_ = {};
}

Point Panel::GetOriginInFrame() const {
  // A panel at 10, 20 in a container at 100, 50 of the frame gives 110, 70; the frame itself adds
  // nothing.
  return container_ ? container_->GetOriginInFrame() + rect_.GetOrigin() : Point();
}

Panel& Panel::FindPanelAt(Point point) {
  const auto within = [&](const Panel* child) { return point - child->rect_.GetOrigin(); };
  // Searches backwards because later children lie on top. Hidden panels, and those transparent at
  // the point, let it through to what is below.
  const auto topmost = std::find_if(children_.rbegin(), children_.rend(), [&](const Panel* child) {
    return child->visible_ && child->rect_.Contains(point) && !child->IsTransparentAt(within(child));
  });
  // Goes on in the child's own coordinates: 110, 70 becomes 10, 20 in a child at 100, 50.
  return topmost == children_.rend() ? *this : (*topmost)->FindPanelAt(within(*topmost));
}

}  // namespace tq::widgets
