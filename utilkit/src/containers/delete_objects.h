#pragma once

#include <span>
#include <unordered_set>

#include "corekit/first.h"

namespace tq {

// Deletes in order what a container held. A restored container can hold an object twice, or even itself.
inline void DeleteEachOnce(std::span<TQFirst* const> objects, const TQFirst* container) {
  std::unordered_set<const TQFirst*> seen{container};
  for (const TQFirst* object : objects) {
    if (seen.insert(object).second) delete object;
  }
}

}  // namespace tq
