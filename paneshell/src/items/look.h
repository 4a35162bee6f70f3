#pragma once

#include <algorithm>
#include <cstdint>

// What the items have in common when they measure and draw themselves.
namespace tq {

inline constexpr int32_t kImageSize = 16;
// Between the edge of an item and what it shows.
inline constexpr int32_t kPadding = 3;
// How far an item may draw outside its rectangle.
inline constexpr int32_t kOverhang = 2;
inline constexpr int32_t kCornerRadius = 4;

// How far down something goes to be centred in a line. What is higher than the line stays.
constexpr int32_t GetCentringOffset(int32_t height, int32_t line_height) {
  return std::max(line_height - height, 0) / 2;
}

}  // namespace tq
