/*
 * Does integer arithmetic on points, sizes and rectangles, as small values whose operations return
 * a new value and leave their operands alone. A rectangle stores four edges, from which its width,
 * height and centre are derived on each call. Nothing keeps those edges in order, so Meets and
 * United rely on IsEmpty to catch inverted ones.
 */
#pragma once

#include <algorithm>
#include <cstdint>

// In pixels, with y growing downward.
namespace tq::widgets {

struct Point {
  int32_t x = 0;
  int32_t y = 0;

  bool operator==(const Point&) const = default;
  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
};

struct Size {
  int32_t width = 0;
  int32_t height = 0;

  bool operator==(const Size&) const = default;
};

// The right and bottom edges lie just outside it.
struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  static constexpr Rect At(Point origin, Size size) {
    return {origin.x, origin.y, origin.x + size.width, origin.y + size.height};
  }

  bool operator==(const Rect&) const = default;

  constexpr int32_t GetWidth() const { return right - left; }
  constexpr int32_t GetHeight() const { return bottom - top; }
  constexpr Size GetSize() const { return {GetWidth(), GetHeight()}; }
  constexpr Point GetOrigin() const { return {left, top}; }
  constexpr Point GetCentre() const { return {left + GetWidth() / 2, top + GetHeight() / 2}; }

  constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
  constexpr bool Contains(Point point) const {
    return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
  }
  // Sharing an edge is not enough: spans 0 to 10 and 10 to 20 intersect as 10 to 10, which is
  // empty.
  constexpr bool Meets(const Rect& other) const { return !Intersected(other).IsEmpty(); }

  constexpr Rect Moved(Point by) const { return At(GetOrigin() + by, GetSize()); }
  constexpr Rect Resized(Size size) const { return At(GetOrigin(), size); }
  // On every side.
  constexpr Rect Grown(int32_t by) const { return {left - by, top - by, right + by, bottom + by}; }

  // Rectangles that lie apart give inverted edges: 0 to 10 with 20 to 30 gives left 20, right 10
  // and a width of -10, so test IsEmpty before using the size.
  constexpr Rect Intersected(const Rect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }

  // An empty rectangle adds nothing, wherever it is.
  constexpr Rect United(const Rect& other) const {
    // Without these tests, a default rectangle would stretch the result to 0, 0.
    if (other.IsEmpty()) return *this;
    if (IsEmpty()) return other;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
};

}  // namespace tq::widgets
