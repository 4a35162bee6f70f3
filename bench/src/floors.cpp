/*
 * Does the benchmark's jobs with plain loops over the workload's arrays. Floors::Get picks a job
 * by name and MakeJob wraps it in two closures: run times the work and keeps what it made, and
 * result turns that into a table later, outside the time. The sorts, the grouping and the join
 * rest on two stable sorts, SortByDigits for wide keys and SortByCode for small codes; stability
 * lets passes be chained and keeps ties in row order. The constructor codes the regions once,
 * before a job is timed. GetSave stands apart: it writes and syncs a file of filler bytes.
 */
#include "floors.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <span>
#include <utility>

#include "measure.h"
#include "os/large_memory.h"

namespace tq::bench {
namespace {

using Sales = Workload::Sales;

// An array of plain cells, which is not filled when it is made, as a loop that writes every cell wants. Its memory
// comes from where the store's large arrays come from, so that neither side gains from the way it is given memory.
template <class T>
class Array {
 public:
  // No constructor runs for the cells, so T has to be a plain type, and a cell must be written
  // before it is read.
  explicit Array(size_t size) : cells_(os::LargeAllocator<T>().allocate(size)), size_(size) {}
  // The source is left null with size 0, so its destructor frees nothing. Declaring this move also
  // rules out copying: a large array is handed on, not duplicated.
  Array(Array&& other) noexcept : cells_(std::exchange(other.cells_, nullptr)), size_(std::exchange(other.size_, 0)) {}
  // Taking the other by value and swapping hands the old cells to the parameter, whose destructor
  // frees them.
  Array& operator=(Array other) noexcept {
    std::swap(cells_, other.cells_);
    std::swap(size_, other.size_);
    return *this;
  }
  ~Array() {
    if (cells_) os::LargeAllocator<T>().deallocate(cells_, size_);
  }

  T& operator[](size_t i) { return cells_[i]; }
  const T& operator[](size_t i) const { return cells_[i]; }
  size_t size() const { return size_; }
  T* begin() { return cells_; }
  T* end() { return cells_ + size_; }
  const T* begin() const { return cells_; }
  const T* end() const { return cells_ + size_; }
  std::span<const T> View() const { return {cells_, size_}; }

 private:
  T* cells_;
  size_t size_;
};

using Rows = Array<uint32_t>;

// Numbers in the store's order: the two zeros tie, and what is no number comes last.
uint64_t ToKey(double number) {
  // Below zero a greater magnitude has to give a smaller key, so it is taken from the middle,
  // 2^63; otherwise it is added to it. The top 16 bits of the keys of -2, -1, 0 and 1 are 0x4000,
  // 0x4010, 0x8000 and 0xBFF0. Minus zero is not below zero and has magnitude 0, so it gets the
  // key of zero. Infinity begins with 0xFFF0, still under the key of NaN.
  constexpr uint64_t kSignBit = uint64_t{1} << 63;
  if (std::isnan(number)) return UINT64_MAX;
  const uint64_t magnitude = std::bit_cast<uint64_t>(number) & ~kSignBit;
  return number < 0 ? kSignBit - magnitude : kSignBit + magnitude;
}

// With the first byte as the most significant, comparing two words as numbers compares their bytes
// from the left: "ab" comes before "b", as 0x61 is less than 0x62. The swap presumes a
// little-endian machine, and memcpy allows for any alignment.
uint64_t LoadBigEndian(const char* bytes) {
  uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof(word));
  return __builtin_bswap64(word);
}

// strnlen stops at the array's end, so a text that fills it, with no zero after it, is taken
// whole.
std::string ToString(const Text& text) { return {text.data(), strnlen(text.data(), text.size())}; }

// A stable sort from the last digit of the key to the first. digit(entry, d) is the digit d of the entry's key, counted
// from the last. The counts of every digit are taken in one pass, and a digit that all keys share costs no pass.
template <int kDigits, int kDigitBits, class Entry, class Digit>
Array<Entry> SortByDigits(Array<Entry> entries, Digit digit) {
  using Counts = std::array<uint32_t, size_t{1} << kDigitBits>;
  // A pass reorders the entries but does not change them, so counts taken once at the start hold
  // for the later passes too.
  std::vector<Counts> counts(kDigits);
  for (const Entry& entry : entries) {
    for (int d = 0; d < kDigits; ++d) ++counts[d][digit(entry, d)];
  }
  Array<Entry> spare(entries.size());
  for (int d = 0; d < kDigits; ++d) {
    Counts& places = counts[d];
    // A count equal to the number of entries means that they all share this digit, and a pass
    // would leave them as they are. With no entries, the counts of 0 match at once and every pass
    // is skipped.
    if (std::ranges::find(places, entries.size()) != places.end()) continue;
    // Turns the counts into the first place of each digit value: 2, 0, 3 become 0, 2, 2. Filling
    // from there in the present order keeps entries with equal digits as the earlier passes left
    // them, which sorting from the last digit relies on.
    std::exclusive_scan(places.begin(), places.end(), places.begin(), uint32_t{0});
    for (const Entry& entry : entries) spare[places[digit(entry, d)]++] = entry;
    // The next pass reads what this one wrote, and the old array becomes its scratch space.
    std::swap(entries, spare);
  }
  return entries;
}

struct KeyedRow {
  uint64_t key;
  uint32_t row;
};

// By a key of 64 bits, in digits of 11.
Array<KeyedRow> SortByKey(Array<KeyedRow> entries) {
  // Rounding up gives (64 + 10) / 11 = 6 digits, where bytes would take 8. The topmost digit
  // starts at bit 55 and has 9 bits.
  constexpr int kBits = 11;
  return SortByDigits<(64 + kBits - 1) / kBits, kBits>(
      std::move(entries), [](const KeyedRow& entry, int d) { return entry.key >> (kBits * d) & ((1u << kBits) - 1); });
}

// The rows, ordered by their codes from 0 to so many, and where each code's run of them begins.
struct Runs {
  std::vector<uint32_t> starts;  // one more than the codes
  Rows rows;
};

// A stable counting sort of the rows in that order.
template <class CodeOf>
Runs SortByCode(std::span<const uint32_t> order, size_t code_count, CodeOf code_of) {
  // Code c is counted at c + 1, so that the running sum leaves in starts[c] the number of rows
  // with smaller codes. For rows 0, 1, 2 with codes 1, 0, 1, the counts 0, 1, 2 become the starts
  // 0, 1, 3, and the rows come out as 1, 0, 2. code_of is asked twice for a row and must give the
  // same number below code_count both times.
  Runs runs{std::vector<uint32_t>(code_count + 1), Rows(order.size())};
  for (const uint32_t row : order) ++runs.starts[code_of(row) + 1];
  std::partial_sum(runs.starts.begin(), runs.starts.end(), runs.starts.begin());
  std::vector<uint32_t> places(runs.starts.begin(), runs.starts.end() - 1);
  for (const uint32_t row : order) runs.rows[places[code_of(row)]++] = row;
  return runs;
}

// The same for the rows from 0 on.
template <class CodeOf>
Runs SortByCode(size_t row_count, size_t code_count, CodeOf code_of) {
  Runs runs{std::vector<uint32_t>(code_count + 1), Rows(row_count)};
  for (size_t row = 0; row < row_count; ++row) ++runs.starts[code_of(row) + 1];
  std::partial_sum(runs.starts.begin(), runs.starts.end(), runs.starts.begin());
  // The places advance as rows are put down, so they are a copy: SumByRegion and Join still need
  // starts to find the runs.
  std::vector<uint32_t> places(runs.starts.begin(), runs.starts.end() - 1);
  for (size_t row = 0; row < row_count; ++row) runs.rows[places[code_of(row)]++] = static_cast<uint32_t>(row);
  return runs;
}

Array<int32_t> ReadIds(const Sales& sales, std::span<const uint32_t> rows) {
  Array<int32_t> ids(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) ids[i] = sales.id[rows[i]];
  return ids;
}

Array<int32_t> ReadIds(const Sales& sales, const Array<KeyedRow>& entries) {
  Array<int32_t> ids(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) ids[i] = sales.id[entries[i].row];
  return ids;
}

Array<KeyedRow> KeyPrices(const Sales& sales, bool descending) {
  Array<KeyedRow> entries(sales.price.size());
  // Flipping every bit reverses the order of the keys but leaves equal ones equal, so a descending
  // sort still keeps ties in row order. Reversing the sorted rows instead would turn the ties
  // round.
  const uint64_t flip = descending ? UINT64_MAX : 0;
  for (uint32_t row = 0; row < entries.size(); ++row) entries[row] = {ToKey(sales.price[row]) ^ flip, row};
  return entries;
}

Array<double> Compute(const Sales& sales) {
  Array<double> amounts(sales.price.size());
  for (size_t i = 0; i < amounts.size(); ++i) amounts[i] = sales.qty[i] * sales.price[i];
  return amounts;
}

Array<int32_t> Select(const Sales& sales) {
  Rows rows(sales.price.size());
  size_t count = 0;
  for (uint32_t row = 0; row < rows.size(); ++row) {
    // The row is written every time and kept by moving count on, so the body has no branch on the
    // price. Prices 120, 80, 99 leave rows 1 and 2, as row 1 overwrites row 0. count never passes
    // row, so the write stays inside the array.
    rows[count] = row;
    count += sales.price[row] < 100;
  }
  return ReadIds(sales, rows.View().first(count));
}

Array<int32_t> SortByPrice(const Sales& sales) { return ReadIds(sales, SortByKey(KeyPrices(sales, false))); }

Array<int32_t> SortByRegionAndPrice(const Sales& sales, std::span<const uint32_t> region_codes, size_t regions) {
  // The less significant key goes first: the stable sort by region then leaves the prices
  // descending within a region, and rows equal in both in their row order.
  const Array<KeyedRow> by_price = SortByKey(KeyPrices(sales, /*descending=*/true));
  Rows order(by_price.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = by_price[i].row;
  return ReadIds(sales, SortByCode(order.View(), regions, [&](uint32_t row) { return region_codes[row]; }).rows.View());
}

struct KeyedText {
  uint64_t high;
  uint64_t low;
  uint32_t row;
};

// Byte by byte, the last first.
Array<int32_t> SortByProduct(const Sales& sales) {
  Array<KeyedText> entries(sales.product.size());
  for (uint32_t row = 0; row < entries.size(); ++row) {
    const char* text = sales.product[row].data();
    // The first 16 bytes become two words, so a text has to have at least that many.
    entries[row] = {LoadBigEndian(text), LoadBigEndian(text + sizeof(uint64_t)), row};
  }
  constexpr int kWordBytes = sizeof(uint64_t);
  const Array<KeyedText> sorted =
      SortByDigits<2 * kWordBytes, 8>(std::move(entries), [](const KeyedText& entry, int d) {
        // Digits 0 to 7 are the bytes of low from its end, and 8 to 15 those of high: d = 9 shifts
        // high by 8, which gives byte 6 of the text, counted from 0.
        return (d < kWordBytes ? entry.low >> (8 * d) : entry.high >> (8 * (d - kWordBytes))) & 0xFF;
      });
  Array<int32_t> ids(sorted.size());
  for (size_t i = 0; i < sorted.size(); ++i) ids[i] = sales.id[sorted[i].row];
  return ids;
}

// One sum for each region that has rows, in the order of the codes.
std::vector<std::pair<uint32_t, double>> SumByRegion(const Sales& sales, std::span<const uint32_t> region_codes,
                                                     size_t regions) {
  // The sort is stable, so a region's prices are added from its first row to its last. Rounding
  // depends on that order, and CompareWithSqlite compares these sums with the store's by plain
  // equality.
  const Runs runs = SortByCode(sales.price.size(), regions, [&](size_t row) { return region_codes[row]; });
  std::vector<std::pair<uint32_t, double>> sums;
  for (uint32_t code = 0; code < regions; ++code) {
    if (runs.starts[code] == runs.starts[code + 1]) continue;
    double sum = 0;
    for (uint32_t i = runs.starts[code]; i < runs.starts[code + 1]; ++i) sum += sales.price[runs.rows[i]];
    sums.emplace_back(code, sum);
  }
  return sums;
}

struct Pairs {
  Array<int32_t> ids;
  Array<double> credits;
};

// Each row of sales with each customer of the same number, by the number, and then as the rows come.
Pairs Join(const Sales& sales, const Workload::Customers& customers) {
  int32_t least = INT32_MAX;
  int32_t greatest = INT32_MIN;
  for (const auto* keys : {&sales.customer, &customers.customer}) {
    for (const int32_t key : *keys) {
      least = std::min(least, key);
      greatest = std::max(greatest, key);
    }
  }
  // Widened to 64 bits, since the difference of two int32_t may not fit in one. Numbers from 5 to
  // 9 give 5 codes, 0 to 4.
  const auto code_count = static_cast<size_t>(int64_t{greatest} - least + 1);
  // Both sorts keep a counter for every number in the range, used or not, so the range is held to
  // four times the rows of the two tables together.
  Require(code_count <= 4 * (sales.customer.size() + customers.customer.size()), "a narrow range of customers");

  const auto sort = [&](const std::vector<int32_t>& keys) {
    return SortByCode(keys.size(), code_count, [&](size_t row) { return static_cast<size_t>(keys[row] - least); });
  };
  const Runs of_sales = sort(sales.customer);
  const Runs of_customers = sort(customers.customer);
  // The pairs are counted first, as an Array cannot grow: 3 sales and 2 customers of one number
  // make 6, and a number missing on either side makes none.
  size_t pair_count = 0;
  for (size_t code = 0; code < code_count; ++code) {
    pair_count += size_t{of_sales.starts[code + 1] - of_sales.starts[code]} *
                  (of_customers.starts[code + 1] - of_customers.starts[code]);
  }
  Pairs pairs{Array<int32_t>(pair_count), Array<double>(pair_count)};
  size_t next = 0;
  for (size_t code = 0; code < code_count; ++code) {
    for (uint32_t i = of_sales.starts[code]; i < of_sales.starts[code + 1]; ++i) {
      const int32_t id = sales.id[of_sales.rows[i]];
      for (uint32_t j = of_customers.starts[code]; j < of_customers.starts[code + 1]; ++j) {
        pairs.ids[next] = id;
        pairs.credits[next++] = customers.credit[of_customers.rows[j]];
      }
    }
  }
  return pairs;
}

// Texts, each kept once, in an open-addressed table of their numbers.
class TextTable {
 public:
  TextTable() : slots_(kFirstSlots) {}

  uint32_t FindOrAdd(const Text& text) {
    // Growing at half full keeps free slots in the table, without which the search for a new text
    // would not end. The first growth comes when 32 texts are held in 64 slots.
    if (2 * texts_.size() >= slots_.size()) Grow();
    // slot runs on past the end and the mask wraps it round, which needs a power of two as the
    // table's size.
    for (size_t slot = Hash(text);; ++slot) {
      uint32_t& entry = slots_[slot & (slots_.size() - 1)];
      // 0 marks a free slot, so an entry is the code plus one. A text just added goes on to the
      // comparison below, equals itself and gets its code; codes count up from 0 in the order of
      // first appearance.
      if (entry == 0) {
        texts_.push_back(text);
        entry = static_cast<uint32_t>(texts_.size());
      }
      if (texts_[entry - 1] == text) return entry - 1;
    }
  }

  const Text& GetText(uint32_t code) const { return texts_[code]; }

 private:
  static constexpr size_t kFirstSlots = 64;

  static size_t Hash(const Text& text) {
    uint64_t first = 0;
    uint64_t second = 0;
    std::memcpy(&first, text.data(), sizeof(first));
    std::memcpy(&second, text.data() + sizeof(first), sizeof(second));
    // The shift folds the high half of the product into the low bits, which are those that the
    // slot mask keeps.
    const uint64_t bits = (first ^ second * 0x9E3779B97F4A7C15) * 0xBF58476D1CE4E5B9;
    return bits ^ bits >> 32;
  }

  void Grow() {
    std::vector<uint32_t> slots(2 * slots_.size());
    for (uint32_t entry = 1; entry <= texts_.size(); ++entry) {
      // The texts are distinct already, so a free slot is all that is looked for. Their codes stay
      // as they were, because texts_ does not change.
      size_t slot = Hash(texts_[entry - 1]);
      while (slots[slot & (slots.size() - 1)] != 0) ++slot;
      slots[slot & (slots.size() - 1)] = entry;
    }
    slots_ = std::move(slots);
  }

  std::vector<uint32_t> slots_;
  std::vector<Text> texts_;
};

struct CopiedText {
  Array<uint32_t> codes;
  TextTable table;
};

struct CopiedSales {
  std::vector<Array<int32_t>> longs;  // id, customer and qty
  CopiedText region;
  CopiedText product;
  Array<double> price;
};

Array<int32_t> Copy(const std::vector<int32_t>& cells) {
  Array<int32_t> copy(cells.size());
  std::ranges::copy(cells, copy.begin());
  return copy;
}

// These codes follow the order of appearance, unlike the region codes of Floors, so they do not
// sort as the texts do.
CopiedText Intern(const std::vector<Text>& texts) {
  CopiedText copy{Array<uint32_t>(texts.size()), {}};
  for (size_t i = 0; i < texts.size(); ++i) copy.codes[i] = copy.table.FindOrAdd(texts[i]);
  return copy;
}

CopiedSales CopySales(const Sales& sales) {
  std::vector<Array<int32_t>> longs;
  for (const auto* column : {&sales.id, &sales.customer, &sales.qty}) longs.push_back(Copy(*column));
  Array<double> price(sales.price.size());
  std::ranges::copy(sales.price, price.begin());
  return {std::move(longs), Intern(sales.region), Intern(sales.product), std::move(price)};
}

bool IsCopyOf(const CopiedText& copy, const std::vector<Text>& texts) {
  for (size_t i = 0; i < texts.size(); ++i) {
    if (copy.table.GetText(copy.codes[i]) != texts[i]) return false;
  }
  return true;
}

bool IsCopyOf(const CopiedSales& copy, const Sales& sales) {
  const auto same = [](const auto& array, const auto& cells) { return std::ranges::equal(array, cells); };
  return same(copy.longs[0], sales.id) && same(copy.longs[1], sales.customer) && same(copy.longs[2], sales.qty) &&
         same(copy.price, sales.price) && IsCopyOf(copy.region, sales.region) && IsCopyOf(copy.product, sales.product);
}

template <class T>
Column ToColumn(const Array<T>& cells) {
  Column column;
  column.reserve(cells.size());
  // Every int32_t has an exact double, so ids lose nothing here.
  for (const T cell : cells) column.emplace_back(static_cast<double>(cell));
  return column;
}

// The work answers its result; the job times it, and makes a table of the last result.
template <class Work, class ToTable>
Floors::Job MakeJob(Work work, ToTable to_table) {
  // Both closures share this slot. It is empty until the first run, so result may be called only
  // after run.
  const auto last = std::make_shared<std::optional<decltype(work())>>();
  return {[=] {
            // Frees the previous result before the clock starts, so that its release is not
            // counted and two results are not held at once.
            last->reset();
            return Time([&] { last->emplace(work()); });
          },
          [=] { return to_table(**last); }};
}

Table OfIds(const Array<int32_t>& ids) { return {ToColumn(ids)}; }

}  // namespace

Floors::Floors(const Workload& workload) : workload_(workload) {
  // The map drops duplicates and orders the texts, and codes are given in that order: west, east,
  // west gives east 0 and west 1, hence the codes 1, 0, 1. Sorting by code is thereby sorting by
  // region, which sort2 relies on.
  std::map<Text, uint32_t> codes;
  for (const Text& region : workload.sales.region) codes.emplace(region, 0);
  for (auto& [text, code] : codes) {
    code = static_cast<uint32_t>(regions_.size());
    regions_.push_back(ToString(text));
  }
  region_codes_.reserve(workload.sales.region.size());
  for (const Text& region : workload.sales.region) region_codes_.push_back(codes[region]);
}

Floors::Job Floors::Get(std::string_view job) const {
  // The sort2, group and join closures reach members through this, so the Floors has to outlive
  // those jobs.
  const Sales& sales = workload_.sales;
  if (job == "append") {
    return MakeJob([&] { return CopySales(sales); },
                   [&](const CopiedSales& copy) {
                     // Checked when the result is asked for, so the comparison is not in the time.
                     Require(IsCopyOf(copy, sales), "copying the sales");
                     return Table();
                   });
  }
  if (job == "compute")
    return MakeJob([&] { return Compute(sales); }, [](const auto& cells) -> Table { return {ToColumn(cells)}; });
  if (job == "select") return MakeJob([&] { return Select(sales); }, OfIds);
  if (job == "sort1") return MakeJob([&] { return SortByPrice(sales); }, OfIds);
  if (job == "sort2") {
    return MakeJob([&] { return SortByRegionAndPrice(sales, region_codes_, regions_.size()); }, OfIds);
  }
  if (job == "sorttext") return MakeJob([&] { return SortByProduct(sales); }, OfIds);
  if (job == "group") {
    return MakeJob([&] { return SumByRegion(sales, region_codes_, regions_.size()); },
                   [&](const auto& sums) {
                     Table table(2);
                     for (const auto& [code, sum] : sums) {
                       table[0].emplace_back(regions_[code]);
                       table[1].emplace_back(sum);
                     }
                     return table;
                   });
  }
  if (job == "join") {
    return MakeJob([&] { return Join(sales, workload_.customers); },
                   [](const Pairs& pairs) -> Table {
                     return {ToColumn(pairs.ids), ToColumn(pairs.credits)};
                   });
  }
  throw std::invalid_argument("no floor for " + std::string(job));
}

Floors::Job Floors::GetSave(std::string path, std::function<size_t()> bytes) const {
  const auto run = [path = std::move(path), bytes = std::move(bytes)] {
    // The size is asked for anew and the buffer filled before the clock starts, so the time covers
    // the file alone.
    const size_t size = bytes();
    const std::vector<char> contents(size, 'x');
    // Removes an old file first, so that the timed open creates one and does not have to truncate
    // it.
    unlink(path.c_str());
    const double time = Time([&] {
      const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      Require(file >= 0, "creating " + path);
      for (size_t done = 0; done < size;) {
        // write may take fewer bytes than it is offered, so the loop goes on from where it
        // stopped.
        const ssize_t written = write(file, contents.data() + done, size - done);
        Require(written > 0, "writing " + path);
        done += static_cast<size_t>(written);
      }
      // The sync belongs to the time: without it the figure could cover little more than copying
      // into the system's cache.
      Require(fsync(file) == 0 && close(file) == 0, "syncing " + path);
    });
    unlink(path.c_str());
    return time;
  };
  return {run, [] { return Table(); }};
}

}  // namespace tq::bench
