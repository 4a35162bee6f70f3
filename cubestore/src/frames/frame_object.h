#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "columns/column_base.h"
#include "columns/column_frame.h"
#include "cubestore/evaluation_context.h"
#include "cubestore/frame.h"
#include "graph/directory.h"

// A set operator rebuilds the frame of its context. It evaluates an operand that is a set expression like this:
//
//   _TQFrame& operand = owner.CreateTemporary("__frame");   // under no name, so it meets no other frame
//   operand.Run(*nested_call);
//   ...
//   owner.KeepTemporary(operand);                           // or operand.Retire(), when nothing reads it

class TQStoredULongColumn;
class _TQFrameView;

class TQ_EXPORT _TQFrame final : public tq::ColumnFrame {
  TQ_DECLARE_CLASS();

 public:
  _TQFrame();
  // It belongs to the document from the start, but has no name there yet.
  _TQFrame(tq::NodeDocument& document, const TQFrameKey& key, _TQFrameView* view = nullptr);
  ~_TQFrame() override;

  using ColumnFrame::GetRowCount;
  using TQDependencyNode::GetName;
  std::span<const TQSortKey> GetSortKeys() const { return sort_keys_; }
  // The visible columns, and the formulas, in their order.
  std::vector<_TQColumn*> GetColumns() const;
  std::vector<_TQFormula*> GetFormulas() const override;

  // These answer null where the interface fails.
  _TQColumn* FindColumn(const TQString& name) const override { return columns_by_name_.Find(name); }
  _TQFormula* FindFormula(const TQString& name) const;
  _TQFormula* GetDefiningFormula() const override;
  TQString GetDefiningFormulaName() const;
  _TQColumn* CreateColumn(const TQColumnSpec& spec);
  // The formula of that name, added when there is none.
  _TQFormula& FindOrAddFormula(const TQString& name);
  // Deletes the formula of that name, unless it defines the frame or is running.
  void RemoveFormula(const TQString& name);
  // One of the hidden columns, empty however many rows the frame has.
  TQStoredULongColumn& CreateIndexColumn(const char* name);
  // The spec's storage kind is not looked at.
  TQOnTheFlyColumn& CreateOnTheFlyColumn(TQColumnSpec spec);

  _TQFrame* FindFrameInScope(const TQString& name) const override;
  TQEvaluationContext GetContext();
  // Runs a set operator, which the caller keeps, to rebuild this frame.
  TQSuccess Run(_TQInstruction& call);
  // A new frame that is neither registered nor persistent, and sees the same names.
  _TQFrame& CreateTemporary(const TQString& name) const;
  // Makes this frame depend on the temporary one, which goes with that link. Nothing is invalidated but the temporary.
  void KeepTemporary(_TQFrame& temporary);

  TQSuccess CreateColumn(const TQColumnSpec& spec, TQColumn*& column) override;
  TQSuccess RemoveColumn(const TQString& name) override { return RemoveColumnObject(FindColumn(name)); }
  TQSuccess RemoveColumnAt(int32_t index) override { return RemoveColumnObject(ColumnAt(index)); }
  TQSuccess RemoveColumnObject(TQColumn* column) override;
  TQSuccess GetColumn(int32_t index, TQColumn*& column) const override;
  TQSuccess FindColumn(const TQString& name, TQColumn*& column) const override;
  TQSuccess ForEachColumn(const TQVisitor<TQColumn>& visit) override { return columns_by_name_.ForEach(visit); }
  TQSuccess AddFormula(const TQString& name, TQFormula*& formula) override;
  TQSuccess GetFormula(uint32_t index, TQFormula*& formula) const override;
  TQSuccess FindFormula(const TQString& name, TQFormula*& formula) const override;
  TQSuccess ExecuteFormula(TQFormula* formula) override;
  TQSuccess EvaluateFormula(const TQString& name) override;
  TQSuccess GetColumnCount(int32_t& count) const override;
  TQSuccess GetRowCount(int32_t& count) const override { return tq::Give(count, row_count_); }
  TQSuccess GetName(TQString& name) const override { return tq::Give(name, GetName()); }
  TQSuccess SetRowCount(int32_t count) override;
  TQSuccess SetColumnCount(int32_t count) override { return tq::Give(stated_column_count_, count); }
  TQSuccess AppendRows(const TQRowBlock& block) override;
  TQSuccess GetRowValues(int32_t row, const TQRowFetch& fetch) const override;
  TQSuccess Refresh() override;
  bool IsValid() const override { return TQDependencyNode::IsValid(); }
  TQSuccess SetValid(bool valid) override;
  TQSuccess Invalidate() override { return SpreadInvalidation(); }
  TQSuccess CompactColumns() override;
  TQSuccess SetStoredRowCount(int32_t count) override;
  TQSuccess AddSortKey(const TQSortKey& key) override;
  TQSuccess ClearSortKeys() override;
  TQSuccess RemoveColumns(ColumnChoice choice) override;
  TQSuccess GetDocument(TQLDB*& document) const override;
  TQSuccess GetSortKey(int32_t index, const TQSortKey*& key) const override;
  TQSuccess Recompute() override;
  TQValue GetReference() const override;
  TQNode& AsNode() override { return *this; }

  void Restore(TQArchiveReader& archive) override;
  void Save(TQArchiveWriter& archive) const override;

 private:
  static constexpr std::array kHiddenNames = {kTQIndexName, kTQIndex1Name, kTQIndex2Name};

  struct NamedFormula {
    TQString name;
    std::unique_ptr<_TQFormula> formula;
  };

  bool DiscardState() override;
  bool IsNeeded() const override;

  _TQColumn* ColumnAt(int32_t index) const;
  // The hidden ones too.
  std::vector<_TQColumn*> GetAllColumns() const;
  template <class Choose>
  bool RemoveColumnsIf(Choose choose);
  std::unique_ptr<_TQColumn>& MakeRoomFor(const TQString& name);
  _TQColumn& TakeIn(std::unique_ptr<_TQColumn> column);
  _TQFormula& TakeIn(const TQString& name, std::unique_ptr<_TQFormula> formula);

  TQSuccess RefreshFormulas();
  TQSuccess RefreshFormula(_TQFormula& formula);
  TQSuccess RunForEffect(_TQFormula& formula);

  void RestoreColumns(TQArchiveReader& archive);
  void RestoreFormulas(TQArchiveReader& archive);
  void RestoreSortKeys(TQArchiveReader& archive, double version);

  std::vector<std::unique_ptr<_TQColumn>> columns_;
  std::array<std::unique_ptr<_TQColumn>, kHiddenNames.size()> hidden_columns_;
  tq::Directory<_TQColumn> columns_by_name_;
  std::optional<int32_t> stated_column_count_;
  std::vector<NamedFormula> formulas_;
  std::vector<TQSortKey> sort_keys_;
  // Null too once the view is gone, which leaves the frame no names to see.
  std::optional<TQWeakPtr<_TQFrameView>> view_;
  bool refreshing_ = false;
};

namespace tq {

// The frame behind what the folders below frames hand back, which can be of no other kind.
inline _TQFrame* AsFrame(ColumnFrame* frame) { return static_cast<_TQFrame*>(frame); }
inline const _TQFrame* AsFrame(const ColumnFrame* frame) { return static_cast<const _TQFrame*>(frame); }

}  // namespace tq
