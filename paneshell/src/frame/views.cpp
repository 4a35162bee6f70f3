#include "paneshell/views.h"

#include <algorithm>

#include "frame/create_object.h"
#include "paneshell/browser_form.h"
#include "paneshell/frame_wnd.h"

using namespace tq::widgets;

namespace {

constexpr char kUnsetCaption[] = "<Caption goes here>";
constexpr int32_t kMargin = 5;
constexpr int32_t kInitialCaptionHeight = 13;

constexpr int32_t kBorderWidth = 1;
// To either side of an edge, since a scroll bar may cover the inner one.
constexpr int32_t kEdgeReach = 4;

}  // namespace

TQ_DEFINE_CLASS(C3PaneView, C3PaneWnd);
TQ_DEFINE_CREATABLE_CLASS(C3PaneBrowserView, C3PaneView);
TQ_DEFINE_CREATABLE_CLASS(C3PaneObjectView, C3PaneWnd);
TQ_DEFINE_CREATABLE_CLASS(C3PaneFormView, C3PaneView);

C3PaneView::C3PaneView() : caption_height_(kInitialCaptionHeight) { SetCaption(kUnsetCaption); }

void C3PaneView::OnFont(const C3PaneFont& font) {
  caption_height_ = font.height;
  OnResize();
}

void C3PaneView::OnResize() {
  const int32_t right = std::max(GetRect().GetWidth() - kMargin, kMargin);
  const Rect caption{kMargin, kMargin, right, kMargin + caption_height_};
  const int32_t top = caption.bottom + kMargin / 2;
  PlaceControl(caption_, caption);
  PlaceBody({kMargin, top, right, std::max(GetRect().GetHeight() - kMargin, top)});
}

C3PaneBrowserView::~C3PaneBrowserView() {
  if (form_) form_->Attach(nullptr);
}

bool C3PaneBrowserView::Create(TQFirst* content, const TQString& caption, const C3PaneRect& rect, Panel& parent) {
  if (form_) form_->Attach(nullptr);
  if (auto* form = dynamic_cast<C3PaneBrowserForm*>(content)) form->Attach(this);
  SetCaption(caption);
  SetRect(rect);
  MoveInto(&parent);
  return true;
}

bool C3PaneBrowserView::KeepsKey(const KeyEvent& event) { return event.key == Key::Return || event.key == Key::Escape; }

void C3PaneBrowserView::OnInitialUpdate() {
  if (form_) form_->ExchangeData();
}

bool C3PaneObjectView::Create(TQFirst* content, C3PaneEdges edges, Panel& parent) {
  edges_ = edges;
  MoveInto(&parent);
  if (auto* window = dynamic_cast<C3PaneWnd*>(content)) {
    window->SetScrollable(true);
    window->SetFocusable(true);
    window->MoveInto(this);
  }
  return true;
}

C3PaneWnd* C3PaneObjectView::GetContent() const {
  return GetChildren().empty() ? nullptr : dynamic_cast<C3PaneWnd*>(GetChildren().front());
}

C3PaneEdges C3PaneObjectView::HitEdge(C3PanePoint point) const {
  const Rect view = GetView();
  if (!view.Grown(kEdgeReach).Contains(point)) return {};
  // Of the last three, only the first that is marked counts.
  const Rect inside = view.Grown(-kEdgeReach);
  if (edges_.top) {
    if (point.y < inside.top) return {.top = true};
  } else if (edges_.right) {
    if (point.x >= inside.right) return {.right = true};
  } else if (edges_.bottom) {
    if (point.y >= inside.bottom) return {.bottom = true};
  }
  return {.left = edges_.left && point.x < inside.left};
}

void C3PaneObjectView::OnInitialUpdate() {
  OnResize();
  if (C3PaneWnd* content = GetContent()) content->OnInitialUpdate();
}

void C3PaneObjectView::OnPaint(C3PaneCanvas& canvas, const C3PaneRect&) { canvas.Outline(GetView(), Pen(), 0); }

void C3PaneObjectView::OnResize() {
  const Rect inside = GetView().Grown(-kBorderWidth);
  if (C3PaneWnd* content = GetContent()) content->SetRect(inside.IsEmpty() ? Rect() : inside);
}

bool C3PaneObjectView::OnKey(const KeyEvent& event) {
  C3PaneWnd* content = GetContent();
  if (!content) return false;
  if (event.key != Key::None) return content->OnCommand(event.key);
  if (static_cast<unsigned char>(event.character) < ' ') return false;
  content->HidePointer();
  return content->OnCharacter(event.character);
}

void C3PaneFormView::Create(const TQString& caption, Panel& parent) {
  SetCaption(caption);
  MoveInto(&parent);
}

bool C3PaneFormView::CreateInnerView(const TQClassRecord& view_class, TQFirst* content, C3PaneEdges edges) {
  inner_view_ = tq::CreateObject<C3PaneObjectView>(&view_class);
  if (inner_view_ && !inner_view_->Create(content, edges, *this)) inner_view_.reset();
  if (!inner_view_) return false;
  OnResize();
  inner_view_->OnInitialUpdate();
  return true;
}

void C3PaneFormView::PlaceBody(const C3PaneRect& rect) {
  if (inner_view_) inner_view_->SetRect(rect);
}

void C3PaneFormView::OnPointer(const PointerEvent& event) {
  if (sizing_) {
    FollowPointer(ToFrame(event.point));
    if (event.action == PointerAction::Release) sizing_.reset();
    return;
  }
  const C3PaneEdges edge =
      inner_view_ ? inner_view_->HitEdge(event.point - inner_view_->GetRect().GetOrigin()) : C3PaneEdges();
  if (edge == C3PaneEdges()) return SetCursor(Cursor::Arrow);
  SetCursor(edge.top || edge.bottom ? Cursor::SplitDown : Cursor::SplitAcross);
  if (event.action == PointerAction::Press) sizing_ = {edge, ToFrame(event.point), GetRect().GetSize()};
}

void C3PaneFormView::FollowPointer(C3PanePoint pointer) {
  const C3PaneEdges& edge = sizing_->edge;
  const Point way = pointer - sizing_->pointer;
  const Size wanted{sizing_->size.width + way.x * (edge.right - edge.left),
                    sizing_->size.height + way.y * (edge.bottom - edge.top)};
  if (auto* frame = dynamic_cast<C3PaneFrameWnd*>(GetFrame())) {
    frame->MoveSplit(*this, {wanted.width - GetRect().GetWidth(), wanted.height - GetRect().GetHeight()});
  }
}
