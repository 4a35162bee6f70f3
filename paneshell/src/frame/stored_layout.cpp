// The frame's layout as values of the user's configuration.

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <tuple>

#include "paneshell/frame_wnd.h"

using namespace tq::widgets;

namespace {

constexpr char kWindowKey[] = "MainWindow";
constexpr char kWindowFormat[] = "%u,%u,%u,%u,%u";
constexpr std::array kPaneKeys{"LeftPane", "TopRightPane", "BottomRightPane"};
constexpr char kPaneFormat[] = "%u,%u,%u";

constexpr int32_t kMaxCoordinate = INT16_MAX;
// So much of a window's top must be on a screen, for the user to take hold of it.
constexpr Size kHandle{64, 32};

const char* GetKey(C3PanePlace place) { return kPaneKeys[static_cast<size_t>(place)]; }

// A negative number is stored as the unsigned one with the same bits.
bool Write(TQRegisterySection& section, const char* key, const char* format, auto... numbers) {
  TQString text;
  text.Sprintf(format, static_cast<uint32_t>(numbers)...);
  return section.SetStringValue(key, text).IsSuccess();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The scan takes anything that is no number for a 0, which would hide a pane; so only digits, commas and blanks may
// stand in the text, and a minus sign where a number begins. Such a number is read as its 32-bit unsigned value.
bool IsNumberList(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '-') {
      const bool begins_number = i == 0 || text[i - 1] == ',' || text[i - 1] == ' ';
      if (!begins_number || i + 1 == text.size() || !IsDigit(text[i + 1])) return false;
    } else if (!IsDigit(c) && c != ',' && c != ' ') {
      return false;
    }
  }
  return true;
}

template <size_t N>
std::optional<std::array<int32_t, N>> Read(const TQRegisterySection& section, const char* key, const char* format) {
  TQString text;
  std::array<uint32_t, N> stored{};
  const auto scan = [&](auto&... numbers) { return text.Sscanf(format, &numbers...); };
  if (!section.GetStringValue(key, text) || !std::apply(scan, stored) || !IsNumberList(text.View())) {
    return std::nullopt;
  }
  std::array<int32_t, N> numbers{};
  std::ranges::copy(stored, numbers.begin());
  return numbers;
}

bool IsWithinReach(const Rect& window) {
  for (const int32_t coordinate : {window.left, window.top, window.right, window.bottom}) {
    if (coordinate < -kMaxCoordinate || coordinate > kMaxCoordinate) return false;
  }
  const Rect top = window.Intersected(window.Resized({window.GetWidth(), 2 * kHandle.height}));
  return std::ranges::any_of(GetScreens(), [&](const Rect& screen) {
    const Rect seen = top.Intersected(screen);
    return seen.GetWidth() >= kHandle.width && seen.GetHeight() >= kHandle.height;
  });
}

ShowState ToShowState(int32_t stored) {
  const auto state = static_cast<ShowState>(stored);
  return state == ShowState::Minimized || state == ShowState::Maximized ? state : ShowState::Normal;
}

Size GetRoomForPanes(const Placement& placement) {
  if (placement.state == ShowState::Normal && !placement.normal.IsEmpty()) return placement.normal.GetSize();
  Rect desktop;
  for (const Rect& screen : GetScreens()) desktop = desktop.United(screen);
  return desktop.GetSize();
}

// The left pane's width and the top right pane's height are what the layout is built from.
bool Fits(C3PanePlace place, Size pane, Size room) {
  if (std::min(pane.width, pane.height) < 0 || std::max(pane.width, pane.height) > kMaxCoordinate) return false;
  if (place == C3PanePlace::Left) return pane.width > 0 && pane.width < room.width;
  return place != C3PanePlace::TopRight || pane.height < room.height;
}

}  // namespace

bool C3PaneFrameWnd::SaveLayout(TQRegisterySection& section) {
  const auto [state, normal] = GetPlacement();
  if (!IsOpen() ||
      !Write(section, kWindowKey, kWindowFormat, state, normal.left, normal.top, normal.right, normal.bottom)) {
    return false;
  }
  return std::ranges::all_of(C3PaneSplitterWnd::kPlaces, [&](C3PanePlace place) {
    const C3PaneView* view = splitter_.GetPaneWindow(place);
    return view && Write(section, GetKey(place), kPaneFormat, IsPaneVisible(place), view->GetRect().GetWidth(),
                         view->GetRect().GetHeight());
  });
}

bool C3PaneFrameWnd::RestoreLayout(const TQRegisterySection& section) {
  const auto window = Read<5>(section, kWindowKey, kWindowFormat);
  if (!window) return false;
  const auto [state, left, top, right, bottom] = *window;
  const Rect normal{left, top, right, bottom};
  const bool usable = normal == Rect() || IsWithinReach(normal);
  initial_placement_ = {ToShowState(state), usable ? normal : Rect()};

  for (const C3PanePlace place : C3PaneSplitterWnd::kPlaces) {
    const auto pane = Read<3>(section, GetKey(place), kPaneFormat);
    C3PaneInfo* info = splitter_.GetPaneInfo(place);
    if (!pane || !info) return false;
    const auto [visible, width, height] = *pane;
    info->visible = visible != 0;
    if (Fits(place, {width, height}, GetRoomForPanes(initial_placement_))) info->size = {width, height};
  }
  return usable;
}
