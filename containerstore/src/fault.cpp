/*
 * Builds the library's faults with their wording and keeps the last one of each thread. The
 * builders only return a Fault, which the caller throws; SetLastError then puts the path in front
 * and stores it.
 */
#include "fault.h"

namespace tq::containers {
namespace {

thread_local TQContainerError last_error;

std::string Describe(std::string_view kind, std::string_view name) {
  return "the " + std::string(kind) + " \"" + std::string(name) + '"';
}

}  // namespace

Fault NotFound(std::string_view kind, std::string_view name) {
  return {ContainerErrorCode::NotFound, Describe(kind, name) + " does not exist"};
}

Fault AlreadyExists(std::string_view kind, std::string_view name) {
  return {ContainerErrorCode::AlreadyExists, Describe(kind, name) + " exists already"};
}

Fault NotAContainer() { return {ContainerErrorCode::NotAContainer, "the file is not a container"}; }

Fault Damaged(std::string_view detail) {
  return {ContainerErrorCode::Damaged, "the file is damaged: " + std::string(detail)};
}

Fault WriteFailed(std::string_view detail) {
  return {ContainerErrorCode::WriteFailed, "cannot save: " + std::string(detail)};
}

Fault NotDurable(std::string_view detail) {
  return {ContainerErrorCode::NotDurable,
          "saved, but a power cut may still undo it, since its folder could not be synced: " + std::string(detail)};
}

// Shares its code with WriteFailed, so only the text tells the two apart.
Fault Incomplete(std::string_view stream_name) {
  return {ContainerErrorCode::WriteFailed, Describe("stream", stream_name) + " has not been written completely"};
}

// For the path "/a/b" and a missing node "x", the text becomes: /a/b: the node "x" does not exist.
void SetLastError(std::string_view path, const Fault& fault) {
  last_error = {fault.code, std::string(path) + ": " + fault.reason};
}

}  // namespace tq::containers

// The reference is to the calling thread's own object, which its next failure overwrites, so copy
// whatever must outlast that.
const TQContainerError& ContainerLastError() { return tq::containers::last_error; }
