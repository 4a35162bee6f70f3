/*
 * Works the pointer in a frame, and carries on a drag once one has begun. A panel that starts a
 * drag while handling the pointer reaches ScriptedPanel::StartDrag, which leaves the format in
 * started_drag for Move to collect. From then on dragged_ is set, and the frame gets drag phases
 * in place of pointer actions until the drop or the cancel.
 */
#include "support/frame_driver.h"

#include <utility>

namespace tq::test {

using namespace widgets;

namespace {

std::optional<DragFormat> started_drag;

}  // namespace

void ScriptedPanel::StartDrag(DragFormat format, const Rect&) { started_drag = format; }

Cursor FrameDriver::Move(const Panel& panel, Point point) {
  point_ = panel.ToFrame(point);
  Cursor cursor = Cursor::Arrow;
  if (!dragged_) {
    cursor = UserInput::UsePointer(frame_, {PointerAction::Move, point_}, held_);
    // The exchange empties started_drag, so that one start is not taken for a second drag later.
    dragged_ = std::exchange(started_drag, std::nullopt);
  }
  if (dragged_) UserInput::Drag(frame_, {DragPhase::Over, point_, *dragged_});
  return cursor;
}

void FrameDriver::Press(const Panel& panel, Point point) {
  // Brings the pointer to the point with the button still up, before the press itself.
  Move(panel, point);
  held_ = true;
  UserInput::UsePointer(frame_, {PointerAction::Press, point_}, held_);
}

void FrameDriver::Release() {
  held_ = false;
  if (!dragged_) {
    UserInput::UsePointer(frame_, {PointerAction::Release, point_}, held_);
  } else if (UserInput::Drag(frame_, {DragPhase::Over, point_, *dragged_})) {
    UserInput::Drag(frame_, {DragPhase::Drop, point_, *std::exchange(dragged_, std::nullopt)});
  } else {
    CancelDrag();
  }
}

void FrameDriver::Click(const Panel& panel, Point point) {
  Press(panel, point);
  Release();
}

void FrameDriver::Drag(const Panel& source, Point from, const Panel& target, Point to) {
  Press(source, from);
  Move(target, to);
  Release();
}

void FrameDriver::PickUp(ItemView& view, Item item) {
  UserInput::Select(view, {item});
  // If the view declines to start, dragged_ stays as it was and Move goes on as a plain pointer.
  if (UserInput::Drag(view, {.phase = DragPhase::Start, .format = kItemFormat})) dragged_ = kItemFormat;
}

void FrameDriver::BringForeignData() { dragged_ = kForeignFormat; }

void FrameDriver::CancelDrag() {
  held_ = false;
  // Needs a drag under way: with dragged_ empty, value() throws.
  UserInput::Drag(frame_, {DragPhase::Leave, point_, std::exchange(dragged_, std::nullopt).value()});
}

}  // namespace tq::test
