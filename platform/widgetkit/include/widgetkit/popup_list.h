#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "os/export.h"
#include "widgetkit/geometry.h"

namespace tq::widgets {

class Panel;

// A list that drops over a panel, in the panel's font, until the user picks an entry or does anything else.
class TQ_EXPORT PopupList {
 public:
  // The panel must outlive it.
  explicit PopupList(Panel& panel) : panel_(panel) {}

  Panel& GetPanel() const { return panel_; }

  // In the coordinates of the panel's content. It may reach beyond the panel.
  const Rect& GetRect() const { return rect_; }
  void SetRect(const Rect& rect) { rect_ = rect; }

  const std::vector<std::string>& GetEntries() const { return entries_; }
  std::optional<int32_t> GetSelection() const { return selection_; }
  void Add(std::string entry, bool selected);

  // Shows the list and waits. Gives the number of the entry that was picked, if one was.
  std::optional<int32_t> Run();
  bool IsRunning() const;
  void Close(std::optional<int32_t> picked = std::nullopt);

 private:
  Panel& panel_;
  Rect rect_;
  std::vector<std::string> entries_;
  std::optional<int32_t> selection_;
  std::optional<int32_t> picked_;
  bool running_ = false;
};

}  // namespace tq::widgets
