#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "corekit/hash_map.h"
#include "tqldb/function.h"

// The functions that formulas can call, by their exact names. The documents of one agent share it.
//
// All of it is inline, so that the agent can hold one without linking the store.
class TQFunctionDictionary {
 public:
  using Entries = TQHashMap<TQString, const TQFunctionDescriptor*, TQTextKey>;

  // Null for an unknown name.
  const TQFunctionDescriptor* Find(const TQString& name) const {
    const auto* found = entries_.Find(name);
    return found ? *found : nullptr;
  }
  const Entries& GetEntries() const { return entries_; }

  // Fails when the name is taken. The descriptor is borrowed, and must outlive every formula that calls it.
  TQSuccess EnterFunction(const TQString& name, const TQFunctionDescriptor* descriptor) {
    if (!descriptor || Find(name)) return TQSuccess::Failure();
    entries_.SetAt(name, descriptor);
    return TQSuccess::Ok();
  }
  // The same for a descriptor that then lives as long as the dictionary.
  TQSuccess EnterFunction(const TQString& name, std::unique_ptr<TQFunctionDescriptor> descriptor) {
    const TQSuccess entered = EnterFunction(name, descriptor.get());
    if (entered.IsSuccess()) owned_.push_back(std::move(descriptor));
    return entered;
  }

  // Formulas that are compiled keep calling it.
  TQSuccess RemoveFunction(const TQString& name) { return TQSuccess::If(entries_.RemoveKey(name)); }

 private:
  Entries entries_;
  std::vector<std::unique_ptr<TQFunctionDescriptor>> owned_;
};
