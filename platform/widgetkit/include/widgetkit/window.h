#pragma once

#include <string>
#include <vector>

#include "os/export.h"
#include "widgetkit/event.h"

// Windows and controls hold their own state, which can be read and set whether or not they are on a screen; a back end
// merely mirrors it. They belong to the thread that runs the event loop. Every text is in code page 1252.
namespace tq::widgets {

class Control;
class WindowPeer;

// Whatever holds controls and can be the parent of a dialog or a message box.
class TQ_EXPORT Window {
 public:
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  Window* GetParent() const { return parent_; }

  const std::string& GetTitle() const { return title_; }
  void SetTitle(std::string title);

  // Null when there is none.
  Control* FindControl(ControlId id) const;
  ControlId GetFocus() const { return focus_; }

  // For back ends: what shows this window, or null.
  WindowPeer* GetPeer() const { return peer_; }
  void SetPeer(WindowPeer* peer) { peer_ = peer; }

 protected:
  // The parent may be null, and must outlive the window.
  explicit Window(Window* parent) : parent_(parent) {}

  void SetParent(Window* parent) { parent_ = parent; }
  const std::vector<Control*>& GetControls() const { return controls_; }

 private:
  friend class Control;

  virtual void Deliver(const Event& event) = 0;

  Window* parent_;
  std::string title_;
  std::vector<Control*> controls_;
  ControlId focus_ = kNoControl;
  WindowPeer* peer_ = nullptr;
};

}  // namespace tq::widgets
