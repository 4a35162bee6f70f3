/*
 * Keeps the last error per thread; a reference from ContainerLastError changes with that thread's
 * next SetLastError.
 */
#include "fault.h"

namespace {

thread_local TQContainerError last_error;

}  // namespace

const TQContainerError& ContainerLastError() { return last_error; }

void tq::containers::SetLastError(std::string_view path, const Fault& fault) {
  last_error = {fault.code, std::string(path) + ": " + fault.reason};
}
