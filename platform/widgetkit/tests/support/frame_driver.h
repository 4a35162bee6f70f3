#pragma once

#include <optional>

#include "widgetkit/backend.h"

namespace tq::test {

// What the scripted back end keeps for a panel. It shows nothing, and notes the start of a drag.
class ScriptedPanel : public widgets::PanelPeer {
 public:
  std::unique_ptr<PanelPeer> MakeChild(widgets::Panel&) override { return std::make_unique<ScriptedPanel>(); }
  void StartDrag(widgets::DragFormat format, const widgets::Rect&) override;
};

// Works the pointer in a frame that was opened under a ScriptedUser. A point is in the content of the panel beside it.
class FrameDriver {
 public:
  explicit FrameDriver(widgets::Frame& frame) : frame_(frame) {}

  // Gives the cursor that is then shown.
  widgets::Cursor Move(const widgets::Panel& panel, widgets::Point point);
  void Press(const widgets::Panel& panel, widgets::Point point);
  // Drops what is being dragged, if the panel under the pointer takes it.
  void Release();

  void Click(const widgets::Panel& panel, widgets::Point point);
  void Drag(const widgets::Panel& source, widgets::Point from, const widgets::Panel& target, widgets::Point to);

  // These start a drag, for Move and Release to go on with.
  void PickUp(widgets::ItemView& view, widgets::Item item);
  void BringForeignData();
  void CancelDrag();

 private:
  widgets::Frame& frame_;
  widgets::Point point_;
  bool held_ = false;
  std::optional<widgets::DragFormat> dragged_;
};

}  // namespace tq::test
