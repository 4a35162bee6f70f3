// The three-pane window on a document. Columns can be dragged from the tree into a list and into totals; nothing is
// computed from them, and the document does not change.

#include <string>
#include <vector>

#include "application.h"
#include "command_error.h"
#include "commands.h"
#include "document.h"
#include "frames.h"
#include "os/code_page.h"
#include "paneshell/browser_form.h"
#include "paneshell/frame_wnd.h"
#include "paneshell/images.h"
#include "paneshell/shell.h"
#include "paneshell/zone_manager.h"
#include "paneshell/zone_wnd.h"

namespace tq::host {
namespace {

using widgets::Item;

// The frames of a document, each followed by its columns. An item's number is the object of its blocks.
class Catalogue : public widgets::ItemModel {
 public:
  struct Entry {
    TQString name;
    Item frame = widgets::kNoItem;  // of a column
    C3PaneImageKind kind = C3PaneImageKind::Other;
    TQString summary{};
  };

  explicit Catalogue(TQLDB& store) {
    for (const TQFrame* frame : GetFrames(store)) Add(*frame);
  }

  const Entry& Get(C3PaneObject item) const { return entries_[static_cast<size_t>(item)]; }
  bool IsColumn(C3PaneObject item) const { return item != kPaneNoObject && Get(item).frame != widgets::kNoItem; }

  int32_t GetItemCount() const override { return static_cast<int32_t>(entries_.size()); }
  std::string GetText(Item item, int32_t) const override { return std::string(Get(item).name.View()); }
  int32_t GetImage(Item item) const override { return IsColumn(item) ? C3PaneGetImage(Get(item).kind) : kFrameImage; }
  Item GetParent(Item item) const override { return Get(item).frame; }

 private:
  static constexpr int32_t kFrameImage = 0;

  static C3PaneImageKind GetKind(const TQColumn& column) {
    using enum ColumnType;
    ColumnType type = Any;
    column.GetType(type);
    if (type == Long || type == ULong || type == Double) return C3PaneImageKind::Number;
    if (type == Time || type == Date || type == DateTime) return C3PaneImageKind::Date;
    return type == String ? C3PaneImageKind::Text : C3PaneImageKind::Other;
  }

  void Add(const TQFrame& frame) {
    const Item item = GetItemCount();
    TQString summary;
    summary.Sprintf(CountRows(frame) == 1 ? "%s has %l row" : "%s has %l rows", GetName(frame), CountRows(frame));
    entries_.push_back({.name = GetName(frame), .summary = summary});
    for (const TQColumn* column : GetColumns(frame)) {
      entries_.push_back({GetName(*column), item, GetKind(*column), summary});
    }
  }

  std::vector<Entry> entries_;
};

// A right pane with one zone, which dresses the blocks that arrive in it.
class ColumnPane : public C3PaneZoneWnd {
 public:
  ColumnPane(C3PanePlace place, const char* caption, C3PaneKind kind, const Catalogue& catalogue)
      : C3PaneZoneWnd(static_cast<int32_t>(place), caption, static_cast<int32_t>(place), nullptr, false),
        zone_(0, kind, true),
        catalogue_(catalogue) {
    AddZone(&zone_);
    zone_.SetWrap(true);
    zone_.GetColumnSize().width = kColumnWidth;
    if (kind == C3PaneKind::Text) zone_.SetOrientation(C3PaneOrientation::Horizontal);
  }

 private:
  static constexpr int32_t kColumnWidth = 220;
  static constexpr int32_t kBreathingRoom = 6;

  void OnBlockInserted(int32_t, int32_t, C3PaneBlock& block) override {
    C3PaneTextItem& content = block.GetContent();
    const Catalogue::Entry& column = catalogue_.Get(content.GetObject());
    if (auto* choice = dynamic_cast<C3PaneChoiceItem*>(&content)) return OfferTotals(*choice, column);
    content.SetText(column.name);
    content.SetImageKind(column.kind);
    content.SetWidth(content.Measure({}).GetWidth() + kBreathingRoom);
  }

  static void OfferTotals(C3PaneChoiceItem& choice, const Catalogue::Entry& column) {
    if (!choice.GetEntries().empty()) return;
    std::vector totals{"Count of ", "Lowest ", "Highest "};
    if (column.kind == C3PaneImageKind::Number) totals.insert(totals.begin(), {"Sum of ", "Average of "});
    for (const char* total : totals) choice.AddEntry(total + column.name);
    choice.Select(0);
  }

  C3PaneZone zone_;
  const Catalogue& catalogue_;
};

// A column may be dropped on a pane, and a block on either pane or, to be rid of it, on the tree.
class ColumnManager : public C3PaneZoneManager {
 public:
  ColumnManager(C3PaneShell& shell, const Catalogue& catalogue) : C3PaneZoneManager(&shell), catalogue_(catalogue) {}

  bool OnDragOver(const Position& source, const Position& target) override {
    return catalogue_.IsColumn(source.object) && !(source.IsOutsideObject() && target.IsOutsideObject());
  }

  bool Act(const Position& source, const Position& target) override {
    const bool done = target.IsOutsideObject() ? DeleteAt(source) : Place(source, target);
    Refresh();
    return done;
  }

  void DescribeIndex(int32_t item, C3PaneBlockDescription& description) override { description.object = item; }

  void Clear() {
    for (const C3PaneZoneWnd* window : GetWindows()) window->GetZones().front()->ClearZone();
    Refresh();
  }

 private:
  bool Place(const Position& source, Position target) {
    if (target.index == kPaneNone) target.index = target.GetWindow()->GetZones().front()->GetSize();
    return source.IsOutsideObject() ? DropOutsideObject(source, target) : MoveToPosition(source, target);
  }

  void Refresh() {
    for (const C3PaneZoneWnd* window : GetWindows()) window->GetZones().front()->RefreshZone();
  }

  const Catalogue& catalogue_;
};

class BrowserFrame : public C3PaneFrameWnd {
 public:
  BrowserFrame(ColumnManager& manager, const Catalogue& catalogue)
      : C3PaneFrameWnd("Browser"), manager_(manager), catalogue_(catalogue) {
    GetToolBar().SetTools({{kRemove, "Remove", "Removes the selected block", kMinusImage},
                           {kClear, "Clear", "Removes all blocks", kBinImage}},
                          kPaneSlotImages);
    ShowStatusBar(true);
    GetStatusBar().SetText("Drag columns from the tree into the panes");
  }

 private:
  static constexpr widgets::ControlId kRemove = 100;
  static constexpr widgets::ControlId kClear = 101;
  static constexpr int32_t kMinusImage = 1;
  static constexpr int32_t kBinImage = 4;

  bool OnCommand(const widgets::Event& event) override {
    if (event.IsClickOn(kRemove)) manager_.OnCommand(C3PaneCommand::Delete);
    if (event.IsClickOn(kClear)) manager_.Clear();
    if (event.Is(C3PaneBrowserView::kTree, widgets::EventCode::SelectionChanged)) ShowSummary();
    return true;
  }

  void OnIdle() override { GetToolBar().Enable(kRemove, manager_.GetFocusItem() != nullptr); }

  void ShowSummary() {
    const Item item = GetBrowserTree()->GetSelectedItem();
    if (item != widgets::kNoItem) GetStatusBar().SetText(std::string(catalogue_.Get(item).summary.View()));
  }

  ColumnManager& manager_;
  const Catalogue& catalogue_;
};

void Browse(const std::string& path, Catalogue& catalogue) {
  C3PaneShell shell(TQString(os::FromUtf8(path).text));
  ColumnManager manager(shell, catalogue);
  shell.SetFrame(new BrowserFrame(manager, catalogue));
  C3PaneFrameWnd& frame = *shell.GetFrame();

  C3PaneBrowserForm form;
  ColumnPane columns(C3PanePlace::TopRight, "Columns to show", C3PaneKind::Text, catalogue);
  ColumnPane totals(C3PanePlace::BottomRight, "Totals", C3PaneKind::Choice, catalogue);
  frame.CreateLeftPane("Frames", {}, {}, &form);
  manager.AddWindow(&columns);
  manager.AddWindow(&totals);
  if (!shell.Show(&form, C3PaneShowMode::Modeless)) throw CommandError("cannot create the window");

  widgets::TreeView& tree = *form.GetTree();
  tree.SetImages(kPaneContentImages);
  tree.SetModel(&catalogue);
  tree.Select(1);  // the first column, which opens the first frame
  frame.WaitUntil([] { return false; });
}

}  // namespace

void RunBrowse(Arguments arguments) {
  const Application application;
  Catalogue catalogue(Document(arguments[0], Document::Mode::Read).GetStore());
  const Windows windows;
  Browse(arguments[0], catalogue);
}

}  // namespace tq::host
