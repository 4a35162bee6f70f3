#pragma once

#include <string>
#include <variant>
#include <vector>

namespace tq::bench {

// A result of either side, column by column, for comparing.
using Cell = std::variant<double, std::string>;
using Column = std::vector<Cell>;
using Table = std::vector<Column>;

// In any order. Numbers may differ by that share of their size.
bool HaveSameRows(const Table& a, const Table& b, double tolerance);

}  // namespace tq::bench
