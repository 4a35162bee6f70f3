#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "operators/row_groups.h"
#include "os/large_memory.h"

namespace tq {

// A sort by two levels of codes takes them as one key from this many rows on, and sorts its digits.
inline constexpr size_t kFewestRowsForDigits = size_t{1} << 16;

// How many words an array must have to hold the entries of a sort by digits of so many rows.
size_t CountDigitSortWords(size_t rows);

// A stable sort by codes of 64 bits, from their last 11-bit digit to their first. Where most codes differ, as prices
// do, that takes fewer steps than splitting the rows into groups. A digit that all codes share costs no pass. The codes
// are given in the first words of an array with room for as many entries: the first pass moves them, with their items,
// into a second such array, and the passes after it take turns at the two, so that the codes need no array of their
// own; the last places the rows themselves. Once the bits of the digits that are left and an item fit in one word, the
// entries narrow to that word, in the first words of each array, and the passes move two thirds of the bytes. Where the
// second pass already writes them so, as with a million prices, the rest of the first array is never written, nor
// takes memory.
RowList SortByDigits(os::LargeArray<uint64_t> words, size_t count, TQRows rows);
// The same for two levels of codes that every row has, taken as one code of 64 bits.
RowList SortByDigits(std::span<const KeyCodes::Level> levels, TQRows rows);

}  // namespace tq
