#include "linkdialogs/connection_list_dialog.h"

#include <algorithm>
#include <array>
#include <functional>

#include "application_kind.h"
#include "driver_access.h"
#include "entries.h"
#include "linkdialogs/connection_list.h"
#include "linkdialogs/new_connection_dialog.h"
#include "sqlhub/manager_request.h"
#include "sqlprofile/drivers.h"
#include "texts.h"
#include "widgetkit/message.h"

using namespace tq::widgets;
using tq::Text;

namespace {

constexpr uint32_t kHelpId = 0x801;

struct KindLook {
  ConnectionKind kind;
  Text text;
  int32_t image;
};

constexpr auto kKindLooks = std::to_array<KindLook>({
    {ConnectionKind::Shared, Text::Shared, 0},
    {ConnectionKind::Personal, Text::Personal, 1},
    {ConnectionKind::Repository, Text::Repository, 2},
});

TQString GetDriverName(const TQConnectEntry& entry) {
  TQString display_name;
  TQString rdbms;
  TQSqlProfile_SplitDriver(entry.GetNetworkLayer(), display_name, rdbms);
  return display_name;
}

RowModel::Row MakeRow(const TQConnectEntry& entry, const TQString& driver) {
  const auto look = std::ranges::find(kKindLooks, entry.GetKind(), &KindLook::kind);
  const bool is_known = look != kKindLooks.end();
  return {.cells = {std::string(entry.GetLogName().View()), is_known ? LoadText(look->text) : "",
                    std::string(driver.View()), std::string(entry.GetRdbms().View())},
          .image = is_known ? look->image : kNoImage,
          .tag = reinterpret_cast<intptr_t>(&entry)};
}

// An entry whose access was never settled may not be changed from the list either.
bool IsWritable(const TQConnectEntry& entry) { return entry.GetAccess() == ConnectionAccess::Writable; }

void FillSelection(TQConnectionSelection& selection, const TQConnectEntry& entry) {
  selection.SetName(entry.GetLogName());
  selection.SetKind(entry.GetKind());
  selection.SetNetworkLayer(entry.GetNetworkLayer());
  selection.SetConnect(entry.GetConnect());
  selection.SetParameters(entry.GetParameters());
  selection.SetRdbms(entry.GetRdbms());
}

// Only these two answers take the commands that change connections away.
bool MayChange(Right right) { return right != Right::Disabled && right != Right::Hidden; }

Answer AskToDelete(Window* parent, const TQConnectEntry& entry, bool is_one_of_several) {
  return ShowMessage({.title = LoadText(Text::MessageTitle),
                      .text = FormatText(Text::ConfirmDeletion, entry.GetLogName()),
                      .icon = MessageIcon::Question,
                      .answers = is_one_of_several ? std::vector{Answer::Yes, Answer::YesToAll, Answer::No}
                                                   : std::vector{Answer::Yes, Answer::No},
                      .default_answer = is_one_of_several ? Answer::Yes : Answer::No,
                      .parent = parent});
}

}  // namespace

TQConnectionListDialog::TQConnectionListDialog(Window* parent, const TQBusClient& client,
                                               TQConnectionSelection* selection, TQRepositoryLink* link,
                                               TQListLPTQFirst* entries)
    : Dialog("dac/16801.dialog", parent),
      client_(client),
      selection_(selection),
      own_stores_(entries ? nullptr : std::make_unique<TQConnectionList>(&client, link)),
      entries_(entries ? *entries : own_stores_->GetEntries()),
      sql_(std::make_unique<TQSqlManagerRequest>()) {
  SetHelpId(kHelpId);
  picture_.SetImage({"dac/16801.png"});
  list_.SetImages({.image = {"dac/16800.png"}});
  list_.SetSelectionMode(SelectionMode::Multiple);
  list_.SetModel(&rows_);
}

TQConnectionListDialog::~TQConnectionListDialog() = default;

DialogResult TQConnectionListDialog::DoModal() {
  const tq::Component component;
  if (!component.IsLoaded()) return kComponentMissing;
  const DialogResult result = RunModal();
  if (own_stores_) own_stores_->Close(false);
  return result;
}

// What is shown.

bool TQConnectionListDialog::OnOpen() {
  tq::SetCaptions(*this, Text::ListTitle,
                  {{introduction_, Text::ListIntroduction},
                   {list_label_, Text::ListLabel},
                   {new_, Text::New},
                   {edit_, Text::Edit},
                   {delete_, Text::Delete},
                   {test_, Text::Test},
                   {ok_, Text::Ok},
                   {cancel_, Text::Cancel},
                   {help_, Text::Help}});
  list_.SetColumns({{.title = LoadText(Text::NameColumn), .share = 30},
                    {.title = LoadText(Text::KindColumn), .share = 18},
                    {.title = LoadText(Text::DriverColumn), .share = 26},
                    {.title = LoadText(Text::RdbmsColumn), .share = 26}});
  if (own_stores_ && !own_stores_->Open()) return false;
  FillList();
  allowed_kinds_ = tq::GetAllowedKinds(entries_, client_);
  // The first row has just been selected.
  OnSelectionChanged();
  if (rows_.GetItemCount() == 0) {
    for (Button* button : {&edit_, &delete_, &test_}) button->SetEnabled(false);
  }

  const Right right = tq::GetRightToChange(client_);
  for (Button* button : {&new_, &edit_, &delete_}) {
    if (right == Right::Hidden) button->SetVisible(false);
    if (right == Right::Disabled || *allowed_kinds_ == 0) button->SetEnabled(false);
  }
  return true;
}

void TQConnectionListDialog::FillList() {
  std::vector<TQConnectEntry*> entries = tq::LiveEntries(entries_);
  const auto offered = std::ranges::find_if(entries, [this](const TQConnectEntry* entry) {
    return selection_ && entry->GetLogName() == selection_->GetName() && entry->GetKind() == selection_->GetKind();
  });
  if (offered != entries.end()) std::rotate(entries.begin(), offered, offered + 1);

  std::vector<RowModel::Row> rows;
  rows.reserve(entries.size());
  for (const TQConnectEntry* entry : entries) rows.push_back(MakeRow(*entry, GetDriverName(*entry)));
  rows_.Assign(std::move(rows));
  list_.Select(0);
}

uint16_t TQConnectionListDialog::GetAllowedKinds() {
  if (!allowed_kinds_) allowed_kinds_ = tq::GetAllowedKinds(entries_, client_);
  return *allowed_kinds_;
}

// Those who can change nothing keep the buttons as the dialog opened with them, and so can test any connection.
void TQConnectionListDialog::OnSelectionChanged() {
  if (GetAllowedKinds() == 0 || !MayChange(tq::GetRightToChange(client_))) return;
  const TQConnectEntry* entry = GetSelectedEntry();
  const bool is_one_writable = list_.GetSelection().size() == 1 && IsWritable(*entry);
  for (Button* button : {&edit_, &test_, &delete_}) button->SetEnabled(is_one_writable);
}

TQConnectEntry& TQConnectionListDialog::GetEntry(Item row) const {
  return *reinterpret_cast<TQConnectEntry*>(rows_.GetRow(row).tag);
}

TQConnectEntry* TQConnectionListDialog::GetSelectedEntry() const {
  const Item row = list_.GetSelectedItem();
  return row == kNoItem ? nullptr : &GetEntry(row);
}

// What the user does.

bool TQConnectionListDialog::OnEvent(const Event& event) {
  if (event.IsClickOn(kCancelButton) || event.IsClickOn(kHelpButton)) return false;
  if (event.control == kList) {
    OnListEvent(event);
  } else {
    OnClick(event.control);
  }
  return true;
}

void TQConnectionListDialog::OnClick(ControlId button) {
  if (button == kOkButton) Accept();
  if (button == kNewButton) CreateConnection();
  if (button == kEditButton) EditSelected();
  if (button == kDeleteButton) DeleteSelected();
  if (button == kTestButton) TestSelected();
}

void TQConnectionListDialog::OnListEvent(const Event& event) {
  switch (event.code) {
    case EventCode::SelectionChanged:
      OnSelectionChanged();
      break;
    case EventCode::HeaderClicked:
      rows_.SortByColumn(event.column);
      break;
    case EventCode::ItemActivated:
      if (GetSelectedEntry() && MayChange(tq::GetRightToChange(client_))) EditSelected();
      break;
    case EventCode::KeyPressed:
      if (event.key == Key::Delete && MayChange(tq::GetRightToChange(client_))) DeleteSelected();
      break;
    default:
      break;
  }
}

void TQConnectionListDialog::Accept() {
  if (own_stores_ && !own_stores_->Close(true)) {
    tq::ShowWarning(this, LoadText(Text::CannotSave));
    End(DialogResult::Failed);
    return;
  }
  if (const TQConnectEntry* entry = GetSelectedEntry(); entry && selection_) FillSelection(*selection_, *entry);
  End(DialogResult::Ok);
}

void TQConnectionListDialog::CreateConnection() {
  TQNewConnectionDialog dialog(this, this, sql_->GetManager(), GetAllowedKinds(), nullptr);
  if (dialog.DoModal() != DialogResult::Ok) return;
  TQConnectEntry& entry = tq::AppendEntry(entries_, {});
  dialog.GetResult(entry);
  list_.Select(rows_.Append(MakeRow(entry, GetDriverName(entry))));
  OnSelectionChanged();
}

void TQConnectionListDialog::EditSelected() {
  TQConnectEntry* entry = GetSelectedEntry();
  if (!entry) return;
  if (!IsWritable(*entry)) {
    tq::ShowWarning(this, LoadText(Text::ReadOnly), /*title=*/"");
  } else if (EditEntry(*entry).IsSuccess()) {
    // An edited row shows the layer's own name, and not what the language calls it.
    rows_.SetRow(list_.GetSelectedItem(), MakeRow(*entry, entry->GetNetworkLayer()));
  }
}

void TQConnectionListDialog::DeleteSelected() {
  const std::vector<Item> selected = list_.GetSelection();
  if (std::ranges::any_of(selected, [this](Item row) { return GetEntry(row).IsReadOnly(); })) {
    tq::ShowWarning(this, LoadText(Text::ReadOnly));
    return;
  }
  Answer answer = Answer::No;
  Item removed = 0;
  for (const Item first_place : selected) {
    const Item row = first_place - removed;
    TQConnectEntry& entry = GetEntry(row);
    if (answer != Answer::YesToAll) answer = AskToDelete(this, entry, selected.size() > 1);
    if (answer != Answer::Yes && answer != Answer::YesToAll) continue;
    rows_.Remove(row);
    ++removed;
    tq::DeleteConnection(entries_, entry);
  }
  if (removed > 0) OnSelectionChanged();
}

void TQConnectionListDialog::TestSelected() {
  const TQConnectEntry* entry = GetSelectedEntry();
  if (entry) tq::TestWithDriver(sql_->GetManager(), this, tq::GetFields(*entry));
}

TQSuccess TQConnectionListDialog::EditEntry(TQConnectEntry& entry) {
  Window* parent = IsRunning() ? this : GetParent();
  if (entry.IsReadOnly() || (entry.GetKind() == ConnectionKind::Repository && !tq::IsOnline(client_))) {
    tq::ShowWarning(parent, LoadText(Text::ReadOnly));
    return TQSuccess::Failure();
  }
  using Purpose = TQConnectionOptions::Purpose;
  const TQConnectionOptions options{
      .is_name_free = std::bind_front(&TQConnectionListDialog::CheckName, this),
      .allowed_kinds = GetAllowedKinds(),
      .purpose = entry.GetState() == ConnectionState::New ? Purpose::New : Purpose::Existing};
  TQConnectionFields fields = tq::GetFields(entry);
  edited_ = &entry;
  const TQSuccess result = tq::EditWithDriver(sql_->GetManager(), parent, fields, options);
  edited_ = nullptr;
  if (result.IsSuccess()) tq::ChangeConnection(entries_, entry, fields);
  return result;
}

bool TQConnectionListDialog::CheckName(const TQString& name, ConnectionKind kind) const {
  return tq::IsNameFree(entries_, name, kind, edited_);
}
