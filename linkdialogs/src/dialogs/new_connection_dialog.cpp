#include "linkdialogs/new_connection_dialog.h"

#include "corekit/array.h"
#include "driver_access.h"
#include "entries.h"
#include "linkdialogs/connection_list_dialog.h"
#include "sqlprofile/drivers.h"
#include "texts.h"

using namespace tq::widgets;
using tq::Text;

namespace {

constexpr uint32_t kHelpId = 0x802;
constexpr uint16_t kLevelOfOfferedDrivers = 8;

std::vector<RowModel::Row> ListDrivers() {
  TQArrayTQString layers;
  TQArrayTQString display_names;
  TQArrayTQString rdbms_names;
  TQSqlProfile_ListDrivers(layers, display_names, rdbms_names, kLevelOfOfferedDrivers);
  std::vector<RowModel::Row> rows;
  for (const TQString& name : display_names) rows.push_back({.cells = {std::string(name.View())}});
  return rows;
}

}  // namespace

TQNewConnectionDialog::TQNewConnectionDialog(Window* parent, TQConnectionListDialog* owner, TQSqlManagerClient* manager,
                                             uint16_t allowed_kinds, const TQConnectionOptions* options)
    : Dialog("dac/16802.dialog", parent ? parent : owner),
      manager_(manager),
      options_(options ? *options : TQConnectionOptions{.allowed_kinds = 0}) {
  if (options_.allowed_kinds == 0) options_.allowed_kinds = allowed_kinds;
  if (!options_.is_name_free) {
    options_.is_name_free = [owner](const TQString& name, ConnectionKind kind) {
      return owner ? owner->CheckName(name, kind) : !tq::IsBlank(name);
    };
  }
  SetHelpId(kHelpId);
  picture_.SetImage({"dac/16802.png"});
  drivers_.SetModel(&rows_);
  rdbms_.SetReadOnly(true);
}

TQSuccess TQNewConnectionDialog::GetResult(TQConnectEntry& entry) const {
  tq::SetFields(entry, tq::GetFields(entry_));
  entry.SetAccess(entry_.GetAccess());
  entry.SetState(entry_.GetState());
  return TQSuccess::Ok();
}

bool TQNewConnectionDialog::OnOpen() {
  tq::SetCaptions(*this, Text::NewTitle,
                  {{introduction_, Text::NewIntroduction},
                   {driver_label_, Text::DriverLabel},
                   {rdbms_label_, Text::RdbmsLabel},
                   {ok_, Text::Ok},
                   {cancel_, Text::Cancel},
                   {help_, Text::Help}});
  rows_.Assign(ListDrivers());
  if (rows_.GetItemCount() == 0) ok_.SetEnabled(false);
  return true;
}

bool TQNewConnectionDialog::OnEvent(const Event& event) {
  if (event.Is(kDriverList, EventCode::ChoiceChanged)) {
    // Each choice turns OK on again, as long as there are drivers to choose from.
    if (rows_.GetItemCount() > 0) ok_.SetEnabled(true);
    rdbms_.SetText(std::string(GetSelectedDriver().rdbms.View()));
  } else if (event.IsClickOn(kOkButton)) {
    Accept();
  } else if (event.Is(kDriverList, EventCode::ChoiceActivated)) {
    // The list can be activated with nothing selected; only OK tells the user to choose.
    if (!GetSelectedName().empty()) Accept();
  } else {
    return false;
  }
  return true;
}

// Empty when none is selected.
std::string TQNewConnectionDialog::GetSelectedName() const {
  const Item row = drivers_.GetSelectedItem();
  return row == kNoItem ? std::string() : rows_.GetText(row, 0);
}

// Empty when none is selected.
TQNewConnectionDialog::Driver TQNewConnectionDialog::GetSelectedDriver() const {
  Driver driver;
  const std::string name = GetSelectedName();
  if (!name.empty()) TQSqlProfile_FindDriver(TQString(name), driver.layer, driver.rdbms);
  return driver;
}

void TQNewConnectionDialog::Accept() {
  if (Validate(GetSelectedDriver().layer).IsSuccess()) {
    End(DialogResult::Ok);
  } else {
    drivers_.Focus();
  }
}

TQSuccess TQNewConnectionDialog::Validate(const TQString& layer) {
  TQConnectionFields fields{.network_layer = layer};
  const TQBorrowedConnection connection = tq::BorrowConnection(manager_, fields);
  if (!connection.IsUsable()) {
    tq::ShowWarning(this, layer.IsEmpty() ? LoadText(Text::NoDriverChosen) : FormatText(Text::CannotCreate, layer));
    return TQSuccess::Failure();
  }
  options_.text = LoadText(Text::SetUpTitle);
  const TQSuccess result = tq::RunSetUp(*connection.Get(), this, fields, options_);
  if (!result) return result;
  tq::SetFields(entry_, fields);
  entry_.SetAccess(ConnectionAccess::Writable);
  entry_.SetState(ConnectionState::New);
  return result;
}
