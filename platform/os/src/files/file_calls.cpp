/*
 * Keeps one pointer for the whole process, which InterceptFileCall consults; while it is null, no
 * call is failed.
 */
#include "os/file_calls.h"

#include <atomic>

namespace tq::os {
namespace {

std::atomic<const FileCalls*> replacement = nullptr;

}  // namespace

// Answers the former pointer, so that a caller can put it back.
const FileCalls* SetFileCalls(const FileCalls* calls) { return replacement.exchange(calls); }

std::error_code InterceptFileCall(FileCall call) {
  const FileCalls* calls = replacement;
  return calls ? calls->Intercept(call) : std::error_code();
}

}  // namespace tq::os
