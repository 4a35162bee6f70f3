#pragma once

#include <cstdint>

#include "tqldb/function.h"

class _TQColumn;

namespace tq {
class ColumnFrame;
class NodeDocument;
}  // namespace tq

// What the store's formulas run in: every function that it calls is given one of these. It is made for one evaluation,
// owns nothing, and is not to be kept.
struct TQ_EXPORT TQEvaluationContext : TQCallContext {
  static TQEvaluationContext& Of(TQCallContext& context) { return static_cast<TQEvaluationContext&>(context); }

  uint32_t row = 0;
  tq::NodeDocument* document = nullptr;
  // The frame that the formula or its column belongs to. Null when the column has outlived it.
  tq::ColumnFrame* frame = nullptr;
  // Null in a frame's formula.
  const _TQColumn* column = nullptr;
};
