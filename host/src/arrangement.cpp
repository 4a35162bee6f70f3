/*
 * Turns an arrangement into the text of a PROJECTION formula and holds the wording of the totals.
 * It only writes text: the caller must first give the frame a column named by GetTotalName, with
 * the formula from GetTotalSourceFormula, because MakeFormula refers to the total by that name.
 */
#include "arrangement.h"

namespace tq::host {
namespace {

struct TotalWords {
  TotalKind kind;
  std::string_view label;        // before the column's name
  std::string_view aggregation;  // of PROJECTION
};

constexpr TotalWords kTotalWords[] = {
    {TotalKind::Sum, "Sum of ", "SUM"},       {TotalKind::Average, "Average of ", "AVERAGE"},
    {TotalKind::Count, "Count of ", "COUNT"}, {TotalKind::Lowest, "Lowest ", "MIN"},
    {TotalKind::Highest, "Highest ", "MAX"},
};

// The order matters beyond display: the browse window offers the kinds in this order and reads the
// user's choice back as an index into the same list.
constexpr TotalKind kNumberTotals[] = {TotalKind::Sum, TotalKind::Average, TotalKind::Count, TotalKind::Lowest,
                                       TotalKind::Highest};
constexpr TotalKind kOtherTotals[] = {TotalKind::Count, TotalKind::Lowest, TotalKind::Highest};

// A kind that the table lacks gets the words of Sum, so a new TotalKind needs its own row there.
const TotalWords& GetWords(TotalKind kind) {
  for (const TotalWords& words : kTotalWords) {
    if (words.kind == kind) return words;
  }
  return kTotalWords[0];
}

TQString GetPath(const TQString& frame, const TQString& column) { return frame + '/' + column; }

}  // namespace

std::span<const TotalKind> GetTotalKinds(ColumnType type) {
  const bool is_number = type == ColumnType::Long || type == ColumnType::ULong || type == ColumnType::Double;
  if (is_number) return kNumberTotals;
  return kOtherTotals;
}

TQString GetTotalName(const Total& total) { return TQString(GetWords(total.kind).label) + total.column; }

TQString GetTotalSourceFormula(const TQString& frame, const Total& total) {
  return GetPath(frame, total.column) + "[]";
}

TQString MakeFormula(const Arrangement& arrangement) {
  if (arrangement.IsEmpty()) return {};
  const TQString& frame = arrangement.frame;
  // The totals add up runs of equal rows, so the rows must be sorted first; the distinct values alone come sorted.
  TQString source = frame;
  if (!arrangement.shown.empty() && !arrangement.totals.empty()) {
    // Two shown columns, city and year of sales, give SORT(sales,'A',sales/city,'A',sales/year),
    // in the order in which they are shown.
    source = "SORT(" + frame;
    for (const TQString& column : arrangement.shown) source += ",'A'," + GetPath(frame, column);
    source += ')';
  }
  TQString formula = "PROJECTION(" + source;
  for (const TQString& column : arrangement.shown) formula += ',' + GetPath(frame, column);
  for (const Total& total : arrangement.totals) {
    // With a total and no shown column the source is the bare frame: PROJECTION(sales,sales/Sum of
    // quantity,"SUM").
    formula += ',' + GetPath(frame, GetTotalName(total)) + ",\"" + TQString(GetWords(total.kind).aggregation) + '"';
  }
  return formula + ')';
}

}  // namespace tq::host
