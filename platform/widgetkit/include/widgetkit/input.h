#pragma once

#include <cstdint>

#include "widgetkit/event.h"
#include "widgetkit/geometry.h"

// What the user does with the pointer and the keyboard.
namespace tq::widgets {

struct Modifiers {
  bool shift = false;
  bool control = false;
};

enum class PointerAction {
  Move,
  Press,  // of the main button, like the next two
  Release,
  DoubleClick,  // follows the second press
  ContextPress,
  ContextRelease,
};

struct PointerEvent {
  PointerAction action = PointerAction::Move;
  Point point{};
  Modifiers modifiers{};
};

enum class Cursor { Arrow, SizeAcross, SplitAcross, SplitDown };

// Either a named key or a character. Control and a letter give the characters 1 to 26.
struct KeyEvent {
  Key key = Key::None;
  char character = '\0';

  bool operator==(const KeyEvent&) const = default;
};

// Says what is being dragged. The thing itself stays with its source, which is in this process.
using DragFormat = uint32_t;

inline constexpr DragFormat kForeignFormat = 0;  // anything from another process
inline constexpr DragFormat kItemFormat = 1;     // the selection of an item view

// Only the source hears of the start. A target is entered, and then left or dropped on.
enum class DragPhase { Start, Enter, Over, Leave, Drop };

struct DragEvent {
  DragPhase phase = DragPhase::Over;
  Point point{};
  DragFormat format = kForeignFormat;
  Modifiers modifiers{};
};

}  // namespace tq::widgets
