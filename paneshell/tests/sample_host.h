/*
 * Builds the small application that the tests share. SampleHost wires a shell, a frame, a form, a
 * manager and two zone windows together without opening anything, and Show() opens them.
 * ShownSample adds a scripted user and opens the sample before the test body runs. The manager,
 * the windows and the helper functions reduce callbacks and zone contents to strings and numbers
 * that are easy to compare.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "paneshell/browser_form.h"
#include "paneshell/frame_wnd.h"
#include "paneshell/shell.h"
#include "paneshell/zone_manager.h"
#include "paneshell/zone_wnd.h"
#include "support/frame_driver.h"
#include "support/scripted_user.h"

namespace tq::widgets {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Rect.
// It makes failed comparisons readable.
inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ')';
}

}  // namespace tq::widgets

namespace tq::test {

using Log = std::vector<std::string>;

// The blocks' texts, with "-" for a placeholder.
inline std::string Spell(const C3PaneZone& zone) {
  std::string texts;
  for (int32_t index = 0; index < zone.GetSize(); ++index) {
    const C3PaneBlock* block = zone.GetBlock(index);
    texts += index == 0 ? "" : " ";
    // A placeholder is a null block, so a row of A, a gap and B gives "A - B".
    texts += block ? block->GetContent().GetText().View() : "-";
  }
  return texts;
}

// One block for each letter, whose object is that letter.
inline void Fill(C3PaneZone& zone, std::string_view letters) {
  // The index kPaneNone appends, and the final false keeps OnBlockInserted() from being called, so
  // tests can count their own insertions from zero.
  for (const char letter : letters)
    zone.InsertTextBlock(TQString(letter, 1), letter, C3PaneImageKind::Text, kPaneNone, false);
  zone.RefreshZone();
}

// The zone must already be in a window. The object is left unset.
inline C3PaneZonePosition PositionOf(const C3PaneZone& zone, int32_t index, int32_t slot = kPaneWholeBlock) {
  return {.window = zone.GetWindow(),
          .window_number = zone.GetWindow()->GetNumber(),
          .zone_number = zone.GetNumber(),
          .index = index,
          .slot = slot};
}

inline C3PaneChoiceItem& GetChoice(const C3PaneZone& zone, int32_t index) {
  return dynamic_cast<C3PaneChoiceItem&>(zone.GetBlock(index)->GetContent());
}

class SampleForm : public C3PaneBrowserForm {
 public:
  SampleForm() { model.Assign({{{"Region"}}, {{"Year"}}, {{"Revenue"}}}); }

  void ExchangeData() override {
    // The base class goes first, and the tree must exist by the time it gets its model. The model
    // lives in the form, so it outlasts the tree and is handed over again when the frame reopens.
    C3PaneBrowserForm::ExchangeData();
    GetTree()->SetModel(&model);
  }

  widgets::RowModel model;
};

// Takes what is dropped on a zone window, and logs some callbacks.
class SampleManager : public C3PaneZoneManager {
 public:
  SampleManager(C3PaneShell& shell, const SampleForm& form) : C3PaneZoneManager(&shell), form_(form) {}

  void OnButtonDown(C3PanePoint, const Position& position) override { Note("down", position); }
  void OnDragLeave(const Position&, const Position&) override { log.push_back("leave"); }
  bool OnDragOver(const Position& source, const Position& target) override {
    // The answer is kept as well as returned, so that a test can read it after a drag.
    would_drop = accepts && !source.IsEmpty() && !target.IsOutsideObject();
    return would_drop;
  }

  bool Act(const Position& source, const Position& target) override {
    Note("act on", target);
    if (!target.GetWindow()) return false;
    Position place = target;
    // A drop on no particular block goes to the end of the window's first zone: with three blocks
    // there, the index becomes 3. The window must have a zone.
    if (place.index == kPaneNone) place.index = target.GetWindow()->GetZones().front()->GetSize();
    const bool done = source.IsOutsideObject() ? DropOutsideObject(source, place) : MoveToPosition(source, place);
    // Layout is allowed again whether or not the drop succeeded.
    target.GetWindow()->SetLayoutAllowed(true);
    return done;
  }

  void DescribeIndex(int32_t index, C3PaneBlockDescription& description) override {
    // The index serves both as the row of the model and as the block's object.
    description = {TQString(form_.model.GetText(index, 0)), index, C3PaneImageKind::Number, 7};
  }

  int32_t SlotNumber(int32_t, C3PaneObject, int32_t) override { return slot_number; }

  Log log;
  bool accepts = true;
  bool would_drop = false;
  int32_t slot_number = kPaneNone;

 private:
  void Note(const std::string& what, const Position& position) {
    log.push_back(what + ' ' + std::to_string(position.index));
  }

  const SampleForm& form_;
};

class SampleWindow : public C3PaneZoneWnd {
 public:
  // The place doubles as the window's number.
  SampleWindow(C3PanePlace place, const char* name)
      : C3PaneZoneWnd(static_cast<int32_t>(place), name, static_cast<int32_t>(place), nullptr, true) {}

  C3PaneZone& NewZone(C3PaneKind kind) {
    // The zone's number is the count of zones so far, so the first is 0 and the next 1. Zones made
    // with new pass true at the end, whereas tests with a zone on the stack pass false.
    auto* zone = new C3PaneZone(static_cast<int32_t>(GetZones().size()), kind, true);
    AddZone(zone);
    return *zone;
  }

  void OnBlockInserted(int32_t, int32_t index, C3PaneBlock&) override { inserted.push_back(index); }
  void OnChoiceSelected(C3PaneChoiceItem& choice) override { chosen.emplace_back(choice.GetText().View()); }
  void OnResized(int32_t, int32_t index) override { resized = index; }
  int32_t PlaceholderWidth(int32_t, int32_t) override { return 50; }

  std::vector<int32_t> inserted;
  Log chosen;
  int32_t resized = kPaneNone;
};

// A tree of three items, over a row of text blocks and a column of choices. Its left pane is 200 wide.
struct SampleHost {
  explicit SampleHost(C3PaneFrameWnd* new_frame = new C3PaneFrameWnd) : frame(*new_frame) {
    shell.SetFrame(new_frame);
    frame.CreateLeftPane("Objects", {}, {200, 100}, &form);
    manager.AddWindow(&top);
    manager.AddWindow(&bottom);
    row.SetOrientation(C3PaneOrientation::Horizontal);
  }

  bool Show() { return shell.Show(&form, C3PaneShowMode::Modeless); }
  C3PaneView& GetPane(C3PanePlace place) { return *frame.GetSplitter().GetPaneWindow(place); }

  // The order of these members matters: manager takes shell and form, and the zones are made by
  // windows declared before them. Destruction runs the other way, so the windows go before the
  // manager.
  C3PaneShell shell{"Sample"};
  C3PaneFrameWnd& frame;
  SampleForm form;
  SampleManager manager{shell, form};
  SampleWindow top{C3PanePlace::TopRight, "Result"};
  SampleWindow bottom{C3PanePlace::BottomRight, "Choices"};
  C3PaneZone& row = top.NewZone(C3PaneKind::Text);
  C3PaneZone& choices = bottom.NewZone(C3PaneKind::Choice);
};

// The sample, shown to a scripted user: 896 by 512 pixels, with characters of 6 by 13.
class ShownSample : public testing::Test, public SampleHost {
 protected:
  // Members are initialized before this body runs, so the scripted user is already there when the
  // frame opens.
  ShownSample() { EXPECT_TRUE(Show()); }

  ScriptedUser user;
  FrameDriver pointer{frame};
};

}  // namespace tq::test
