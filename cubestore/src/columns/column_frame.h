#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "cubestore/frame.h"
#include "graph/dependency_node.h"

class _TQColumn;
class _TQFormula;
class _TQFrame;

namespace tq {

// A frame as the columns and formulas in it see it: its rows, its columns by name, its formulas, and the frames that
// they may name. The folders below frames know a frame only so; _TQFrame is its one kind.
class TQ_EXPORT ColumnFrame : public TQFrame, public TQDependencyNode {
 public:
  using TQFrame::FindColumn;
  using TQFrame::GetRowCount;

  // Asked for each row, so it is no virtual call.
  int32_t GetRowCount() const { return row_count_; }
  // Null where there is none of that name.
  virtual _TQColumn* FindColumn(const TQString& name) const = 0;
  // The frame that this one's formulas mean by a name: the document's, or that of the view that made this one.
  virtual ColumnFrame* FindFrameInScope(const TQString& name) const = 0;
  // In their order. The first defines the frame, when it has any.
  virtual std::vector<_TQFormula*> GetFormulas() const = 0;
  virtual _TQFormula* GetDefiningFormula() const = 0;

 protected:
  int32_t row_count_ = 0;

 private:
  // No other class can derive from it, so that AsFrame may cast any of them down to a _TQFrame.
  friend class ::_TQFrame;
  explicit ColumnFrame(NodeKind kind, NodePool* pool = nullptr, TQString name = {}, bool persistent = true)
      : TQDependencyNode(kind, pool, std::move(name), persistent) {}
};

}  // namespace tq
