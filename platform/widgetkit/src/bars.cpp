/*
 * Holds what a tool bar and a status bar show. Setters store the new state first and then have it
 * shown, the tool bar through its frame and the status bar by repainting itself.
 */
#include "widgetkit/bars.h"

#include <utility>

#include "widgetkit/backend.h"

namespace tq::widgets {
namespace {

constexpr Point kStatusTextOrigin{6, 5};

}  // namespace

void ToolBar::SetTools(std::vector<Tool> tools, ImageStrip images) {
  tools_ = std::move(tools);
  images_ = std::move(images);
  frame_.Show(PanelAspect::Tools);
}

void ToolBar::Enable(ControlId command, bool enabled) {
  for (Tool& tool : tools_) {
    // The exchange runs just for matching tools, and a state that was already set causes no
    // update.
    if (tool.command == command && std::exchange(tool.enabled, enabled) != enabled) frame_.Show(PanelAspect::Tools);
  }
}

void StatusBar::SetText(std::string text) {
  text_ = std::move(text);
  Repaint();
}

// With the headless measure, 8 points give 13 + 2 * 5 = 23.
int32_t StatusBar::GetHeight() const { return MeasureText("", GetFont()).height + 2 * kStatusTextOrigin.y; }

void StatusBar::OnPaint(Canvas& canvas, const Rect&) {
  canvas.DrawText(kStatusTextOrigin, text_, GetFont(), ThemeColor::Text);
}

}  // namespace tq::widgets
