#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "os/export.h"
#include "widgetkit/controls.h"
#include "widgetkit/dialog.h"
#include "widgetkit/dialog_template.h"
#include "widgetkit/frame.h"
#include "widgetkit/item_view.h"
#include "widgetkit/message.h"
#include "widgetkit/popup_list.h"

// The seam between widgetkit and whatever shows it. Only back ends include this.
namespace tq::widgets {

// Mirrors one control: it is told what has changed, and reads the new state from the control.
class TQ_EXPORT ControlPeer {
 public:
  virtual ~ControlPeer() = default;
  virtual void Update(Aspect aspect) = 0;
};

class TQ_EXPORT WindowPeer {
 public:
  virtual ~WindowPeer() = default;
  virtual void UpdateTitle() = 0;
  virtual void FitHeight() = 0;
  virtual void Close() = 0;
};

// What has changed about a panel.
enum class PanelAspect {
  Geometry,  // its own, or that of its controls
  Visibility,
  Style,  // font, focusable, enabled
  Scrolling,
  Tools,
};

// Mirrors one panel and its controls. The panel owns it, and deletes the peers of its children first.
class TQ_EXPORT PanelPeer {
 public:
  virtual ~PanelPeer() = default;

  virtual std::unique_ptr<PanelPeer> MakeChild(Panel& child) = 0;
  virtual void Update(PanelAspect) {}
  virtual void Repaint(const Rect& /*part*/) {}
  virtual void HidePointer() {}
  // May or may not wait for the drag to end.
  virtual void StartDrag(DragFormat format, const Rect& part) = 0;
};

// Deleting it removes the icon. It may outlive its back end.
class TQ_EXPORT IconPeer {
 public:
  virtual ~IconPeer() = default;
};

// As it stands, this is the headless back end: nothing is shown, and everything is declined. Any thread may call it.
class TQ_EXPORT Backend {
 public:
  virtual ~Backend() = default;

  // Returns once the dialog has ended. One that is still running then counts as cancelled.
  virtual void RunDialog(Dialog& dialog, const Element& layout);
  virtual Answer ShowMessage(const Message& message);

  // Null where nobody could see it. The peer keeps the frame's rectangle the size of the client area.
  virtual std::unique_ptr<PanelPeer> OpenFrame(Frame&) { return nullptr; }
  // Returns once the list has stopped running, or is dismissed.
  virtual void RunPopup(PopupList&) {}

  virtual std::vector<Rect> GetScreens();
  virtual std::optional<Font> GetSystemFont() { return Font(); }
  virtual Size MeasureText(std::string_view text, const Font& font);

  // These two are called under a lock, and must return at once.
  virtual void ShowBusy(bool) {}
  virtual void ShowStatusText(const std::string&) {}

  // Null where there is no notification area.
  virtual std::unique_ptr<IconPeer> ShowIcon(const Image& image, const std::string& tip,
                                             std::function<void()> on_click);
};

// Puts a back end in charge, without owning it, and returns the one that was. Null stands for the headless one.
TQ_EXPORT Backend* SetBackend(Backend* backend);
TQ_EXPORT Backend& GetBackend();

// What a back end's plug-in exports under the name kCreateBackend. The caller owns the result; null comes with an
// error text.
using CreateBackendFunction = Backend*(const std::string& application_name, std::string& error);
inline constexpr char kCreateBackend[] = "TQCreateWidgetBackend";

// How a back end reports what the user did. Each records the new state in the control and, if that is a change,
// raises its event.
class TQ_EXPORT UserInput {
 public:
  static void Click(Button& button);
  static void Check(CheckBox& box, bool checked);
  static void Choose(RadioButton& button);
  static void Choose(DropDown& drop_down, int32_t index);
  static void Edit(TextField& field, std::string text);
  static void Scroll(ScrollBar& bar, int32_t position);
  static void Focus(Control& control);

  static void Select(ItemView& view, std::vector<Item> items);
  static void Activate(ItemView& view);
  static void ClickHeader(ItemView& view, int32_t column);
  static void PressKey(ItemView& view, Key key);

  // Escape, or closing the window.
  static void Dismiss(Dialog& dialog);
  static void AskForHelp(Dialog& dialog);

  // These two take points of the frame's client area, and find the panel. The first gives the cursor to show; the
  // second, whether a drop would be taken, or was.
  static Cursor UsePointer(Frame& frame, const PointerEvent& event, bool button_held);
  static bool Drag(Frame& frame, const DragEvent& event);
  static bool Drag(ItemView& view, const DragEvent& event);

  static void PressKey(Panel& focus, const KeyEvent& event);
  static void Scroll(Panel& panel, Point origin, Size bar_room);
  static void Uncover(Panel& panel, Canvas& canvas, const Rect& part) { panel.OnPaint(canvas, part); }

  static void Place(Frame& frame, const Placement& placement);
  static void ClickTool(Frame& frame, ControlId command);
  static void Dismiss(Frame& frame);
  static void ChangeSystemFont(Frame& frame) { frame.OnSystemFontChanged(); }
  static void ShowStatusText(Frame& frame, const std::string& text) { frame.OnStatusText(text); }
};

}  // namespace tq::widgets
