#pragma once

#include <cstdint>

#include "widgetkit/canvas.h"
#include "widgetkit/event.h"
#include "widgetkit/geometry.h"

// Everything in this library belongs to the thread that runs the event loop. docs/three_pane_window.md shows how the
// classes fit together.

using C3PanePoint = tq::widgets::Point;
using C3PaneSize = tq::widgets::Size;
using C3PaneRect = tq::widgets::Rect;
using C3PaneColor = tq::widgets::Color;
using C3PaneCanvas = tq::widgets::Canvas;

// A key that has a name is its own command.
using C3PaneCommand = tq::widgets::Key;

// Whatever a block stands for. It means something to the host alone.
using C3PaneObject = intptr_t;

inline constexpr C3PaneObject kPaneNoObject = -1;
// For an index or a number: none. Where a block is put, it means the end.
inline constexpr int32_t kPaneNone = -1;

// A block has seven slots, numbered from 0. The two numbers after them name its other parts.
inline constexpr int32_t kPaneSlotCount = 7;
inline constexpr int32_t kPaneContentSlot = 7;
inline constexpr int32_t kPaneWholeBlock = 8;

constexpr bool C3PaneIsSlot(int32_t slot) { return slot >= 0 && slot < kPaneSlotCount; }

// The three panes.
enum class C3PanePlace : int32_t { Left = 0, TopRight = 1, BottomRight = 2 };

// Of a block's content, and of the zone that prefers such contents.
enum class C3PaneKind : int32_t { Text = 0, Choice = 1, Level = 2 };

// The image before a text.
enum class C3PaneImageKind : int32_t { Text = 0, Number = 1, Date = 2, Other = 3 };
