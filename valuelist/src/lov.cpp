// Setting a list up, and showing its values.

#include "valuelist/lov.h"

#include <new>
#include <vector>

#include "agentbus/universe_manager.h"
#include "corekit/file_descriptor.h"
#include "cubestore/frame.h"
#include "dialog.h"
#include "property.h"
#include "rights.h"

using namespace tq::lov;

namespace {

// Fails when the frame has fewer columns.
bool ReadRows(const TQFrame& frame, int32_t column_count, TQArrayTQString& values) {
  std::vector<TQColumn*> columns;
  for (int32_t index = 0; index < column_count; ++index) {
    if (!frame.GetColumn(index, columns.emplace_back())) return false;
  }
  // Without columns there is no last one to look at below.
  if (columns.empty()) return true;

  int32_t row_count = 0;
  frame.GetRowCount(row_count);
  for (int32_t row = 0; row < row_count; ++row) {
    TQValue last;
    columns.back()->GetValue(row, last);
    if (last.IsEmpty()) continue;
    for (const TQColumn* column : columns) {
      TQString text;
      // A cell without text still adds an empty string. Each row must add exactly one value per
      // column, because readers find a row at its number times the column count.
      values.Add(column->GetText(row, text).IsSuccess() ? text : TQString());
    }
  }
  return true;
}

}  // namespace

TQLov::TQLov(TQBusClient* requester) : TQLovClient(requester), requester_(requester) {}

// Names the class because a destructor does not reach an override in a derived class, whose part
// is gone by now.
TQLov::~TQLov() { TQLov::CloseStore(); }

TQSuccess TQLov::Setup(const TQUniverseIdentifier& universe, uint32_t reference, const TQString& class_name,
                       const TQString& object_name, int32_t options, bool has_list, intptr_t transient_word,
                       int32_t qualification) {
  // Comes first, so that a refused user leaves the earlier setup and its open file untouched.
  if (!HasRight(kUseRight)) return TQSuccess::Failure();
  CloseStore();
  file_.reset();

  universe_ = universe;
  reference_ = reference;
  class_name_ = class_name;
  object_name_ = object_name;
  refreshes_on_display_ = options != 0;
  allows_changes_ = has_list || requester_->GetApplicationId() == kApplicationThatChangesAnyList;
  transient_word_ = transient_word;

  qualification_ = qualification;
  show_mode_ = LovShowMode::Unchosen;
  provider_type_ = LovProviderType::Query;  // unless the list has a file that says otherwise
  // Looks for the file by the universe and class name, so those must be set by now. If the type
  // cannot be read, Query stays.
  provider_type_ = GetDataProviderType();
  return TQSuccess::Ok();
}

// Leaves the answer as it was when it returns false, so a caller can put a default there first.
bool TQLov::GetRight(uint32_t right, UserRight& answer) const {
  const TQUserContext* context = requester_ ? requester_->GetWord2() : nullptr;
  if (context) answer = context->GetConnectionKind(right);
  return context != nullptr;
}

// Without a service object the right counts as refused.
bool TQLov::HasRight(uint32_t right) const {
  UserRight answer{};
  return GetRight(right, answer) && (answer == UserRight::Granted || answer == UserRight::Unrestricted);
}

// With its list loaded; null when the requester has none.
TQUniverseManagerClient* TQLov::GetUniverses() const {
  const TQUserContext* context = requester_ ? requester_->GetWord2() : nullptr;
  TQUniverseManagerClient* universes = context ? context->GetUniverseManager() : nullptr;
  if (universes && !universes->HasUniverses()) universes->Load(requester_);
  return universes;
}

const TQUniverseDescriptor* TQLov::FindUniverse() const {
  TQUniverseManagerClient* universes = GetUniverses();
  TQUniverseIdentifier wanted = universe_;  // the manager resets one that it does not know, and may know it later
  return universes ? universes->FindDescriptor(wanted) : nullptr;
}

bool TQLov::CopyResultRows() {
  TQFrame* frame = nullptr;
  TQArrayTQString names;
  TQArrayTQString values;
  try {
    if (!store_ || !GetResultFrame(frame, names) || !ReadRows(*frame, names.GetSize(), values)) return false;
  } catch (const std::bad_alloc&) {
    return false;
  }
  // Nothing is replaced until all reading has succeeded, so names and values always belong
  // together, even when memory runs out halfway.
  column_names_ = std::move(names);
  values_ = std::move(values);
  return true;
}

TQSuccess TQLov::Display(TQArrayTQString& chosen, tq::widgets::Window* parent, tq::widgets::Window* owner,
                         LovSelection selection) {
  bool created = false;
  TQSuccess result = Open(created, {}, true);
  // A list that was made just now is not refreshed again, whatever the options say.
  if (result.IsSuccess() && !created && refreshes_on_display_) result = Refresh();
  if (!result) return result;
  if (!CopyResultRows()) return TQSuccess::Failure();

  // A single column opens as a table, any other number as a tree. The choice is stored in the
  // member before the dialog runs, so the comparison at the end sees a change only if the user
  // switched views.
  if (show_mode_ == LovShowMode::Unchosen) {
    show_mode_ = column_names_.GetSize() == 1 ? LovShowMode::Table : LovShowMode::Tree;
  }
  TQLovDialog dialog(parent ? parent : owner, *this, qualification_, selection, show_mode_);
  if (dialog.RunModal() != tq::widgets::DialogResult::Ok || selection == LovSelection::None) {
    return TQSuccess::Failure();
  }
  // Takes the first column of each picked row: with 3 columns, row 2 is values_[6]. The column
  // count is read only now, since a refresh in the dialog may have replaced names and values.
  for (const int32_t row : dialog.GetPickedRows()) chosen.Add(values_[row * column_names_.GetSize()]);

  // The user's answer stands even if the view cannot be remembered.
  if (dialog.GetShowMode() != show_mode_) {
    show_mode_ = dialog.GetShowMode();
    if (container_) kShowMode.Write(*container_, show_mode_);
  }
  return TQSuccess::Ok();
}
