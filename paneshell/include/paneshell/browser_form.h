#pragma once

#include "corekit/first.h"
#include "corekit/string.h"
#include "widgetkit/item_view.h"

class C3PaneBrowserView;

// The host's hold on the left pane, whose view comes and goes with the frame's window. Either may be destroyed first.
class TQ_EXPORT C3PaneBrowserForm : public TQFirst {
 public:
  C3PaneBrowserForm() = default;
  C3PaneBrowserForm(const C3PaneBrowserForm&) = delete;
  C3PaneBrowserForm& operator=(const C3PaneBrowserForm&) = delete;
  ~C3PaneBrowserForm() override { Attach(nullptr); }

  // Does nothing while there is no view.
  virtual void SetCaption(const TQString& caption);
  // Called when a new view is about to be seen, and takes its tree. To fill the tree, override this and call it first.
  virtual void ExchangeData();

  // Null until then, and once the view is gone.
  tq::widgets::TreeView* GetTree() const { return tree_; }

 private:
  friend class C3PaneBrowserView;

  void Attach(C3PaneBrowserView* view);

  C3PaneBrowserView* view_ = nullptr;
  tq::widgets::TreeView* tree_ = nullptr;
};
