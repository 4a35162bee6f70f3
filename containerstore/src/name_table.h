/*
 * Keeps values in a map by name and stamps each with a rank from a rising counter. Lookup goes by
 * name, while listing sorts pointers to the slots by rank.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tq::containers {

// Values found by name, and listed in the order in which they were added.
template <class T>
class NameTable {
 public:
  // The pointer holds until that name is removed, as map entries do not move.
  T* Find(std::string_view name) {
    const auto slot = slots_.find(name);
    return slot == slots_.end() ? nullptr : &slot->second.value;
  }

  // False when the name is taken.
  bool Add(std::string_view name, T value) {
    const bool added = slots_.try_emplace(std::string(name), Slot{next_rank_, std::move(value)}).second;
    // A refused name uses up no rank.
    next_rank_ += added;
    return added;
  }

  void Remove(const std::string& name) { slots_.erase(name); }

  size_t GetCount() const { return slots_.size(); }

  // Calls visit(name, value).
  template <class Visitor>
  void ForEach(Visitor visit) const {
    std::vector<const std::pair<const std::string, Slot>*> order;
    order.reserve(slots_.size());
    for (const auto& slot : slots_) order.push_back(&slot);
    std::ranges::sort(order, {}, [](const auto* slot) { return slot->second.rank; });
    for (const auto* slot : order) visit(slot->first, slot->second.value);
  }

  // Ranks count but the counter does not: adding a name and removing it leaves the tables equal,
  // while removing one and adding it back makes them differ.
  bool operator==(const NameTable& other) const { return slots_ == other.slots_; }

 private:
  struct Slot {
    uint64_t rank;
    T value;
    bool operator==(const Slot& other) const { return rank == other.rank && value == other.value; }
  };

  std::map<std::string, Slot, std::less<>> slots_;
  uint64_t next_rank_ = 0;
};

}  // namespace tq::containers
