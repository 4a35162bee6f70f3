#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "os/export.h"

// Ascending, unstable sorts. A comparison answers below, at or above 0; one that contradicts itself spoils the order
// but nothing else. They keep no state, so a callback may sort too.

TQ_EXPORT void TQQuickSort(void* base, size_t count, size_t element_size, int (*compare)(const void*, const void*));

// For elements that only the callbacks can reach.
TQ_EXPORT void TQIndexSort(uint32_t count, const std::function<int(uint32_t, uint32_t)>& compare,
                           const std::function<void(uint32_t, uint32_t)>& swap);
