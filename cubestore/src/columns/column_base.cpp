/*
 * Creates columns from a description and keeps what they all share: the frame, the formula, the
 * descriptive fields and their place in the dependency graph. A new column joins the nodes of its
 * frame's store before its own class reads the rest of the description. Refreshing compiles the
 * formula, then refreshes what the column depends on, and only then marks the column valid.
 * Generic reading and searching go through GetValue, which the derived classes override. Restore
 * and Save have to handle the same fields in the same order.
 */
#include "columns/column_base.h"

#include <utility>

#include "columns/on_the_fly_column.h"
#include "columns/sparse_column.h"
#include "columns/typed_columns.h"
#include "graph/loading.h"
#include "graph/node_document.h"
#include "graph/node_pool.h"

TQ_DEFINE_CREATABLE_CLASS(_TQColumn, TQFirst);

namespace {

std::unique_ptr<_TQColumn> CreateStored(ColumnType type) {
  switch (type) {
    case ColumnType::Long:
      return std::make_unique<TQStoredIntegerColumn>();
    case ColumnType::ULong:
      return std::make_unique<TQStoredULongColumn>();
    case ColumnType::Double:
      return std::make_unique<TQStoredDoubleColumn>();
    case ColumnType::Time:
      return std::make_unique<TQStoredTimeColumn>();
    case ColumnType::Date:
      return std::make_unique<TQStoredDateColumn>();
    case ColumnType::DateTime:
      return std::make_unique<TQStoredDateTimeColumn>();
    case ColumnType::String:
      return std::make_unique<TQStoredStringColumn>();
    case ColumnType::Blob:
      return std::make_unique<TQBlobColumn>();
    default:
      return nullptr;
  }
}

// Null means that the pair has no class, as for an indexed column of any type but String; Create
// passes that null on to its caller.
std::unique_ptr<_TQColumn> CreateOfClass(StorageKind storage, ColumnType type) {
  switch (storage) {
    case StorageKind::OnTheFly:
      return std::make_unique<TQOnTheFlyColumn>(type);
    case StorageKind::Stored:
      return CreateStored(type);
    case StorageKind::Sparse:
      return std::make_unique<TQSparseValueColumn>();
    case StorageKind::Indexed:
      return type == ColumnType::String ? std::make_unique<TQIndexedStringColumn>() : nullptr;
  }
  return nullptr;
}

// The descriptions are stored in 16 bits.
template <class Enum>
void ReadShort(TQArchiveReader& archive, Enum& value) {
  value = static_cast<Enum>(archive.ReadValue<uint16_t>());
}

template <class Enum>
uint16_t AsShort(Enum value) {
  return static_cast<uint16_t>(value);
}

}  // namespace

_TQColumn::_TQColumn(ColumnType type, StorageKind storage)
    : TQDependencyNode(NodeKind::Column), type_(type), storage_(storage) {}

_TQColumn::~_TQColumn() { Withdraw(); }

std::unique_ptr<_TQColumn> _TQColumn::Create(const TQColumnSpec& spec, tq::ColumnFrame& frame) {
  std::unique_ptr<_TQColumn> column = CreateOfClass(spec.storage, spec.type);
  // Checked before anything is joined, so a refused description leaves the store's nodes
  // untouched.
  if (!column || !frame.GetStore()) return nullptr;
  column->Join(frame.GetStore()->GetNodes());
  column->SetName(spec.name);
  column->SetPersistent(spec.persistent);
  column->frame_ = &frame;
  column->attribute_ = spec.attribute;
  if (column->KeepsAggregation()) column->aggregation_ = spec.aggregation;
  // Describe comes last because an override may rely on the document, the frame and the name being
  // set.
  column->Describe(spec);
  return column;
}

TQColumnSpec _TQColumn::GetSpec() const {
  TQColumnSpec spec;
  spec.name = GetName();
  spec.domain_name = domain_name_;
  spec.type = type_;
  spec.storage = storage_;
  spec.aggregation = aggregation_;
  spec.attribute = attribute_;
  return spec;
}

TQValue _TQColumn::GetReference() const { return TQValue(const_cast<_TQColumn*>(this)); }

tq::ColumnFrame* _TQColumn::GetFrame() const { return frame_.Get(); }

TQSuccess _TQColumn::GetFrame(TQFrame*& frame) const { return tq::Give(frame, GetFrame()); }

TQSuccess _TQColumn::SetFrame(TQFrame* frame) {
  auto* own = dynamic_cast<tq::ColumnFrame*>(frame);
  // A null frame is accepted and clears the link. A frame of another class fails the cast, and one
  // from another store is refused.
  if (frame && !(own && own->GetStore() == GetStore())) return TQSuccess::Failure();
  return tq::Give(frame_, own);
}

TQSuccess _TQColumn::GetFormula(TQFormula*& formula) const { return tq::GiveIfAny(formula, GetFormula()); }

void _TQColumn::AdoptFormula(std::unique_ptr<tq::ColumnFormula> formula) {
  // A formula held until now is destroyed here, so SetFormula releases the old one first.
  formula_ = std::move(formula);
  if (formula_) formula_->SetOwner(this);
}

TQSuccess _TQColumn::SetFormula(TQFormula* formula) {
  // This must precede the owner test, which would refuse the column's own formula because it
  // already has an owner.
  if (formula == GetFormula()) return TQSuccess::Ok();
  auto* own = dynamic_cast<tq::ColumnFormula*>(formula);
  // SetDocument stands last, so it is not called on a formula that is refused for its class or its
  // owner.
  if (formula && (!own || own->GetOwner() || !own->SetDocument(GetStore()))) return TQSuccess::Failure();
  // The old formula is let go and not deleted: it lives on without an owner, and the column takes
  // over the new one.
  if (formula_) formula_.release()->SetOwner(nullptr);
  AdoptFormula(std::unique_ptr<tq::ColumnFormula>(own));
  return TQSuccess::Ok();
}

TQValue _TQColumn::GetCell(int32_t row) const {
  // The status is dropped, so a failure shows only in the value, such as the Invalid that
  // NoSuchCell puts there.
  TQValue value;
  GetValue(row, value);
  return value;
}

void _TQColumn::ReadCells(TQRows rows, TQBatch& batch) const {
  batch.Reset<TQValue>(rows.GetSize());
  rows.ForEach([&](size_t position, uint32_t row) { batch.SetValue(position, GetCell(static_cast<int32_t>(row))); });
}

TQSuccess _TQColumn::FindRow(const TQValue& key, int32_t& row) const {
  const int32_t count = frame_ ? frame_->GetRowCount() : 0;
  // Only the cell that was read last is tested. Whatever that misses, the scan finds.
  bool found = false;
  row = 0;
  // Halves the range as if the cells were sorted. For key 10 in 10, 20, 30, 40 it reads rows 1 and
  // 0 and ends on a match. For key 20 it reads row 1, then row 0, which does not match, so the
  // scan has to find row 1.
  for (int32_t last = count - 1; row < last;) {
    const int32_t middle = row + (last - row) / 2;
    const TQValue cell = GetCell(middle);
    found = cell == key;
    if (key <= cell) {
      last = middle;
    } else {
      row = middle + 1;
    }
  }
  if (found) return TQSuccess::Ok();

  // Also serves unsorted columns and those of a single row, for which the loop above reads
  // nothing. After a failure, row equals the count.
  for (row = 0; row < count; ++row) {
    if (GetCell(row) == key) return TQSuccess::Ok();
  }
  return TQSuccess::Failure();
}

bool _TQColumn::DiscardState() {
  if (formula_) formula_->SetState(FormulaState::NotCompiled);
  return true;
}

TQSuccess _TQColumn::Refresh() {
  if (IsValid()) return TQSuccess::Ok();
  if (formula_) {
    if (!formula_->Compile()) return TQSuccess::Failure();
    // Refreshing dependencies can lead into the Refresh of further columns, so the depth is
    // limited for as long as this object lives.
    const tq::NodePool::Descent descent(*GetPool());
    if (descent.IsTooDeep()) return TQSuccess::Failure();
    // Refreshing its own frame replaces a generated column.
    const TQWeakPtr<_TQColumn> self = this;
    RefreshDependencies();
    // Once the column is gone no member may be touched, not even to mark it valid.
    if (!self) return TQSuccess::Failure();
  }
  MarkValid();
  return TQSuccess::Ok();
}

void _TQColumn::Restore(TQArchiveReader& archive) {
  TQDependencyNode::Restore(archive);
  RestoreReferenceIndex(archive);
  // Older archives hold no frame at this place; reading one there would shift every field that
  // follows.
  if (tq::Loading::GetVersion(archive) >= tq::kVersionWithColumnFrames) {
    tq::ColumnFrame* frame = tq::Loading::Read<tq::ColumnFrame>(archive, tq::Presence::Optional);
    // A frame that has taken the column meanwhile knows better.
    if (!frame_) frame_ = frame;
  }
  ReadShort(archive, type_);
  archive >> domain_name_;
  ReadShort(archive, aggregation_);
  ReadShort(archive, storage_);
  // Adopting also makes this column the owner of the formula; a column stored without one simply
  // gets null.
  AdoptFormula(tq::Loading::ReadOwned<tq::ColumnFormula>(archive, tq::Presence::Optional));
  ReadShort(archive, attribute_);
}

void _TQColumn::Save(TQArchiveWriter& archive) const {
  TQDependencyNode::Save(archive);
  SaveReferenceIndex(archive);
  // Written even when null, since Restore expects an entry here and accepts an empty one.
  archive << GetFrame();
  archive << AsShort(type_) << domain_name_ << AsShort(aggregation_) << AsShort(storage_);
  archive << GetFormula();
  archive << AsShort(attribute_);
}
