#pragma once

#include <cstdint>
#include <vector>

#include "cfgregistry/section.h"
#include "paneshell/splitter_wnd.h"
#include "widgetkit/frame.h"

// A key that counts as a click on a tool.
struct C3PaneAccelerator {
  tq::widgets::KeyEvent key;
  tq::widgets::ControlId command;
};

// The three-pane window. A host defines the panes, and then creates the window or runs it modally. The object outlives
// its window, which can be created again; it must not be deleted from within a handler or a modal run.
class TQ_EXPORT C3PaneFrameWnd : public TQFirst, public tq::widgets::Frame {
  TQ_DECLARE_CLASS();

  // Results of a modal run.
  static constexpr int32_t kNoResult = -1;
  static constexpr int32_t kClosed = 2;

  // With a name, the layout is kept in that sub-section of the user's configuration.
  explicit C3PaneFrameWnd(const char* section_name = nullptr);
  ~C3PaneFrameWnd() override;

  // These define a pane, and fail while the window exists. The content is not owned. A null class stands for
  // C3PaneBrowserView or C3PaneObjectView, and any other must be derived from that. A left pane without a width gets a
  // quarter of the screen; a top right one without a height, half of the window.
  bool CreateLeftPane(const TQString& caption, C3PanePoint position, C3PaneSize size, TQFirst* content,
                      const TQClassRecord* view_class = nullptr);
  virtual bool CreateRightPane(C3PanePlace place, const TQString& caption, C3PanePoint position, C3PaneSize size,
                               TQFirst* content, const TQClassRecord* inner_view_class = nullptr);

  // Restores the layout and shows the window. Fails unless all three panes are defined, and in a headless process.
  bool Create(const TQString& title, Window* parent);
  // Saves the layout. False when there is no window.
  virtual bool DestroyWindow();

  // Creates the window, without a title, and destroys it once EndModal is called or the user closes it. A null parent
  // stands for the main frame. kNoResult when it cannot be created, is destroyed meanwhile, or the application quits.
  int32_t RunModal(Window* parent, bool disable_owner);
  void EndModal(int32_t result);
  bool IsModal() const { return in_modal_loop_; }

  // Each stops at the first value that fails, and keeps those before it. Restoring passes over a place that is off the
  // screen and sizes that do not fit the window.
  virtual bool SaveLayout(TQRegisterySection& section);
  virtual bool RestoreLayout(const TQRegisterySection& section);

  // Sees the input of a modal run that no accelerator has taken. True consumes it.
  virtual bool FilterMessage(const tq::widgets::Input&) { return false; }
  // Offers a click on a tool, or the event of a control, to OnCommand and then to the application.
  virtual bool OnCmdMsg(const tq::widgets::Event& event);

  virtual const std::vector<C3PaneAccelerator>& GetDefaultAccelerator() const { return accelerators_; }
  void SetAccelerators(std::vector<C3PaneAccelerator> accelerators) { accelerators_ = std::move(accelerators); }

  // The topics of F1. A pane's can be set while the window exists, and goes before the frame's.
  void SetHelpContext(uint32_t help_id) { SetHelpId(help_id); }
  void SetPaneHelpContext(C3PanePlace place, uint32_t help_id);

  void ShowPane(C3PanePlace place, bool show, bool lay_out = true) { splitter_.ShowPane(place, show, lay_out); }
  bool IsPaneVisible(C3PanePlace place) const { return splitter_.IsPaneVisible(place); }
  void ShowStatusBar(bool show, bool lay_out = true) { splitter_.ShowStatusBar(show, lay_out); }
  tq::widgets::StatusBar& GetStatusBar() { return splitter_.GetStatusBar(); }
  C3PaneSplitterWnd& GetSplitter() { return splitter_; }

  // The tree of the left pane's browser form, or null.
  tq::widgets::TreeView* GetBrowserTree() const;

  // A right pane is being resized by so much.
  void MoveSplit(const C3PaneView& view, C3PaneSize change);

 protected:
  // For a host's own commands. Answers whether it dealt with the event.
  virtual bool OnCommand(const tq::widgets::Event&) { return false; }
  virtual bool OnCreateClient();

  void OnCloseRequest() override;
  void OnSystemFontChanged() override { UpdateFont(); }
  void OnStatusText(const std::string& text) override { GetStatusBar().SetText(text); }

 private:
  bool Intercept(const tq::widgets::Input& input) final;
  bool OnEvent(const tq::widgets::Event& event) final { return OnCmdMsg(event); }
  void OnResize() final { splitter_.SetRect(GetView()); }

  tq::widgets::Placement ChoosePlacement();
  bool UpdateFont();
  bool Accelerate(const tq::widgets::Input& input);

  C3PaneSplitterWnd splitter_;
  TQRegisterySection section_;
  tq::widgets::Placement initial_placement_;  // its rectangle is all 0 until one is restored
  std::vector<C3PaneAccelerator> accelerators_;
  bool in_modal_loop_ = false;
  bool continue_modal_ = false;
  int32_t modal_result_ = kNoResult;
};
