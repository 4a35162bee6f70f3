#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tq::bench {

using Text = std::array<char, 16>;

// How many rows are appended or fetched at once.
inline constexpr uint32_t kRowsPerBlock = 1000;

// The two tables, column by column, as a data provider would hold them. They depend on nothing but the row count.
struct Workload {
  static constexpr uint32_t kSalesPerCustomer = 10;

  struct Sales {
    explicit Sales(uint32_t rows) : id(rows), customer(rows), region(rows), product(rows), qty(rows), price(rows) {}

    uint32_t GetRowCount() const { return static_cast<uint32_t>(id.size()); }

    std::vector<int32_t> id;
    std::vector<int32_t> customer;
    std::vector<Text> region;
    std::vector<Text> product;
    std::vector<int32_t> qty;
    std::vector<double> price;
  };

  struct Customers {
    std::vector<int32_t> customer;
    std::vector<double> credit;
  };

  explicit Workload(uint32_t rows);

  Sales sales;
  Customers customers;
};

// A well-mixed number for each row of each of eight columns.
uint64_t Mix(uint64_t row, uint64_t column);

}  // namespace tq::bench
