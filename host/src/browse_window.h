#pragma once

#include <memory>
#include <string>

#include "cubestore/store.h"
#include "paneshell/frame_wnd.h"
#include "paneshell/zone_wnd.h"
#include "widgetkit/item_model.h"

namespace tq::host {

// The three-pane window on a store: its frames and their columns in the tree, and on the right the columns to show
// and the totals that the user drags there, over the result that the store computes from them.
//
// It adds to the store a frame for the result, and to the frames that it totals columns that repeat the totalled
// ones, so the store must not be saved afterwards. A Windows must live meanwhile.
class BrowseWindow {
 public:
  BrowseWindow(TQLDB& store, const std::string& title);
  BrowseWindow(const BrowseWindow&) = delete;
  BrowseWindow& operator=(const BrowseWindow&) = delete;
  ~BrowseWindow();

  // False when the window cannot be created.
  bool Show();
  // Until the user closes the window.
  void Wait();

  // What a test drives and reads.
  C3PaneFrameWnd& GetFrame() const;
  C3PaneZoneWnd& GetColumnsWindow() const;
  C3PaneZoneWnd& GetTotalsWindow() const;
  // A row for each row of the result, and a column for each of its columns.
  const widgets::ItemModel& GetResult() const;

 private:
  struct Parts;

  std::unique_ptr<Parts> parts_;
};

}  // namespace tq::host
