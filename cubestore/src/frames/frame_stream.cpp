// A frame's stored form.

#include <utility>

#include "corekit/container_forms.h"
#include "formulas/formula_object.h"
#include "frames/frame_object.h"
#include "graph/loading.h"

using tq::Loading;
using tq::Presence;

// Restore reads these fields back one by one, so a change to their order or number here needs the
// same change there.
void _TQFrame::Save(TQArchiveWriter& archive) const {
  TQDependencyNode::Save(archive);
  SaveReferenceIndex(archive);
  archive << row_count_;

  std::vector<_TQColumn*> persistent = GetColumns();
  // Only persistent columns are written, and the sequence is built from what is left, not from
  // columns_.
  std::erase_if(persistent, [](const _TQColumn* column) { return !column->IsPersistent(); });
  TQSaveSequence(archive, persistent);
  // Each hidden slot is written, null when empty. Restore can then read one for each hidden name
  // without a count.
  for (const auto& column : hidden_columns_) archive << column.get();

  archive << static_cast<int32_t>(formulas_.size());
  for (const auto& [name, formula] : formulas_) {
    archive << name;
    archive << formula.get();
  }
  archive << static_cast<int32_t>(sort_keys_.size());
  for (const TQSortKey& key : sort_keys_) archive << key.direction << key.column_name;
}

void _TQFrame::Restore(TQArchiveReader& archive) {
  TQDependencyNode::Restore(archive);
  RestoreReferenceIndex(archive);
  // Set directly, since the columns come with their own cells and need no growing.
  row_count_ = archive.ReadCount();
  RestoreColumns(archive);
  RestoreFormulas(archive);
  RestoreSortKeys(archive, Loading::GetVersion(archive));
}

void _TQFrame::RestoreColumns(TQArchiveReader& archive) {
  const auto enter = [this](_TQColumn& column, const TQString& name) {
    column.SetFrame(this);
    columns_by_name_.Enter(name, column);
  };
  for (int32_t left = archive.ReadCount(); left > 0; --left) {
    std::unique_ptr<_TQColumn> column = Loading::ReadOwned<_TQColumn>(archive, Presence::Required);
    if (!column) return;
    // Comes before the move, which leaves the local pointer null.
    enter(*column, column->GetName());
    columns_.push_back(std::move(column));
  }
  for (size_t i = 0; i < kHiddenNames.size(); ++i) {
    hidden_columns_[i] = Loading::ReadOwned<_TQColumn>(archive, Presence::Optional);
    // Entered under the name of its slot, not the name that the column itself carries.
    if (hidden_columns_[i]) enter(*hidden_columns_[i], kHiddenNames[i]);
  }
}

void _TQFrame::RestoreFormulas(TQArchiveReader& archive) {
  for (int32_t left = archive.ReadCount(); left > 0; --left) {
    const auto name = archive.ReadValue<TQString>();
    std::unique_ptr<_TQFormula> formula = Loading::ReadOwned<_TQFormula>(archive, Presence::Required);
    if (!formula) return;
    TakeIn(name, std::move(formula));
  }
}

void _TQFrame::RestoreSortKeys(TQArchiveReader& archive, double version) {
  const bool are_kept = version >= tq::kVersionWithSortKeys;
  // Three cases: from kVersionWithSortKeys on the keys are read and kept; in
  // kVersionWithUnusedSortKeys they are read only to get past them; in other versions nothing is
  // read.
  if (!are_kept && version != tq::kVersionWithUnusedSortKeys) return;
  for (int32_t left = archive.ReadCount(); left > 0 && !archive.HasFailed(); --left) {
    TQSortKey key;
    archive >> key.direction >> key.column_name;
    if (are_kept) AddSortKey(key);
  }
}
