/*
 * Lets the user pick rows of a list in one of two views, a table or a tree, each with its own
 * model over the same rows. What the views share is picked_rows_, which holds row numbers and not
 * items, so that a selection survives a change of view. An event first collects the selection of
 * the visible view, then changes the state, and then Fill shows the rows again and restores the
 * selection. A refresh replaces the rows themselves, so it drops the picks instead.
 */
#include "dialog.h"

#include <algorithm>
#include <numeric>

#include "rights.h"
#include "texts.h"
#include "widgetkit/feedback.h"
#include "widgetkit/rights.h"

using namespace tq::lov;
using namespace tq::widgets;

namespace {

constexpr uint32_t kHelpId = 3586;
constexpr char kDialogName[] = "Display LOV Dlg";
constexpr char kTreeImage[] = "valuelist/15402.png";
constexpr char kTableImage[] = "valuelist/15403.png";
constexpr char kNodeImages[] = "valuelist/3999.png";

SelectionMode ToSelectionMode(LovSelection selection) {
  if (selection == LovSelection::None) return SelectionMode::None;
  return selection == LovSelection::Multiple ? SelectionMode::Multiple : SelectionMode::Single;
}

Right GetRefreshRight(const TQLov& list) {
  if (list.GetRequester()->GetApplicationId() != kApplicationWithOwnRights) return GetRight(kRefreshCommand);
  // Granted is the answer when there is no service object to ask, because GetRight then leaves its
  // argument alone.
  UserRight right = UserRight::Granted;
  list.GetRight(kOwnRefreshRight, right);
  if (right == UserRight::Hidden) return Right::Hidden;
  return right == UserRight::Disabled ? Right::Disabled : Right::Granted;
}

}  // namespace

TQLovDialog::TQLovDialog(Window* parent, TQLov& list, int32_t qualification, LovSelection selection,
                         LovShowMode show_mode)
    : Dialog("valuelist/15404.dialog", parent),
      list_(list),
      shows_table_(show_mode == LovShowMode::Table),
      table_model_(list),
      tree_model_(list, qualification) {
  SetName(kDialogName);
  SetHelpId(kHelpId);
  table_.SetModel(&table_model_);
  tree_.SetModel(&tree_model_);
  table_.SetSelectionMode(ToSelectionMode(selection));
  tree_.SetSelectionMode(ToSelectionMode(selection));
  picked_only_.SetEnabled(selection != LovSelection::None);

  tree_.SetImages({{kNodeImages}});
  tree_picture_.SetImage({kTreeImage});
  table_picture_.SetImage({kTableImage});
  refresh_.SetImage({kTableImage});
}

bool TQLovDialog::OnOpen() {
  SetCaptions();
  (shows_table_ ? table_choice_ : tree_choice_).Choose();
  OfferRefresh();
  Fill();
  // Comes after Fill, which is what makes the chosen view visible.
  GetView().Focus();
  return true;
}

void TQLovDialog::SetCaptions() {
  const std::string object_name(list_.GetObjectName().View());
  SetTitle(LoadText(Text::Title) + (object_name.empty() ? "" : " " + object_name));
  picked_only_.SetText(LoadText(Text::PickedOnly));
  table_choice_.SetText(LoadText(Text::TableView));
  tree_choice_.SetText(LoadText(Text::TreeView));
  ok_.SetText(LoadText(Text::Ok));
  cancel_.SetText(LoadText(Text::Cancel));
  help_.SetText(LoadText(Text::Help));
}

void TQLovDialog::OfferRefresh() {
  const Right right = GetRefreshRight(list_);
  refresh_.SetVisible(right != Right::Hidden);
  refresh_.SetEnabled(right != Right::Disabled);
}

bool TQLovDialog::OnEvent(const Event& event) {
  if (event.IsClickOn(kOkButton)) {
    CollectPickedRows();
    End(DialogResult::Ok);
  } else if (event.IsClickOn(kRefresh)) {
    Refresh();
  } else if (event.Is(kPickedOnly, EventCode::CheckToggled) || event.code == EventCode::RadioChosen) {
    const BusyScope busy;
    // Must come before shows_table_ changes, because GetView and GetModel go by it. The other way
    // round, the picks would be read from the view that is only about to appear.
    CollectPickedRows();
    shows_table_ = table_choice_.IsChosen();
    Fill();
  } else {
    return false;
  }
  return true;
}

// When it fails, the views show what the list still holds.
void TQLovDialog::Refresh() {
  list_.Refresh();
  const BusyScope busy;
  // The models point into the rows that are about to be replaced.
  table_model_.Show({});
  tree_model_.Show({});
  list_.CopyResultRows();
  // The old numbers may mean other rows now, or rows past the end.
  picked_rows_.clear();
  Fill();
}

void TQLovDialog::CollectPickedRows() {
  picked_rows_.clear();
  for (const Item item : GetView().GetSelection()) {
    // An item that stands for no row of the list is left out of the picks.
    if (const int32_t row = GetModel().GetRow(item); row != kNoRow) picked_rows_.push_back(row);
  }
}

std::vector<int32_t> TQLovDialog::ListRowsToShow() const {
  if (picked_only_.IsChecked()) return picked_rows_;
  const int32_t column_count = list_.GetColumnNames().GetSize();
  // The values lie row after row in one flat array, so 12 values in 3 columns make rows 0 to 3.
  // Without columns there are no rows, and nothing is divided by zero.
  std::vector<int32_t> rows(static_cast<size_t>(column_count == 0 ? 0 : list_.GetValues().GetSize() / column_count));
  std::iota(rows.begin(), rows.end(), 0);
  return rows;
}

// Fills only the visible model. The other keeps what it last showed until the user changes to it,
// which comes through here again.
void TQLovDialog::Fill() {
  std::vector<Column> columns;
  for (const TQString& name : list_.GetColumnNames()) columns.push_back({std::string(name.View())});
  table_.SetColumns(std::move(columns));
  table_.SetVisible(shows_table_);
  tree_.SetVisible(!shows_table_);

  const std::vector<int32_t> rows = ListRowsToShow();
  // The items must match the rows in number and order, since the loop below pairs them by place.
  const std::vector<Item> items = GetModel().Show(rows);
  std::vector<Item> selection;
  for (size_t place = 0; place < rows.size(); ++place) {
    // A binary search, so picked_rows_ has to be in ascending order.
    if (std::ranges::binary_search(picked_rows_, rows[place])) selection.push_back(items[place]);
  }
  GetView().SetSelection(std::move(selection));
}

ItemView& TQLovDialog::GetView() {
  if (shows_table_) return table_;
  return tree_;
}

RowsModel& TQLovDialog::GetModel() {
  if (shows_table_) return table_model_;
  return tree_model_;
}
