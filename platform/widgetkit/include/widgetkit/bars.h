#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "os/export.h"
#include "widgetkit/panel.h"

namespace tq::widgets {

struct Tool {
  ControlId command = kNoControl;  // a click on the tool is a click on a button with this id
  std::string text{};
  std::string tip{};
  int32_t image = -1;  // in the bar's strip
  bool enabled = true;
};

// The row of buttons at the top of a frame. Without any it takes no room.
class TQ_EXPORT ToolBar {
 public:
  explicit ToolBar(Frame& frame) : frame_(frame) {}

  const std::vector<Tool>& GetTools() const { return tools_; }
  const ImageStrip& GetImages() const { return images_; }
  void SetTools(std::vector<Tool> tools, ImageStrip images = {});

  void Enable(ControlId command, bool enabled);

 private:
  Frame& frame_;
  std::vector<Tool> tools_;
  ImageStrip images_;
};

// One line of text.
class TQ_EXPORT StatusBar : public Panel {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text);

  // What its font calls for.
  int32_t GetHeight() const;

 private:
  void OnPaint(Canvas& canvas, const Rect& clip) override;

  std::string text_;
};

}  // namespace tq::widgets
