#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "paneshell/views.h"
#include "widgetkit/bars.h"

// What a pane is made from whenever the frame's window is created.
struct C3PaneInfo {
  TQString caption{};
  bool visible = true;
  C3PanePoint position{};  // kept for the host
  C3PaneSize size{};       // at first
  const TQClassRecord* inner_view_class = nullptr;
  const TQClassRecord* view_class = nullptr;
  TQFirst* content = nullptr;  // not owned
};

// Holds the two right panes. Like any panel, it leaves the events of their controls to the frame.
class TQ_EXPORT C3PaneRightContainer : public C3PaneWnd {};

// Fills the frame: the left pane, a bar that the user can drag, and the right panes over a status bar. For a place that
// is none of the three, its operations do nothing and give null or false.
class TQ_EXPORT C3PaneSplitterWnd : public C3PaneWnd {
 public:
  static constexpr int32_t kBarWidth = 2;
  static constexpr std::array kPlaces{C3PanePlace::Left, C3PanePlace::TopRight, C3PanePlace::BottomRight};

  enum class LeftWidth { Current, Stored };

  C3PaneSplitterWnd();

  // Fails while the frame is open.
  bool DefinePane(C3PanePlace place, C3PaneInfo info);
  C3PaneInfo* GetPaneInfo(C3PanePlace place);
  // Null unless the frame is open.
  C3PaneView* GetPaneWindow(C3PanePlace place) const;
  bool IsPaneVisible(C3PanePlace place) const;

  // Moves into the frame, without the views that it had before. Each of the other two makes one.
  void Create(Panel& frame);
  bool CreateLeftView();
  bool CreateRightView(C3PanePlace place);

  void ShowPane(C3PanePlace place, bool show, bool lay_out = true);
  void ShowStatusBar(bool show, bool lay_out = true);
  tq::widgets::StatusBar& GetStatusBar() { return status_bar_; }
  const C3PaneRightContainer& GetRightContainer() const { return right_container_; }

  // False until all three views exist.
  bool Layout(LeftWidth left_width = LeftWidth::Current, bool right_side_only = false);
  C3PaneRect GetBarRect() const { return GetBarRectAt(left_width_); }
  bool IsTracking() const { return grab_offset_.has_value(); }

  // Moves the boundary between the right panes, as far as it leaves something of both.
  void GrowTopRight(int32_t by);

 private:
  struct Pane {
    C3PaneInfo info;
    std::unique_ptr<C3PaneView> view;
  };

  // Shows where the bar would go.
  class Tracker : public Panel {
    void OnPaint(C3PaneCanvas& canvas, const C3PaneRect& clip) override;
  };

  void OnPaint(C3PaneCanvas& canvas, const C3PaneRect& clip) override;
  void OnResize() override { Layout(); }
  void OnPointer(const tq::widgets::PointerEvent& event) override;

  Pane* FindPane(C3PanePlace place) const;
  template <class View>
  View* MakeView(C3PanePlace place);
  void LayOutSides(LeftWidth left_width);
  void LayOutRightSide();
  C3PaneRect GetBarRectAt(int32_t x) const { return {x, 0, x + kBarWidth, GetRect().GetHeight()}; }
  void DropBar(int32_t x);

  C3PaneRightContainer right_container_;
  tq::widgets::StatusBar status_bar_;
  Tracker tracker_;
  std::array<std::unique_ptr<Pane>, kPlaces.size()> panes_;
  int32_t left_width_ = 0;              // 0 while the left pane is hidden
  int32_t top_right_height_ = 0;        // 0 asks for half
  std::optional<int32_t> grab_offset_;  // while the bar is dragged
};
