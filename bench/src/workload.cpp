/*
 * Computes each value from its row and column numbers alone, so runs of the same size work on the
 * same data.
 */
#include "workload.h"

#include <charconv>
#include <string_view>

namespace tq::bench {
namespace {

Text Label(std::string_view prefix, uint64_t number) {
  Text text{};
  // Stops short of the last character, so the text keeps a terminating zero.
  std::to_chars(text.data() + prefix.copy(text.data(), prefix.size()), &text.back(), number);
  return text;
}

}  // namespace

// The finaliser of SplitMix64.
uint64_t Mix(uint64_t row, uint64_t column) {
  uint64_t bits = (8 * row + column) * 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

Workload::Workload(uint32_t rows) : sales(rows) {
  const uint32_t customer_count = rows / kSalesPerCustomer;
  for (uint32_t i = 0; i < rows; ++i) {
    sales.id[i] = static_cast<int32_t>(i);
    sales.customer[i] = static_cast<int32_t>(Mix(i, 1) % customer_count);
    sales.region[i] = Label("Region ", Mix(i, 2) % 50);
    sales.product[i] = Label("Product ", Mix(i, 3) % 10'000);
    sales.qty[i] = static_cast<int32_t>(1 + Mix(i, 4) % 20);
    sales.price[i] = static_cast<double>(Mix(i, 5) % 100'000) / 100;
  }
  for (uint64_t i = 0; i < customer_count; ++i) {
    // 7919 is prime, so unless the count is a multiple of it, each customer comes once, out of
    // order: 10 customers start 0, 9, 8.
    customers.customer.push_back(static_cast<int32_t>(7919 * i % customer_count));
    customers.credit.push_back(sales.price[i]);
  }
}

}  // namespace tq::bench
