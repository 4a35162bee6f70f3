#pragma once

#include <new>
#include <string>
#include <string_view>
#include <type_traits>

#include "containerstore/error.h"
#include "corekit/success.h"

// Within this library a failure is an exception. Attempt stands at every way in, so that none gets out.
namespace tq::containers {

struct Fault {
  ContainerErrorCode code;
  std::string reason;
};

// The faults that arise in several places. The kind is "node" or "stream".
Fault NotFound(std::string_view kind, std::string_view name);
Fault AlreadyExists(std::string_view kind, std::string_view name);
Fault NotAContainer();
Fault Damaged(std::string_view detail);
Fault WriteFailed(std::string_view detail);
// The new version has taken the file's place, but its folder could not be sent to the disk.
Fault NotDurable(std::string_view detail);
Fault Incomplete(std::string_view stream_name);

void SetLastError(std::string_view path, const Fault& fault);

// Runs the operation and answers its result, or Ok when it has none. After a fault, which becomes the thread's last
// error, it answers null or a failure.
template <class Operation>
auto Attempt(std::string_view path, Operation operation) {
  constexpr bool kHasResult = !std::is_void_v<std::invoke_result_t<Operation>>;
  using Result = std::conditional_t<kHasResult, std::invoke_result_t<Operation>, TQSuccess>;
  try {
    if constexpr (kHasResult) {
      return operation();
    } else {
      operation();
      return TQSuccess::Ok();
    }
  } catch (const Fault& fault) {
    SetLastError(path, fault);
  } catch (const std::bad_alloc&) {
    SetLastError(path, {ContainerErrorCode::OutOfMemory, "out of memory"});
  }
  return Result();
}

}  // namespace tq::containers
