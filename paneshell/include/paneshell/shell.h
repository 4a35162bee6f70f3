#pragma once

#include <cstdint>
#include <memory>

#include "corekit/first.h"
#include "corekit/string.h"
#include "paneshell/types.h"
#include "widgetkit/input.h"

class C3PaneBrowserForm;
class C3PaneFrameWnd;
class C3PaneZoneManager;
class C3PaneZoneWnd;

// Any number that is not named here is modal, and disables the owner.
enum class C3PaneShowMode : int32_t { Modeless = 0, ModalBesideOwner = 1, Modal = 2, AlsoModalBesideOwner = 4 };

// Ties a frame to a zone manager: the manager's windows become the right panes, and what is dragged from or to the
// tree reaches the manager.
class TQ_EXPORT C3PaneShell : public TQFirst {
 public:
  explicit C3PaneShell(const TQString& title, const TQString& second_text = {});
  C3PaneShell(const C3PaneShell&) = delete;
  C3PaneShell& operator=(const C3PaneShell&) = delete;
  ~C3PaneShell() override;

  // Defines the right pane that the window's value names, with the window's name as its caption.
  virtual void OnWindowAdded(C3PaneZoneWnd* window, const TQClassRecord* inner_view_class);

  // Takes ownership, and deletes the frame that it had.
  void SetFrame(C3PaneFrameWnd* frame);
  C3PaneFrameWnd* GetFrame() const { return frame_.get(); }

  // Makes the shell the manager's owner, without owning it. Either may be destroyed first.
  void SetManager(C3PaneZoneManager* manager);
  C3PaneZoneManager* GetManager() const { return manager_; }

  const TQString& GetTitle() const { return title_; }
  // The host's own.
  const TQString& GetSecondText() const { return second_text_; }
  void SetSecondText(const TQString& text) { second_text_ = text; }

  // The form is the content of the frame's left pane. Beware: a modal window has no title and no dragging from the
  // tree, and closing it counts as a success.
  bool Show(C3PaneBrowserForm* form, C3PaneShowMode mode);
  void ShowPane(C3PanePlace place, bool show);

  // The item that is selected in the tree, or kPaneNoObject.
  C3PaneObject GetCurrentObject() const;

 private:
  bool ShowModeless(const C3PaneBrowserForm& form);
  bool OnTreeDrag(const tq::widgets::DragEvent& event);

  C3PaneZoneManager* manager_ = nullptr;
  std::unique_ptr<C3PaneFrameWnd> frame_;
  TQString second_text_;
  TQString title_;
};
