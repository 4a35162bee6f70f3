// DES, with three differences that stored data depends on: bits are numbered from the low end of each byte, the eighth
// substitution box always gives zero, and the number of rounds is the caller's.

#include <array>
#include <utility>

#include "corekit/c_string.h"
#include "corekit/scramble.h"

namespace {

constexpr int kMaxRounds = 16;
constexpr int kBlockBits = 64;
constexpr int kHalfBits = 32;
constexpr int kKeyHalfBits = 28;
constexpr int kSubkeyBits = 48;
constexpr int kBoxInputBits = 6;
constexpr int kBoxOutputBits = 4;

// Each entry of a permutation names a bit of the input, counted from 1 at its most significant end.
// clang-format off
constexpr std::array<uint8_t, kBlockBits> kInitialPermutation{
    58, 50, 42, 34, 26, 18, 10, 2,  60, 52, 44, 36, 28, 20, 12, 4,
    62, 54, 46, 38, 30, 22, 14, 6,  64, 56, 48, 40, 32, 24, 16, 8,
    57, 49, 41, 33, 25, 17,  9, 1,  59, 51, 43, 35, 27, 19, 11, 3,
    61, 53, 45, 37, 29, 21, 13, 5,  63, 55, 47, 39, 31, 23, 15, 7};

constexpr std::array<uint8_t, kSubkeyBits> kExpansion{
    32,  1,  2,  3,  4,  5,   4,  5,  6,  7,  8,  9,   8,  9, 10, 11, 12, 13,  12, 13, 14, 15, 16, 17,
    16, 17, 18, 19, 20, 21,  20, 21, 22, 23, 24, 25,  24, 25, 26, 27, 28, 29,  28, 29, 30, 31, 32,  1};

constexpr std::array<uint8_t, kHalfBits> kRoundPermutation{
    16, 7, 20, 21, 29, 12, 28, 17,   1, 15, 23, 26,  5, 18, 31, 10,
     2, 8, 24, 14, 32, 27,  3,  9,  19, 13, 30,  6, 22, 11,  4, 25};

constexpr std::array<uint8_t, 2 * kKeyHalfBits> kKeyChoice{
    57, 49, 41, 33, 25, 17,  9,   1, 58, 50, 42, 34, 26, 18,  10,  2, 59, 51, 43, 35, 27,  19, 11,  3, 60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15,   7, 62, 54, 46, 38, 30, 22,  14,  6, 61, 53, 45, 37, 29,  21, 13,  5, 28, 20, 12,  4};

constexpr std::array<uint8_t, kSubkeyBits> kSubkeyChoice{
    14, 17, 11, 24,  1,  5,   3, 28, 15,  6, 21, 10,  23, 19, 12,  4, 26,  8,  16,  7, 27, 20, 13,  2,
    41, 52, 31, 37, 47, 55,  30, 40, 51, 45, 33, 48,  44, 49, 39, 56, 34, 53,  46, 42, 50, 36, 29, 32};

constexpr std::array<uint8_t, kMaxRounds> kKeyShifts{1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

constexpr uint8_t kBoxes[][4][16]{
    {{14,  4, 13,  1,  2, 15, 11,  8,  3, 10,  6, 12,  5,  9,  0,  7},
     { 0, 15,  7,  4, 14,  2, 13,  1, 10,  6, 12, 11,  9,  5,  3,  8},
     { 4,  1, 14,  8, 13,  6,  2, 11, 15, 12,  9,  7,  3, 10,  5,  0},
     {15, 12,  8,  2,  4,  9,  1,  7,  5, 11,  3, 14, 10,  0,  6, 13}},
    {{15,  1,  8, 14,  6, 11,  3,  4,  9,  7,  2, 13, 12,  0,  5, 10},
     { 3, 13,  4,  7, 15,  2,  8, 14, 12,  0,  1, 10,  6,  9, 11,  5},
     { 0, 14,  7, 11, 10,  4, 13,  1,  5,  8, 12,  6,  9,  3,  2, 15},
     {13,  8, 10,  1,  3, 15,  4,  2, 11,  6,  7, 12,  0,  5, 14,  9}},
    {{10,  0,  9, 14,  6,  3, 15,  5,  1, 13, 12,  7, 11,  4,  2,  8},
     {13,  7,  0,  9,  3,  4,  6, 10,  2,  8,  5, 14, 12, 11, 15,  1},
     {13,  6,  4,  9,  8, 15,  3,  0, 11,  1,  2, 12,  5, 10, 14,  7},
     { 1, 10, 13,  0,  6,  9,  8,  7,  4, 15, 14,  3, 11,  5,  2, 12}},
    {{ 7, 13, 14,  3,  0,  6,  9, 10,  1,  2,  8,  5, 11, 12,  4, 15},
     {13,  8, 11,  5,  6, 15,  0,  3,  4,  7,  2, 12,  1, 10, 14,  9},
     {10,  6,  9,  0, 12, 11,  7, 13, 15,  1,  3, 14,  5,  2,  8,  4},
     { 3, 15,  0,  6, 10,  1, 13,  8,  9,  4,  5, 11, 12,  7,  2, 14}},
    {{ 2, 12,  4,  1,  7, 10, 11,  6,  8,  5,  3, 15, 13,  0, 14,  9},
     {14, 11,  2, 12,  4,  7, 13,  1,  5,  0, 15, 10,  3,  9,  8,  6},
     { 4,  2,  1, 11, 10, 13,  7,  8, 15,  9, 12,  5,  6,  3,  0, 14},
     {11,  8, 12,  7,  1, 14,  2, 13,  6, 15,  0,  9, 10,  4,  5,  3}},
    {{12,  1, 10, 15,  9,  2,  6,  8,  0, 13,  3,  4, 14,  7,  5, 11},
     {10, 15,  4,  2,  7, 12,  9,  5,  6,  1, 13, 14,  0, 11,  3,  8},
     { 9, 14, 15,  5,  2,  8, 12,  3,  7,  0,  4, 10,  1, 13, 11,  6},
     { 4,  3,  2, 12,  9,  5, 15, 10, 11, 14,  1,  7,  6,  0,  8, 13}},
    {{ 4, 11,  2, 14, 15,  0,  8, 13,  3, 12,  9,  7,  5, 10,  6,  1},
     {13,  0, 11,  7,  4,  9,  1, 10, 14,  3,  5, 12,  2, 15,  8,  6},
     { 1,  4, 11, 13, 12,  3,  7, 14, 10, 15,  6,  8,  0,  5,  9,  2},
     { 6, 11, 13,  8,  1,  4, 10,  7,  9,  5,  0, 15, 14,  2,  3, 12}},
    {}};
// clang-format on

constexpr auto kFinalPermutation = [] {
  std::array<uint8_t, kBlockBits> inverse{};
  for (int bit = 0; bit < kBlockBits; ++bit) inverse[kInitialPermutation[bit] - 1] = bit + 1;
  return inverse;
}();

struct KeySchedule {
  std::array<uint64_t, kMaxRounds> subkeys{};
  bool is_set = false;
};

thread_local KeySchedule schedule;

constexpr uint64_t LowBits(uint64_t word, int count) { return word & ((uint64_t{1} << count) - 1); }

uint64_t Permute(uint64_t input, int input_bits, const auto& permutation) {
  uint64_t output = 0;
  for (const uint8_t bit : permutation) output = output << 1 | (input >> (input_bits - bit) & 1);
  return output;
}

// The lowest bit of the first byte becomes the highest of the word.
uint64_t LoadBlock(const uint8_t* bytes) {
  uint64_t block = 0;
  for (int bit = 0; bit < kBlockBits; ++bit) block = block << 1 | (bytes[bit / 8] >> bit % 8 & 1);
  return block;
}

void StoreBlock(uint64_t block, uint8_t* bytes) {
  TQMemSet(bytes, 0, kTQCipherBlockSize);
  for (int bit = 0; bit < kBlockBits; ++bit) bytes[bit / 8] |= (block >> (kBlockBits - 1 - bit) & 1) << bit % 8;
}

uint64_t RotateKeyHalf(uint64_t half, int count) {
  return LowBits(half << count | half >> (kKeyHalfBits - count), kKeyHalfBits);
}

uint64_t Mix(uint64_t half, uint64_t subkey) {
  const uint64_t expanded = Permute(half, kHalfBits, kExpansion) ^ subkey;
  uint64_t substituted = 0;
  int shift = kSubkeyBits;
  for (const auto& box : kBoxes) {
    shift -= kBoxInputBits;
    const uint64_t input = LowBits(expanded >> shift, kBoxInputBits);
    // The outer bits choose the row, the inner ones the column.
    const uint64_t row = input >> (kBoxInputBits - 1) << 1 | LowBits(input, 1);
    substituted = substituted << kBoxOutputBits | box[row][LowBits(input >> 1, kBoxInputBits - 2)];
  }
  return Permute(substituted, kHalfBits, kRoundPermutation);
}

uint64_t Transform(uint64_t block, int rounds, TQCipherDirection direction) {
  block = Permute(block, kBlockBits, kInitialPermutation);
  uint64_t left = block >> kHalfBits;
  uint64_t right = LowBits(block, kHalfBits);
  for (int round = 0; round < rounds; ++round) {
    left ^= Mix(right, schedule.subkeys[direction == TQCipherDirection::Encrypt ? round : rounds - 1 - round]);
    std::swap(left, right);
  }
  return Permute(right << kHalfBits | left, kBlockBits, kFinalPermutation);
}

}  // namespace

void TQDesSetKey(const uint8_t key[kTQCipherBlockSize]) {
  const uint64_t chosen = Permute(LoadBlock(key), kBlockBits, kKeyChoice);
  uint64_t left = chosen >> kKeyHalfBits;
  uint64_t right = LowBits(chosen, kKeyHalfBits);
  for (int round = 0; round < kMaxRounds; ++round) {
    left = RotateKeyHalf(left, kKeyShifts[round]);
    right = RotateKeyHalf(right, kKeyShifts[round]);
    schedule.subkeys[round] = Permute(left << kKeyHalfBits | right, 2 * kKeyHalfBits, kSubkeyChoice);
  }
  schedule.is_set = true;
}

TQSuccess TQDesCrypt(const void* in, size_t count, void* out, uint16_t rounds, TQCipherDirection direction) {
  if (!schedule.is_set) return TQSuccess::Failure(kTQScrambleNoKey);
  if (rounds < 1 || rounds > kMaxRounds) return TQSuccess::Failure(kTQScrambleBadRounds);
  auto* block = static_cast<uint8_t*>(TQMemMove(out, in, count));
  for (; count >= kTQCipherBlockSize; count -= kTQCipherBlockSize, block += kTQCipherBlockSize) {
    StoreBlock(Transform(LoadBlock(block), rounds, direction), block);
  }
  return TQSuccess::Ok();
}

void TQDesClearKey() { schedule = {}; }
