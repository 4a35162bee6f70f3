#pragma once

#include <cstdint>
#include <vector>

#include "row_models.h"
#include "valuelist/lov.h"
#include "widgetkit/controls.h"
#include "widgetkit/dialog.h"
#include "widgetkit/item_view.h"

// Shows the rows that a list has copied, as a table or as a tree, for the user to pick from.
class TQLovDialog final : public tq::widgets::Dialog {
 public:
  TQLovDialog(Window* parent, TQLov& list, int32_t qualification, LovSelection selection, LovShowMode show_mode);

  // In ascending order. They are rows of the list as it is afterwards, since the user may have refreshed it.
  const std::vector<int32_t>& GetPickedRows() const { return picked_rows_; }
  LovShowMode GetShowMode() const { return shows_table_ ? LovShowMode::Table : LovShowMode::Tree; }

 private:
  enum Id : tq::widgets::ControlId {
    kTable = 105,
    kTree = 106,
    kPickedOnly = 1004,
    kTableChoice = 1012,
    kTreeChoice = 1013,
    kTreePicture = 1017,
    kTablePicture = 1018,
    kRefresh = 1019,
  };

  bool OnOpen() override;
  bool OnEvent(const tq::widgets::Event& event) override;

  void SetCaptions();
  void OfferRefresh();
  void Refresh();
  void CollectPickedRows();
  std::vector<int32_t> ListRowsToShow() const;
  void Fill();

  tq::widgets::ItemView& GetView();
  tq::lov::RowsModel& GetModel();

  TQLov& list_;
  bool shows_table_;
  std::vector<int32_t> picked_rows_;

  tq::lov::TableModel table_model_;
  tq::lov::TreeModel tree_model_;

  tq::widgets::TableView table_{*this, kTable};
  tq::widgets::TreeView tree_{*this, kTree};
  tq::widgets::CheckBox picked_only_{*this, kPickedOnly};
  tq::widgets::RadioButton table_choice_{*this, kTableChoice};
  tq::widgets::RadioButton tree_choice_{*this, kTreeChoice};
  tq::widgets::Picture table_picture_{*this, kTablePicture};
  tq::widgets::Picture tree_picture_{*this, kTreePicture};
  tq::widgets::Button refresh_{*this, kRefresh};
  tq::widgets::Button ok_{*this, tq::widgets::kOkButton};
  tq::widgets::Button cancel_{*this, tq::widgets::kCancelButton};
  tq::widgets::Button help_{*this, tq::widgets::kHelpButton};
};
