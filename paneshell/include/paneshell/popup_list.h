#pragma once

#include <cstdint>
#include <memory>

#include "corekit/first.h"
#include "corekit/string.h"
#include "paneshell/types.h"
#include "widgetkit/popup_list.h"

class C3PaneZoneWnd;

class TQ_EXPORT PANESHELLListBox : public TQFirst, public tq::widgets::PopupList {
  TQ_DECLARE_CLASS();

  using PopupList::PopupList;
};

// Lets the user pick an entry from a list that drops over a zone window. The list closes on whatever else they do.
class TQ_EXPORT C3PanePopupSelector : public TQFirst {
 public:
  // The cell gets the number of the entry that is picked, and is otherwise left alone.
  explicit C3PanePopupSelector(int32_t& result) : result_(result) {}

  // Fails unless the window is in an open frame. Without a list, the operations below do nothing.
  bool Create(C3PaneZoneWnd* window);
  // In the coordinates of the window's content.
  void Place(const C3PaneRect& rect);
  void AddEntry(const TQString& text, bool selected);

  // Returns when the list has closed, and is gone.
  void Run();
  void Close();

 private:
  int32_t& result_;
  std::unique_ptr<PANESHELLListBox> list_;
};
