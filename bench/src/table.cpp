/*
 * Compares two tables regardless of row order: it sorts row numbers instead of moving cells, then
 * walks both tables column by column in that order.
 */
#include "table.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tq::bench {
namespace {

std::vector<size_t> OrderRows(const Table& table) {
  // Takes the row count from the first column, so a table needs at least one.
  std::vector<size_t> rows(table.front().size());
  std::iota(rows.begin(), rows.end(), 0);
  std::ranges::sort(rows, [&](size_t a, size_t b) {
    // The first column in which the rows differ decides; equal rows have none, and neither comes
    // first.
    const auto decisive = std::ranges::find_if(table, [=](const Column& column) { return column[a] != column[b]; });
    return decisive != table.end() && (*decisive)[a] < (*decisive)[b];
  });
  return rows;
}

bool AreClose(const Cell& a, const Cell& b, double tolerance) {
  const double* first = std::get_if<double>(&a);
  const double* second = std::get_if<double>(&b);
  // The tolerance scales with the second number: at 0.01, 99 matches 100.
  return first && second ? std::abs(*first - *second) <= tolerance * std::abs(*second) : a == b;
}

}  // namespace

bool HaveSameRows(const Table& a, const Table& b, double tolerance) {
  const std::vector<size_t> rows_of_a = OrderRows(a);
  const std::vector<size_t> rows_of_b = OrderRows(b);
  return std::ranges::equal(a, b, [&](const Column& first, const Column& second) {
    return std::ranges::equal(rows_of_a, rows_of_b,
                              [&](size_t i, size_t j) { return AreClose(first[i], second[j], tolerance); });
  });
}

}  // namespace tq::bench
