/*
 * Divides the frame's view into a left pane, a movable bar and a container with two stacked right
 * panes, with an optional status bar below them. Panes are defined while the splitter is closed;
 * Create discards old views, and the CreateLeftView and CreateRightView calls make new ones. From
 * then on left_width_ and top_right_height_ hold the division, and Layout turns them into
 * rectangles. Dragging the bar moves only the tracker; the panes follow on release.
 */
#include "paneshell/splitter_wnd.h"

#include <algorithm>
#include <utility>

#include "frame/create_object.h"

using namespace tq::widgets;

namespace {

// The status bar reaches this far into the margin of the pane above it.
constexpr int32_t kStatusBarOverlap = 3;
// Of the mark that shows where the bar is.
constexpr int32_t kGripHeight = 32;
// Keeps the edge by which a right pane is resized within reach.
constexpr int32_t kMinRightPaneHeight = 40;

// Meaningful for right places only; for Left it gives TopRight, which callers must not use.
C3PanePlace GetOtherRightPlace(C3PanePlace place) {
  return place == C3PanePlace::TopRight ? C3PanePlace::BottomRight : C3PanePlace::TopRight;
}

// Of a right pane's edges, the one that faces the other right pane.
bool& GetFacingEdge(C3PaneEdges& edges, C3PanePlace place) {
  return place == C3PanePlace::TopRight ? edges.bottom : edges.top;
}

// Raises the right and bottom edges where a part has no room left: {300, 0, 250, 100} becomes
// {300, 0, 300, 100}.
Rect AtLeastEmpty(const Rect& rect) {
  return {rect.left, rect.top, std::max(rect.left, rect.right), std::max(rect.top, rect.bottom)};
}

}  // namespace

C3PaneSplitterWnd::C3PaneSplitterWnd() {
  right_container_.MoveInto(this);
  status_bar_.SetVisible(false);
  status_bar_.MoveInto(this);
}

C3PaneSplitterWnd::Pane* C3PaneSplitterWnd::FindPane(C3PanePlace place) const {
  const auto index = static_cast<size_t>(place);
  return index < panes_.size() ? panes_[index].get() : nullptr;
}

bool C3PaneSplitterWnd::DefinePane(C3PanePlace place, C3PaneInfo info) {
  const auto index = static_cast<size_t>(place);
  // Refused while open, since replacing a pane would destroy its view. While closed, a second
  // definition replaces the first.
  if (index >= panes_.size() || IsOpen()) return false;
  panes_[index] = std::make_unique<Pane>(Pane{std::move(info), nullptr});
  return true;
}

C3PaneInfo* C3PaneSplitterWnd::GetPaneInfo(C3PanePlace place) {
  Pane* pane = FindPane(place);
  return pane ? &pane->info : nullptr;
}

C3PaneView* C3PaneSplitterWnd::GetPaneWindow(C3PanePlace place) const {
  const Pane* pane = FindPane(place);
  // Views can outlast the opening they were made for, so they are withheld while the splitter is
  // closed.
  return pane && IsOpen() ? pane->view.get() : nullptr;
}

bool C3PaneSplitterWnd::IsPaneVisible(C3PanePlace place) const {
  const Pane* pane = FindPane(place);
  return pane && pane->info.visible;
}

void C3PaneSplitterWnd::Create(Panel& frame) {
  for (const auto& pane : panes_) {
    // Only the views go; the definitions stay, so the same panes can be created again.
    if (pane) pane->view.reset();
  }
  grab_offset_.reset();
  tracker_.MoveInto(nullptr);
  SetRect(frame.GetView());
  MoveInto(&frame);
}

template <class View>
View* C3PaneSplitterWnd::MakeView(C3PanePlace place) {
  Pane* pane = FindPane(place);
  if (!pane) return nullptr;
  // Null if the class is not a View, which is what makes the cast below sound.
  pane->view = tq::CreateObject<View>(pane->info.view_class);
  if (pane->view) pane->view->SetVisible(pane->info.visible);
  return static_cast<View*>(pane->view.get());
}

bool C3PaneSplitterWnd::CreateLeftView() {
  auto* view = MakeView<C3PaneBrowserView>(C3PanePlace::Left);
  const C3PaneInfo* info = GetPaneInfo(C3PanePlace::Left);
  if (!view || !view->Create(info->content, info->caption, Rect::At({}, info->size), *this)) return false;
  // A hidden pane counts as 0 wide, which puts the bar at the left edge.
  left_width_ = info->visible ? info->size.width : 0;
  view->OnInitialUpdate();
  return true;
}

bool C3PaneSplitterWnd::CreateRightView(C3PanePlace place) {
  auto* view = place == C3PanePlace::Left ? nullptr : MakeView<C3PaneFormView>(place);
  if (!view) return false;
  const C3PaneInfo& info = *GetPaneInfo(place);
  if (place == C3PanePlace::TopRight) top_right_height_ = info.size.height;
  C3PaneEdges edges;
  // The edge facing the other right pane is on only while that pane is visible; ShowPane keeps it
  // so.
  GetFacingEdge(edges, place) = IsPaneVisible(GetOtherRightPlace(place));

  view->Create(info.caption, right_container_);
  if (!info.inner_view_class || !view->CreateInnerView(*info.inner_view_class, info.content, edges)) {
    // Without its view the place yields null, so Layout refuses to run.
    FindPane(place)->view.reset();
    return false;
  }
  view->SetRect(Rect::At({}, info.size));
  view->OnInitialUpdate();
  return true;
}

void C3PaneSplitterWnd::ShowPane(C3PanePlace place, bool show, bool lay_out) {
  C3PaneInfo* info = GetPaneInfo(place);
  // Hiding a hidden pane goes on, but changes nothing that matters; showing a visible one must not
  // reset left_width_.
  if (!info || (info->visible && show)) return;
  info->visible = show;
  C3PaneView* view = GetPaneWindow(place);
  if (view) view->SetVisible(show);

  const C3PanePlace other = GetOtherRightPlace(place);
  if (place == C3PanePlace::Left) {
    // The view keeps its rectangle while hidden, so a pane that was 300 wide comes back with 300.
    left_width_ = show && view ? view->GetRect().GetWidth() : 0;
  } else if (auto* form = static_cast<C3PaneFormView*>(GetPaneWindow(other))) {
    GetFacingEdge(form->GetInnerView()->GetEdges(), other) = show;
  }
  if (lay_out) Layout();
}

void C3PaneSplitterWnd::ShowStatusBar(bool show, bool lay_out) {
  if (status_bar_.IsVisible() && show) return;
  status_bar_.SetVisible(show);
  if (lay_out) Layout();
}

// Does nothing and returns false until every place has its view, so the steps below can use the
// views unchecked.
bool C3PaneSplitterWnd::Layout(LeftWidth left_width, bool right_side_only) {
  if (!std::ranges::all_of(kPlaces, [this](C3PanePlace place) { return GetPaneWindow(place) != nullptr; }))
    return false;
  if (!right_side_only) LayOutSides(left_width);
  LayOutRightSide();
  return true;
}

void C3PaneSplitterWnd::LayOutSides(LeftWidth left_width) {
  Rect rest = GetView();
  if (IsPaneVisible(C3PanePlace::Left)) {
    C3PaneView& left = *GetPaneWindow(C3PanePlace::Left);
    // Stored applies left_width_ to the pane; Current takes the width that the pane has now.
    rest.left = left_width == LeftWidth::Stored ? left_width_ : left.GetRect().GetWidth();
    left.SetRect(left.GetRect().Resized({rest.left, rest.bottom}));
  }
  // Written back so that the bar's place agrees with the pane, and is 0 when the pane is hidden.
  left_width_ = rest.left;
  rest.left += kBarWidth;
  if (status_bar_.IsVisible()) {
    const int32_t top = rest.bottom - status_bar_.GetHeight();
    status_bar_.SetRect(AtLeastEmpty({rest.left, top, rest.right, rest.bottom}));
    // With a bottom of 600 and a status bar 20 high, the bar starts at 580 and the container ends
    // at 583.
    rest.bottom = top + kStatusBarOverlap;
  }
  right_container_.SetRect(AtLeastEmpty(rest));
  Repaint();
}

// The top pane keeps its height when the bottom one is hidden.
void C3PaneSplitterWnd::LayOutRightSide() {
  Rect rest = right_container_.GetView();
  // A height of 0 means none was chosen yet: a container 601 high gives 300, which is then kept.
  if (top_right_height_ == 0) top_right_height_ = rest.GetHeight() / 2;
  if (IsPaneVisible(C3PanePlace::TopRight)) {
    GetPaneWindow(C3PanePlace::TopRight)->SetRect({0, 0, rest.right, top_right_height_});
    rest.top = top_right_height_;
  }
  if (IsPaneVisible(C3PanePlace::BottomRight)) GetPaneWindow(C3PanePlace::BottomRight)->SetRect(AtLeastEmpty(rest));
}

void C3PaneSplitterWnd::GrowTopRight(int32_t by) {
  const int32_t most = right_container_.GetRect().GetHeight() - kMinRightPaneHeight;
  // The minimum is applied last, since in a container under 80 high the upper limit falls below
  // it: at 70 the limit is 30, yet the result is 40. std::clamp does not allow such crossed
  // limits.
  top_right_height_ = std::max(std::min(top_right_height_ + by, most), kMinRightPaneHeight);
  Layout(LeftWidth::Current, true);
}

void C3PaneSplitterWnd::OnPaint(C3PaneCanvas& canvas, const C3PaneRect&) {
  const Rect bar = GetBarRect();
  canvas.Fill(Rect::At({bar.left, (bar.bottom - kGripHeight) / 2}, {kBarWidth, kGripHeight}), ThemeColor::FaintText, 1);
}

void C3PaneSplitterWnd::OnPointer(const PointerEvent& event) {
  const int32_t x = event.point.x;
  if (event.action == PointerAction::Press) {
    // Remembers where the bar was gripped: pressed at 203 with a left width of 200, the offset is
    // 3, and a move to 303 shows the tracker at 300.
    grab_offset_ = x - left_width_;
    tracker_.SetRect(GetBarRect());
    tracker_.MoveInto(this);
  } else if (IsTracking() && event.action == PointerAction::Move) {
    // With max outermost, the tracker stays at 0 when the window is narrower than the bar.
    tracker_.SetRect(GetBarRectAt(std::max(std::min(x - *grab_offset_, GetRect().GetWidth() - kBarWidth), 0)));
  } else if (IsTracking() && event.action == PointerAction::Release) {
    grab_offset_.reset();
    tracker_.MoveInto(nullptr);
    // The pointer's own place, not that of the bar that followed it.
    DropBar(std::clamp(x, 0, GetRect().GetWidth()));
  }
  SetCursor(IsTracking() || GetBarRect().Contains(event.point) ? Cursor::SplitAcross : Cursor::Arrow);
}

void C3PaneSplitterWnd::DropBar(int32_t x) {
  if (x == left_width_) return;
  // Dropping the bar at 0 hides the left pane, and anywhere else shows it. ShowPane sets
  // left_width_ itself, so the new width is stored after it and the layout left until then.
  ShowPane(C3PanePlace::Left, x > 0, false);
  left_width_ = x;
  Layout(LeftWidth::Stored);
}

void C3PaneSplitterWnd::Tracker::OnPaint(C3PaneCanvas& canvas, const C3PaneRect& clip) {
  canvas.Fill(clip, ThemeColor::Accent, 0);
}
