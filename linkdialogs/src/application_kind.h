#pragma once

#include <cstdint>

#include "agentbus/user_context.h"
#include "corekit/bus_client.h"

namespace tq {

// Where an application keeps its connections. One with any other number reads the files alone.
enum class ApplicationKind : int32_t { FilesOnly = 1, RepositoryOnly = 2, FilesAndRepository = 3 };

inline ApplicationKind GetApplicationKind(const TQBusClient& client) {
  return ApplicationKind{client.GetApplicationId()};
}

inline bool IsOnline(const TQBusClient& client) {
  return client.GetWord2() && client.GetWord2()->GetKind() == SessionKind::Online;
}

}  // namespace tq
