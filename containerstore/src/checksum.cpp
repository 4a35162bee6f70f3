#include "checksum.h"

#include <array>
#include <bit>
#include <cstring>

namespace tq::containers {
namespace {

// Independent lanes keep the processor's multiplier busy.
using Lanes = std::array<uint64_t, 4>;

// With either argument held, this maps the other one to one, so a single changed word cannot be lost on the way.
constexpr uint64_t Absorb(uint64_t state, uint64_t word) {
  constexpr uint64_t kWordFactor = 0xBF58476D1CE4E5B9;
  constexpr uint64_t kStateFactor = 0x9E3779B97F4A7C15;
  constexpr int kRotation = 29;
  return std::rotl(state + word * kWordFactor, kRotation) * kStateFactor;
}

// A short block counts as filled up with zeros.
inline Lanes AbsorbBlock(const Lanes& lanes, const char* block, size_t size) {
  Lanes words{};
  std::memcpy(words.data(), block, size);
  return {Absorb(lanes[0], words[0]), Absorb(lanes[1], words[1]), Absorb(lanes[2], words[2]),
          Absorb(lanes[3], words[3])};
}

}  // namespace

uint64_t Checksum(std::string_view bytes) {
  uint64_t sum = bytes.size();
  Lanes lanes{1, 2, 3, 4};
  for (; bytes.size() >= sizeof lanes; bytes.remove_prefix(sizeof lanes)) {
    lanes = AbsorbBlock(lanes, bytes.data(), sizeof lanes);
  }
  if (!bytes.empty()) lanes = AbsorbBlock(lanes, bytes.data(), bytes.size());
  for (const uint64_t lane : lanes) sum = Absorb(sum, lane);
  return sum;
}

}  // namespace tq::containers
