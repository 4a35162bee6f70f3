/*
 * Shows a tree of frames and columns, two zones to drop columns in, and a table of the result. A
 * drop, a removal, a clearing or a new choice of total ends in Parts::Recompute, which reads the
 * blocks into an Arrangement, sets its formula on one result frame in the store and points the
 * table at that frame. The pieces share the Catalogue's numbering: an item of the tree and the
 * object of a block are both an index into its entries, which gives the name, the type and the
 * frame.
 */
#include "browse_window.h"

#include <functional>
#include <string>
#include <vector>

#include "arrangement.h"
#include "cubestore/column.h"
#include "cubestore/formula.h"
#include "frames.h"
#include "paneshell/browser_form.h"
#include "paneshell/images.h"
#include "paneshell/shell.h"
#include "paneshell/zone_manager.h"
#include "widgetkit/controls.h"
#include "widgetkit/item_view.h"

namespace tq::host {
namespace {

using widgets::Item;

constexpr int32_t kTreeWidth = 200;
constexpr int32_t kArrangementHeight = 170;
constexpr char kHint[] = "Drag columns from the tree into \"Columns to show\" and \"Totals\"";
// No name that a user can give, since formulas could not refer to it.
constexpr char kResultFrame[] = "(browsed)";

// The frames of a store, each followed by its columns. An item's number is the object of its blocks.
class Catalogue : public widgets::ItemModel {
 public:
  // An entry whose frame is kNoItem is itself a frame; otherwise the field is the index of the
  // frame's entry.
  struct Entry {
    TQString name;
    Item frame = widgets::kNoItem;  // of a column
    ColumnType type = ColumnType::Any;
    TQString summary{};
  };

  // The list is taken once. Indices therefore stay valid while the window lives, and the columns
  // and the result frame that Compute adds to the store later do not show up in the tree.
  explicit Catalogue(TQLDB& store) {
    for (TQFrame* frame : GetFrames(store)) Add(*frame);
  }

  const Entry& Get(C3PaneObject item) const { return entries_[static_cast<size_t>(item)]; }
  // Checks the range as well, which Get does not, so a number from outside must pass here first.
  bool IsColumn(C3PaneObject item) const {
    return item >= 0 && item < GetItemCount() && Get(item).frame != widgets::kNoItem;
  }

  int32_t GetItemCount() const override { return static_cast<int32_t>(entries_.size()); }
  std::string GetText(Item item, int32_t) const override { return std::string(Get(item).name.View()); }
  int32_t GetImage(Item item) const override {
    return IsColumn(item) ? C3PaneGetImage(GetImageKind(Get(item).type)) : kFrameImage;
  }
  Item GetParent(Item item) const override { return Get(item).frame; }

  static C3PaneImageKind GetImageKind(ColumnType type) {
    using enum ColumnType;
    if (type == Long || type == ULong || type == Double) return C3PaneImageKind::Number;
    if (type == Time || type == Date || type == DateTime) return C3PaneImageKind::Date;
    return type == String ? C3PaneImageKind::Text : C3PaneImageKind::Other;
  }

 private:
  static constexpr int32_t kFrameImage = 0;

  // A derived frame makes its columns when it is refreshed. One that cannot be is shown without them.
  void Add(TQFrame& frame) {
    frame.Refresh();
    // Taken before the frame's entry is added, so it is that entry's index. A first frame with two
    // columns gets 0, its columns 1 and 2, and the next frame 3.
    const Item item = GetItemCount();
    TQString summary;
    summary.Sprintf(CountRows(frame) == 1 ? "%s has %l row" : "%s has %l rows", GetName(frame), CountRows(frame));
    entries_.push_back({.name = GetName(frame), .summary = summary});
    for (const TQColumn* column : GetColumns(frame)) {
      ColumnType type = ColumnType::Any;
      column->GetType(type);
      // Columns carry the summary of their frame, so selecting either in the tree can show it.
      entries_.push_back({GetName(*column), item, type, summary});
    }
  }

  std::vector<Entry> entries_;
};

// A zone window of one zone, which dresses the blocks that arrive in it.
class ColumnPane : public C3PaneZoneWnd {
 public:
  ColumnPane(int32_t number, C3PaneKind kind, const Catalogue& catalogue, Panel& parent, std::function<void()> changed)
      : C3PaneZoneWnd(number, {}, number, &parent, false),
        zone_(0, kind, true),
        catalogue_(catalogue),
        changed_(std::move(changed)) {
    AddZone(&zone_);
    zone_.SetWrap(true);
    zone_.GetColumnSize().width = kColumnWidth;
    zone_.SetOrientation(C3PaneOrientation::Horizontal);
  }

  C3PaneZone& GetZone() { return zone_; }
  const C3PaneZone& GetZone() const { return zone_; }

 private:
  static constexpr int32_t kColumnWidth = 220;
  static constexpr int32_t kBreathingRoom = 6;

  void OnBlockInserted(int32_t, int32_t, C3PaneBlock& block) override {
    // A block arrives with just its catalogue number, from which its text, its totals and its
    // image are set. The width comes last because it is measured from what was set.
    C3PaneTextItem& content = block.GetContent();
    const Catalogue::Entry& column = catalogue_.Get(content.GetObject());
    if (auto* choice = dynamic_cast<C3PaneChoiceItem*>(&content)) OfferTotals(*choice, column);
    if (content.GetKind() == C3PaneKind::Text) content.SetText(column.name);
    content.SetImageKind(Catalogue::GetImageKind(column.type));
    FitWidth(content);
  }

  // "Average of quantity" needs more room than "Sum of quantity".
  void OnChoiceSelected(C3PaneChoiceItem& choice) override {
    FitWidth(choice);
    changed_();
  }

  static void FitWidth(C3PaneTextItem& content) { content.SetWidth(content.Measure({}).GetWidth() + kBreathingRoom); }

  static void OfferTotals(C3PaneChoiceItem& choice, const Catalogue::Entry& column) {
    // A block that already has entries keeps them with the user's choice; filling it again would
    // double the entries and fall back to the first.
    if (!choice.GetEntries().empty()) return;
    // The entries follow the order of GetTotalKinds, because ReadArrangement takes the selection
    // as an index into that list. For a text column, selection 0 is Count, not Sum.
    for (const TotalKind kind : GetTotalKinds(column.type)) choice.AddEntry(GetTotalName({kind, column.name}));
    choice.Select(0);
  }

  C3PaneZone zone_;
  const Catalogue& catalogue_;
  std::function<void()> changed_;
};

// The top right pane: the columns to show over the totals, each under its caption.
class ArrangementPane : public C3PaneWnd {
 public:
  ArrangementPane(const Catalogue& catalogue, std::function<void()> changed)
      : columns_(kColumnsNumber, C3PaneKind::Text, catalogue, *this, changed),
        totals_(kTotalsNumber, C3PaneKind::Choice, catalogue, *this, changed) {
    columns_caption_.SetText("Columns to show");
    totals_caption_.SetText("Totals");
  }

  ColumnPane& GetColumns() { return columns_; }
  ColumnPane& GetTotals() { return totals_; }

  void SetManager(C3PaneZoneManager& manager) {
    // The order of adding is the order in which GetArrangedFrame looks through the windows. Until
    // this is called, OnCommand handles nothing.
    manager_ = &manager;
    manager.AddWindow(&columns_);
    manager.AddWindow(&totals_);
  }

  void OnInitialUpdate() override {
    for (ColumnPane* pane : {&columns_, &totals_}) pane->OnInitialUpdate();
  }
  void OnFont(const C3PaneFont& font) override {
    // The height of the captions follows the font, so the panes below them must be laid out again.
    caption_height_ = font.height + kGap;
    for (ColumnPane* pane : {&columns_, &totals_}) pane->OnFont(font);
    OnResize();
  }
  bool OnCommand(C3PaneCommand command) override { return manager_ && manager_->OnCommand(command); }

 private:
  static constexpr int32_t kColumnsNumber = 1;
  static constexpr int32_t kTotalsNumber = 2;
  static constexpr int32_t kGap = 6;

  // Half of the height for each.
  void OnResize() override {
    // With a height of 170 and captions of 19, each half is 85: the first pane spans 19 to 85, the
    // second caption ends at 104, and the second pane spans 104 to 170.
    const int32_t width = GetRect().GetWidth();
    const int32_t half = GetRect().GetHeight() / 2;
    int32_t top = 0;
    for (auto [caption, pane] : {std::pair{&columns_caption_, &columns_}, {&totals_caption_, &totals_}}) {
      PlaceControl(*caption, {kGap, top + kGap / 2, width, top + caption_height_});
      pane->SetRect({0, top + caption_height_, width, top + half});
      top += half;
    }
  }

  widgets::Label& columns_caption_ = AddControl<widgets::Label>(kColumnsCaption);
  widgets::Label& totals_caption_ = AddControl<widgets::Label>(kTotalsCaption);
  static constexpr widgets::ControlId kColumnsCaption = 1;
  static constexpr widgets::ControlId kTotalsCaption = 2;
  ColumnPane columns_;
  ColumnPane totals_;
  C3PaneZoneManager* manager_ = nullptr;
  int32_t caption_height_ = 19;
};

// The cells of a frame, read as they come into sight.
class ResultModel : public widgets::ItemModel {
 public:
  // Null shows nothing.
  void Show(const TQFrame* frame) {
    // Keeps pointers to the frame's columns and a copy of the row count. After the frame is
    // computed again, Show must be called again, or the table would go on with the old count.
    columns_ = frame ? GetColumns(*frame) : std::vector<TQColumn*>();
    rows_ = frame ? CountRows(*frame) : 0;
    NotifyReplaced();
  }

  std::vector<widgets::Column> GetHeadings() const {
    std::vector<widgets::Column> headings;
    for (const TQColumn* column : columns_) headings.push_back({std::string(GetName(*column).View())});
    return headings;
  }

  int32_t GetItemCount() const override { return rows_; }
  std::string GetText(Item item, int32_t column) const override {
    // A column outside the present headings gives an empty text, as does an empty value. The row
    // is not checked here.
    if (column < 0 || static_cast<size_t>(column) >= columns_.size()) return {};
    TQValue value;
    columns_[static_cast<size_t>(column)]->GetValue(item, value);
    return value.IsEmpty() ? std::string() : std::string(static_cast<TQString>(value).View());
  }

 private:
  std::vector<TQColumn*> columns_;
  int32_t rows_ = 0;
};

// The bottom right pane.
class ResultPane : public C3PaneWnd {
 public:
  explicit ResultPane(ResultModel& model) : model_(model) { table_.SetModel(&model_); }

  // The headings are read from the model, so this must follow ResultModel::Show; replacing the
  // rows does not change them by itself.
  void ShowHeadings() { table_.SetColumns(model_.GetHeadings()); }

 private:
  static constexpr widgets::ControlId kTable = 1;

  void OnResize() override { PlaceControl(table_, C3PaneRect::At({}, GetRect().GetSize())); }

  ResultModel& model_;
  widgets::TableView& table_ = AddControl<widgets::TableView>(kTable);
};

// A column may be dropped on either zone, and a block on either zone or, to be rid of it, on the tree. The columns
// all come from one frame.
class BrowseManager : public C3PaneZoneManager {
 public:
  BrowseManager(C3PaneShell& shell, const Catalogue& catalogue, std::function<void()> changed)
      : C3PaneZoneManager(&shell), catalogue_(catalogue), changed_(std::move(changed)) {}

  bool OnDragOver(const Position& source, const Position& target) override {
    // "Outside" stands for the tree here. Frames cannot be dragged, and a drag from the tree back
    // to the tree does nothing.
    if (!catalogue_.IsColumn(source.object) || (source.IsOutsideObject() && target.IsOutsideObject())) return false;
    const Item frame = GetArrangedFrame();
    // A block that is already in a zone may move freely, since its frame is the arranged one. A
    // column from the tree must belong to that frame, unless nothing is arranged yet.
    return !source.IsOutsideObject() || frame == widgets::kNoItem || frame == catalogue_.Get(source.object).frame;
  }

  bool Act(const Position& source, const Position& target) override {
    // A drop on the tree deletes the block. The zones are redrawn and the result recomputed even
    // when the step reports failure, so the table matches the blocks in either case.
    const bool done = target.IsOutsideObject() ? DeleteAt(source) : Place(source, target);
    Refresh();
    changed_();
    return done;
  }

  // The tree's item number becomes the block's object unchanged; the rest of the window relies on
  // both being the same catalogue index.
  void DescribeIndex(int32_t item, C3PaneBlockDescription& description) override { description.object = item; }

  void Clear() {
    // The front zone is enough, because a ColumnPane has exactly one.
    for (const C3PaneZoneWnd* window : GetWindows()) window->GetZones().front()->ClearZone();
    Refresh();
    changed_();
  }

  // The frame whose columns are arranged, or none.
  Item GetArrangedFrame() const {
    for (const C3PaneZoneWnd* window : GetWindows()) {
      // Returns at the first block found. That one can speak for the others because OnDragOver
      // refuses a column of a second frame.
      for (const C3PaneBlock* block : window->GetZones().front()->GetBlocks()) {
        return catalogue_.Get(block->GetContent().GetObject()).frame;
      }
    }
    return widgets::kNoItem;
  }

 private:
  bool Place(const Position& source, Position target) {
    // A drop that names no place in the zone goes behind the last block. The target is taken by
    // value so that it can be completed here.
    if (target.index == kPaneNone) target.index = target.GetWindow()->GetZones().front()->GetSize();
    return source.IsOutsideObject() ? DropOutsideObject(source, target) : MoveToPosition(source, target);
  }

  void Refresh() {
    for (const C3PaneZoneWnd* window : GetWindows()) window->GetZones().front()->RefreshZone();
  }

  const Catalogue& catalogue_;
  std::function<void()> changed_;
};

// Its right panes are the host's own, and not the zone windows.
class BrowseShell : public C3PaneShell {
 public:
  using C3PaneShell::C3PaneShell;

  void OnWindowAdded(C3PaneZoneWnd*, const TQClassRecord*) override {}
};

class BrowserFrame : public C3PaneFrameWnd {
 public:
  BrowserFrame(BrowseManager& manager, const Catalogue& catalogue)
      : C3PaneFrameWnd("Browser"), manager_(manager), catalogue_(catalogue) {
    GetToolBar().SetTools({{kRemove, "Remove", "Removes the selected block", kMinusImage},
                           {kClear, "Clear", "Removes all blocks", kBinImage}},
                          kPaneSlotImages);
    SetAccelerators({{{.character = kControlW}, kClose}, {{.character = kControlQ}, kClose}});
    ShowStatusBar(true);
    GetStatusBar().SetText(kHint);
  }

 private:
  static constexpr widgets::ControlId kRemove = 100;
  static constexpr widgets::ControlId kClear = 101;
  static constexpr widgets::ControlId kClose = 102;
  // The character that a terminal-style Control key gives is the letter's place in the alphabet:
  // 'q' - 'a' + 1 is 17, and Control-W gives 23.
  static constexpr char kControlQ = 'q' - 'a' + 1;
  static constexpr char kControlW = 'w' - 'a' + 1;
  static constexpr int32_t kMinusImage = 1;
  static constexpr int32_t kBinImage = 4;

  bool OnCommand(const widgets::Event& event) override {
    if (event.IsClickOn(kRemove)) manager_.OnCommand(C3PaneCommand::Delete);
    if (event.IsClickOn(kClear)) manager_.Clear();
    // As the window's own close would, so that the layout is kept.
    if (event.IsClickOn(kClose)) OnCloseRequest();
    if (event.Is(C3PaneBrowserView::kTree, widgets::EventCode::SelectionChanged)) ShowSummary();
    return true;
  }

  // Checked whenever the window is idle, so Remove follows the focus without the zones having to
  // report it.
  void OnIdle() override { GetToolBar().Enable(kRemove, manager_.GetFocusItem() != nullptr); }

  // While nothing is arranged; afterwards the status tells of the result, or which frame the columns must come from.
  void ShowSummary() {
    const Item item = GetBrowserTree()->GetSelectedItem();
    if (item == widgets::kNoItem) return;
    const Item arranged = manager_.GetArrangedFrame();
    // A selected frame stands for itself, a column for the frame it belongs to. When that is the
    // arranged frame, the status is left alone and goes on describing the result.
    const Item frame = catalogue_.IsColumn(item) ? catalogue_.Get(item).frame : item;
    if (arranged == widgets::kNoItem) {
      GetStatusBar().SetText(std::string(catalogue_.Get(item).summary.View()));
    } else if (arranged != frame) {
      GetStatusBar().SetText("The arrangement holds columns of " + std::string(catalogue_.Get(arranged).name.View()) +
                             ": clear it to arrange those of another frame");
    }
  }

  BrowseManager& manager_;
  const Catalogue& catalogue_;
};

}  // namespace

// Holds the window's pieces in an order that matters: members are built from top to bottom and
// destroyed in reverse, and later ones keep references to earlier ones. The catalogue must precede
// the manager and the arrangement pane, and the model must precede the result pane. The callbacks
// capture this object, so it must not move.
struct BrowseWindow::Parts {
  Parts(TQLDB& store_, const std::string& title)
      : store(store_), catalogue(store), shell(TQString(title)), manager(shell, catalogue, [this] { Recompute(); }) {
    frame = new BrowserFrame(manager, catalogue);
    shell.SetFrame(frame);
    frame->CreateLeftPane("Frames", {}, {kTreeWidth, 0}, &form);
    arrangement.SetManager(manager);
    frame->CreateRightPane(C3PanePlace::TopRight, "Arrangement", {}, {0, kArrangementHeight}, &arrangement);
    frame->CreateRightPane(C3PanePlace::BottomRight, "Result", {}, {}, &result);
  }

  Arrangement ReadArrangement() {
    Arrangement read;
    for (const C3PaneBlock* block : arrangement.GetColumns().GetZone().GetBlocks()) {
      const C3PaneObject object = block->GetContent().GetObject();
      // Set again for each block, to the same name, since the blocks share one frame.
      read.frame = catalogue.Get(catalogue.Get(object).frame).name;
      const TQString& name = catalogue.Get(object).name;
      // A column dropped twice is shown once, at its first place.
      if (std::ranges::find(read.shown, name) == read.shown.end()) read.shown.push_back(name);
    }
    for (const C3PaneBlock* block : arrangement.GetTotals().GetZone().GetBlocks()) {
      const auto* choice = dynamic_cast<const C3PaneChoiceItem*>(&block->GetContent());
      const Catalogue::Entry& column = catalogue.Get(block->GetContent().GetObject());
      const std::span<const TotalKind> kinds = GetTotalKinds(column.type);
      // A block without a valid choice adds no total. If there is nothing else, the arrangement
      // stays empty and the hint returns.
      if (!choice || choice->GetSelection() < 0 || static_cast<size_t>(choice->GetSelection()) >= kinds.size()) {
        continue;
      }
      read.frame = catalogue.Get(column.frame).name;
      const Total total{kinds[static_cast<size_t>(choice->GetSelection())], column.name};
      // Equal means the same kind and the same column: "Sum of quantity" twice counts once, while
      // a sum and a count of quantity both stay.
      if (std::ranges::find(read.totals, total) == read.totals.end()) read.totals.push_back(total);
    }
    return read;
  }

  // A total reads a column that repeats the totalled one under the total's name.
  void AddTotalSource(TQFrame& source, const Total& total, ColumnType type) const {
    TQColumn* column = nullptr;
    // Found when an earlier computation has already added it; the column stays in the frame and is
    // used again.
    if (source.FindColumn(GetTotalName(total), column).IsSuccess()) return;
    // The copy has the type of the totalled column, and its values come from the formula set
    // below.
    TQColumnSpec spec(type, StorageKind::OnTheFly);
    spec.name = GetTotalName(total);
    TQFormula* formula = nullptr;
    if (source.CreateColumn(spec, column).IsSuccess() && column->NewFormula(formula).IsSuccess()) {
      formula->SetText(GetTotalSourceFormula(GetName(source), total));
    }
  }

  bool Compute(const Arrangement& arranged, const TQString& text) {
    TQFrame* source = nullptr;
    if (!store.GetFrame(arranged.frame, source, /*copy=*/false)) return false;
    // The source columns must exist before the formula is set, because it refers to them by name,
    // such as sales/Sum of quantity.
    for (const Total& total : arranged.totals) {
      TQColumn* column = nullptr;
      ColumnType type = ColumnType::Any;
      if (source->FindColumn(total.column, column).IsSuccess()) column->GetType(type);
      AddTotalSource(*source, total, type);
    }
    TQFormula* formula = nullptr;
    // The result frame is made once and then reused. Later arrangements just replace the text of
    // its first formula, so the store does not gather a frame for each change.
    if (!result_frame && store.CreateFrame(kResultFrame, result_frame).IsSuccess()) {
      result_frame->AddFormula("Definition", formula);
    }
    if (!result_frame || !result_frame->GetFormula(0, formula)) return false;
    // The frame is refreshed only if it has taken the text. After a failure it may still hold
    // something older, which is why Recompute then shows no frame at all.
    return formula->SetText(text).IsSuccess() && result_frame->Refresh().IsSuccess();
  }

  // Leaves the table and the status in step for three outcomes: nothing arranged gives an empty
  // table and the hint, a failure gives an empty table and the formula that failed, and success
  // gives the rows and their count.
  void Recompute() {
    const Arrangement arranged = ReadArrangement();
    const TQString text = MakeFormula(arranged);
    const bool computed = !arranged.IsEmpty() && Compute(arranged, text);
    model.Show(computed ? result_frame : nullptr);
    // After Show, since the headings come from the columns that the model has just taken.
    result.ShowHeadings();
    std::string status = kHint;
    if (computed) {
      const int32_t rows = CountRows(*result_frame);
      // Reads, for example, "3 rows, from PROJECTION(sales,sales/city)".
      status = std::to_string(rows) + (rows == 1 ? " row, from " : " rows, from ") + std::string(text.View());
    } else if (!arranged.IsEmpty()) {
      status = "The store cannot compute " + std::string(text.View());
    }
    frame->GetStatusBar().SetText(status);
  }

  TQLDB& store;
  Catalogue catalogue;
  BrowseShell shell;
  BrowseManager manager;
  BrowserFrame* frame = nullptr;  // the shell's
  C3PaneBrowserForm form;
  ArrangementPane arrangement{catalogue, [this] { Recompute(); }};
  ResultModel model;
  ResultPane result{model};
  TQFrame* result_frame = nullptr;
};

BrowseWindow::BrowseWindow(TQLDB& store, const std::string& title) : parts_(std::make_unique<Parts>(store, title)) {}

BrowseWindow::~BrowseWindow() = default;

bool BrowseWindow::Show() {
  // On failure the tree is left unfilled and the caller reports it. The call is modeless, so the
  // tree can be filled and an item selected before Wait.
  if (!parts_->shell.Show(&parts_->form, C3PaneShowMode::Modeless)) return false;
  widgets::TreeView& tree = *parts_->form.GetTree();
  tree.SetImages(kPaneContentImages);
  tree.SetModel(&parts_->catalogue);
  if (parts_->catalogue.GetItemCount() > 1) tree.Select(1);  // the first column, which opens the first frame
  return true;
}

void BrowseWindow::Wait() {
  // The condition is never met, so it is the closing of the window that ends the wait.
  parts_->frame->WaitUntil([] { return false; });
}

// These refer to pieces inside parts_, so they are valid no longer than this BrowseWindow.
C3PaneFrameWnd& BrowseWindow::GetFrame() const { return *parts_->frame; }
C3PaneZoneWnd& BrowseWindow::GetColumnsWindow() const { return parts_->arrangement.GetColumns(); }
C3PaneZoneWnd& BrowseWindow::GetTotalsWindow() const { return parts_->arrangement.GetTotals(); }
const widgets::ItemModel& BrowseWindow::GetResult() const { return parts_->model; }

}  // namespace tq::host
