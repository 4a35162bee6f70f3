#pragma once

#include <cstddef>
#include <initializer_list>

#include "columns/typed_columns.h"
#include "formulas/expression.h"
#include "frames/frame_object.h"
#include "operators/row_groups.h"

namespace tq {

// The formula that a JOIN_FULL without keys leaves in its owner.
inline constexpr char kProductFormulaName[] = "__formula1";

// Gives the owner of a set operator its new rows and columns. A step that fails is remembered for GetStatus.
class ResultBuilder {
 public:
  enum class OldColumns { RemoveGenerated, Keep };

  // Also forgets the owner's sort keys, and invalidates what is derived from it.
  ResultBuilder(_TQFrame& owner, size_t row_count, OldColumns old_columns = OldColumns::RemoveGenerated);

  TQSuccess GetStatus() const { return status_; }

  TQStoredULongColumn& AddIndex(const char* name, RowSpan rows);
  TQStoredULongColumn& AddIndex(const char* name, RowList&& rows);
  // Each of these replaces a column of the same name. The spec's storage kind is not looked at.
  void AddView(const TQColumnSpec& spec, _TQColumn& source, _TQColumn& index);
  // Every frame whose name is in the expression's text is to be listed.
  void AddFormula(const TQColumnSpec& spec, Expression expression, std::initializer_list<const _TQFrame*> frames);
  // Null after a failure.
  _TQColumn* AddStored(const TQColumnSpec& spec);

  // The usual result: an index, and a view through it of every column of the source.
  void ShowRows(const _TQFrame& source, RowSpan rows, TQColumnSpec (*describe)(const _TQColumn&));
  // The same, keeping the rows in their storage.
  void ShowRows(const _TQFrame& source, RowList&& rows, TQColumnSpec (*describe)(const _TQColumn&));

 private:
  bool Check(bool succeeded);
  bool CheckName(const TQString& name);
  void ShowThrough(const _TQFrame& source, _TQColumn& index, TQColumnSpec (*describe)(const _TQColumn&));

  _TQFrame& owner_;
  TQSuccess status_ = TQSuccess::Ok();
};

// A column like the source, with its attribute or marked as generated.
TQColumnSpec DescribeAlike(const _TQColumn& source);
TQColumnSpec DescribeGenerated(const _TQColumn& source);
// The same, but one that stores its cells.
TQColumnSpec MakeStored(TQColumnSpec spec);

// A text would be compiled again some day. So it is dropped unless the owner finds each of these frames by its name.
Expression KeepTextIfInScope(Expression expression, const _TQFrame& owner,
                             std::initializer_list<const _TQFrame*> frames);
Expression CurrentRow();

// Gives the column, for each row of a source, that row's position in the result; an empty value when it has none.
// An on-the-fly column takes no cells, and is left alone.
TQSuccess WritePositions(_TQColumn& column, int32_t source_row_count, RowSpan result_rows);

}  // namespace tq
