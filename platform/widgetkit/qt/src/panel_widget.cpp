/*
 * Shows a panel in a scroll area and reports input to it. The panel drives the widget through
 * Update, Repaint and StartDrag, while Qt's events go back through UserInput. Positions come in
 * three systems: the viewport's, the panel's, which adds the view's origin, and the frame's;
 * ToViewport and ToFrame convert between them. While updating_ is set, scrollContentsBy does not
 * report scrolling, so bars moved by UpdateScrolling are not taken for the user's doing.
 */
#include "panel_widget.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <array>
#include <utility>

#include "control_widgets.h"
#include "conversions.h"
#include "drag.h"
#include "painter_canvas.h"

namespace tq::widgets::qt {
namespace {

// In the order of Cursor.
constexpr std::array kCursors{Qt::ArrowCursor, Qt::SizeHorCursor, Qt::SplitHCursor, Qt::SplitVCursor};

constexpr std::pair<Qt::Key, Key> kKeys[] = {
    {Qt::Key_Return, Key::Return}, {Qt::Key_Enter, Key::Return},  {Qt::Key_Escape, Key::Escape},
    {Qt::Key_Left, Key::Left},     {Qt::Key_Up, Key::Up},         {Qt::Key_Right, Key::Right},
    {Qt::Key_Down, Key::Down},     {Qt::Key_Delete, Key::Delete}, {Qt::Key_F1, Key::Help},
};

// The table is searched first, because keys such as Return and Escape also carry a control
// character as text. Otherwise only text that converts to a single char makes an event; a bare
// modifier or longer text gives none.
std::optional<KeyEvent> ToKeyEvent(const QKeyEvent& event) {
  for (const auto& [qt_key, key] : kKeys) {
    if (event.key() == qt_key) return KeyEvent{.key = key};
  }
  const std::string text = FromQString(event.text()).value_or("");
  if (text.size() != 1) return std::nullopt;
  return KeyEvent{.character = text.front()};
}

void SetUpBar(QScrollBar& bar, int extent, int view, int step, int position) {
  // The range must precede the value, which Qt cuts to fit it. An extent of 500 in a view of 200
  // scrolls from 0 to 300; content that fits gives an empty range.
  bar.setRange(0, std::max(extent - view, 0));
  bar.setPageStep(view);
  bar.setSingleStep(step);
  bar.setValue(position);
}

}  // namespace

PanelWidget::PanelWidget(widgets::Panel& panel, QWidget* parent) : QAbstractScrollArea(parent), panel_(panel) {
  setFrameShape(NoFrame);
  setAcceptDrops(true);
  // Else the scroll bars and the controls would inherit whatever cursor a container last had.
  setCursor(Qt::ArrowCursor);
  viewport()->setAutoFillBackground(false);
  viewport()->setBackgroundRole(QPalette::Window);
  // Without tracking, Qt would report moves only while a button is held.
  viewport()->setMouseTracking(true);

  for (const widgets::Panel::PlacedControl& placed : panel.GetPlacedControls()) {
    Element element;
    element.elide = true;
    element.control = placed.control.get();
    // The viewport is each control's Qt parent, so these are plain pointers that own nothing.
    controls_.emplace_back(MakeControlWidget(element, viewport()))->setCursor(Qt::ArrowCursor);
  }
  // Visibility is left out: MakeChild applies it to a child, and a panel without a container is
  // shown by whoever made it.
  for (const PanelAspect aspect : {PanelAspect::Style, PanelAspect::Geometry, PanelAspect::Scrolling}) {
    PanelWidget::Update(aspect);
  }
}

std::unique_ptr<PanelPeer> PanelWidget::MakeChild(widgets::Panel& child) {
  auto widget = std::make_unique<PanelWidget>(child, viewport());
  widget->Update(PanelAspect::Visibility);
  return widget;
}

void PanelWidget::Update(PanelAspect aspect) {
  if (aspect == PanelAspect::Geometry) UpdateGeometry();
  if (aspect == PanelAspect::Visibility) setVisible(panel_.IsVisible());
  if (aspect == PanelAspect::Scrolling) UpdateScrolling();
  if (aspect == PanelAspect::Style) {
    setFont(ToQt(panel_.GetFont()));
    setFocusPolicy(panel_.IsFocusable() ? Qt::StrongFocus : Qt::NoFocus);
  }
}

void PanelWidget::UpdateGeometry() {
  if (panel_.GetContainer()) setGeometry(ToQt(panel_.GetRect()));
  // Pairs widgets and placed controls by position, so the panel must keep the number and order it
  // had at construction.
  for (size_t i = 0; i < controls_.size(); ++i) controls_[i]->setGeometry(ToQt(panel_.GetPlacedControls()[i].rect));
}

void PanelWidget::UpdateScrolling() {
  const QScopedValueRollback updating(updating_, true);
  const Rect view = panel_.GetView();
  // A panel that does not scroll takes its view as its extent, which leaves both bars with an
  // empty range.
  const Size extent = panel_.IsScrollable() ? panel_.GetExtent() : view.GetSize();
  SetUpBar(*horizontalScrollBar(), extent.width, view.GetWidth(), panel_.GetScrollStep(), view.left);
  SetUpBar(*verticalScrollBar(), extent.height, view.GetHeight(), panel_.GetScrollStep(), view.top);
}

void PanelWidget::Repaint(const Rect& part) { viewport()->update(ToViewport(part)); }

void PanelWidget::StartDrag(DragFormat format, const Rect& part) { RunDrag(*viewport(), format, ToViewport(part)); }

// With the view's origin at (0, 100), a part at height 130 lies at 30 in the viewport.
QRect PanelWidget::ToViewport(const Rect& part) const {
  return ToQt(part).translated(-ToQt(panel_.GetView().GetOrigin()));
}

Point PanelWidget::ToFrame(Point in_viewport) const {
  return panel_.ToFrame(in_viewport + panel_.GetView().GetOrigin());
}

void PanelWidget::ReportScrolling() {
  // The last argument is what the viewport lacks of the whole widget: 300 wide with a viewport of
  // 285 gives 15, the room taken by a scroll bar.
  UserInput::Scroll(panel_, {horizontalScrollBar()->value(), verticalScrollBar()->value()},
                    FromQt(size() - viewport()->size()));
}

void PanelWidget::ReportPointer(PointerAction action, const QMouseEvent& event) {
  const PointerEvent reported{action, ToFrame(FromQt(event.position().toPoint())), FromQt(event.modifiers())};
  // Qt leaves a button out of buttons() in the event of its own release, so the flag is false when
  // the left button goes up. The answer is the cursor to show at that point.
  const Cursor shape = UserInput::UsePointer(*panel_.GetFrame(), reported, event.buttons().testFlag(Qt::LeftButton));
  viewport()->setCursor(kCursors.at(static_cast<size_t>(shape)));
}

void PanelWidget::ReportDrag(DragPhase phase, QDropEvent& event) {
  // Kept for dragLeaveEvent, since Qt gives no position when a drag leaves.
  last_drag_ = ToDragEvent(phase, event);
  last_drag_.point = ToFrame(last_drag_.point);
  AnswerDrag(event, UserInput::Drag(*panel_.GetFrame(), last_drag_));
}

void PanelWidget::paintEvent(QPaintEvent* event) {
  const Point origin = panel_.GetView().GetOrigin();
  PainterCanvas canvas(*viewport(), origin);
  // Qt gives the exposed part in viewport coordinates. It is moved by the same origin as the
  // canvas, so both agree with the panel's coordinates.
  UserInput::Uncover(panel_, canvas, FromQt(event->rect()).Moved(origin));
}

// The viewport's, which also changes as scroll bars come and go. A frame's size is the window's to decide.
void PanelWidget::resizeEvent(QResizeEvent*) {
  // Here the size flows from widget to panel; with a container it flows the other way, in
  // UpdateGeometry.
  if (!panel_.GetContainer()) panel_.SetRect(FromQt(rect()));
  ReportScrolling();
}

void PanelWidget::scrollContentsBy(int, int) {
  if (!updating_) ReportScrolling();
  viewport()->update();
}

void PanelWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) ReportPointer(PointerAction::Press, *event);
  if (event->button() == Qt::RightButton) ReportPointer(PointerAction::ContextPress, *event);
}

void PanelWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt sends a double click in place of the second press, so the press is reported first. The
  // panel gets Press, Release, Press, DoubleClick, Release.
  mousePressEvent(event);
  if (event->button() == Qt::LeftButton) ReportPointer(PointerAction::DoubleClick, *event);
}

void PanelWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) ReportPointer(PointerAction::Release, *event);
  if (event->button() == Qt::RightButton) ReportPointer(PointerAction::ContextRelease, *event);
}

void PanelWidget::keyPressEvent(QKeyEvent* event) {
  const std::optional<KeyEvent> key = ToKeyEvent(*event);
  // A key with no KeyEvent goes on to Qt's own handling.
  key ? UserInput::PressKey(panel_, *key) : QAbstractScrollArea::keyPressEvent(event);
}

void PanelWidget::dragLeaveEvent(QDragLeaveEvent*) {
  // Repeats the last reported drag with only its phase changed, so the point is the last one
  // known, already in the frame's coordinates.
  last_drag_.phase = DragPhase::Leave;
  UserInput::Drag(*panel_.GetFrame(), last_drag_);
}

}  // namespace tq::widgets::qt
