#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "os/export.h"
#include "widgetkit/bars.h"
#include "widgetkit/panel.h"

namespace tq::widgets {

enum class ShowState : uint32_t { Normal = 1, Minimized = 2, Maximized = 3 };

struct Placement {
  ShowState state = ShowState::Normal;
  Rect normal{};  // where it is on the desktop while it is neither minimized nor maximized

  bool operator==(const Placement&) const = default;
};

// Something that is about to reach one of a frame's panels.
struct Input {
  Panel* target;
  std::variant<PointerEvent, KeyEvent, Event> event;
};

// A window of its own on the desktop, which the user can move and resize. As a panel, it is the client area under its
// tool bar. It must not outlive the WindowSystem under which it was opened.
class TQ_EXPORT Frame : public Panel {
 public:
  Frame();
  ~Frame() override;

  // It starts hidden, and stays in front of its owner, which may be null and must outlast the opening. Fails when it is
  // open already, or where nobody could see it.
  bool Open(Window* owner, const Placement& placement);
  // Safe within any handler: the panels stay as they are, and it can be opened again.
  void Close();

  // A hidden frame keeps the state in which it was last seen.
  const Placement& GetPlacement() const { return placement_; }

  // A disabled frame takes no input, and the user cannot close it.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  ToolBar& GetToolBar() { return tool_bar_; }

  // Runs the event loop until `done`, until the frame is closed, or until the application quits.
  void WaitUntil(const std::function<bool()>& done);

 protected:
  virtual void OnCloseRequest() { Close(); }
  virtual void OnSystemFontChanged() {}
  // From ShowStatusText, or the tip of the tool under the pointer.
  virtual void OnStatusText(const std::string&) {}
  // A frame that this one owns is waiting for the user.
  virtual void OnOwnedFrameIdle(Frame&) {}
  // Sees all input first. True consumes it.
  virtual bool Intercept(const Input&) { return false; }

 private:
  friend class Panel;
  friend class PopupList;
  friend class UserInput;

  struct DragOffer {
    DragFormat format;
    Rect part;
  };

  // From a press to its release.
  struct Grab {
    Panel* panel = nullptr;
    Point start{};
    std::optional<DragOffer> offer{};
  };

  bool TakesInput() const { return open_ && enabled_; }
  void Forget(const Panel& panel);
  void NotifyIdle();
  void SendPointer(Panel& target, PointerEvent event);
  bool StartOfferedDrag(Point point);
  bool SendDrag(DragEvent event, DragPhase phase);

  Placement placement_;
  ToolBar tool_bar_{*this};
  bool open_ = false;
  bool enabled_ = true;
  Grab grab_;
  Panel* drop_target_ = nullptr;
};

// The room that windows have on each screen. There is at least one, and the first is the main one.
TQ_EXPORT std::vector<Rect> GetScreens();

// The host's main window, which owns the frames that have no other owner. Null until it is set, and once it is gone.
TQ_EXPORT Frame* GetMainFrame();
TQ_EXPORT void SetMainFrame(Frame* frame);

// For a host with commands that work in all of its windows. The handler answers whether it dealt with the event. An
// empty one removes it.
using ApplicationHandler = std::function<bool(const Event&)>;
TQ_EXPORT void SetApplicationHandler(ApplicationHandler handler);
TQ_EXPORT bool OfferToApplication(const Event& event);

}  // namespace tq::widgets
