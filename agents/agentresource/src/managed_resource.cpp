/*
 * Keeps the list of clients that use one document, with a count for each. An entry exists only
 * while its count is above 0, so being listed is the same as being a user.
 */
#include "managed_resource.h"

#include <algorithm>

#include "agentbus/user_context.h"
#include "corekit/bus_client.h"

namespace tq::resources {

// A fresh vector, so the caller can walk it while users come and go.
std::vector<TQBusClient*> TQManagedResource::GetUsers() const {
  std::vector<TQBusClient*> users;
  for (const TQResourceUse& use : uses_) users.push_back(use.client);
  return users;
}

uint32_t TQManagedResource::GetUseCount(const TQBusClient* client) const {
  const auto use = std::ranges::find(uses_, client, &TQResourceUse::client);
  return use == uses_.end() ? 0 : use->count;
}

// A client matches itself even without a user. Two different clients match only if both have one
// and it is the same.
bool TQManagedResource::IsUsedByUserOf(const TQBusClient& client) const {
  const TQUserContext* user = client.GetWord2();
  return std::ranges::any_of(uses_, [&](const TQResourceUse& use) {
    const TQUserContext* other = use.client->GetWord2();
    return use.client == &client || (user && other && user->IsSameUser(other));
  });
}

void TQManagedResource::AddUse(TQBusClient& client) {
  const auto use = std::ranges::find(uses_, &client, &TQResourceUse::client);
  if (use == uses_.end()) {
    uses_.push_back({&client, 1});
  } else {
    ++use->count;
  }
}

void TQManagedResource::RemoveUse(const TQBusClient* client) {
  const auto use = std::ranges::find(uses_, client, &TQResourceUse::client);
  // A client that is not listed is ignored. A count of 2 drops to 1 and the entry stays.
  if (use != uses_.end() && --use->count == 0) uses_.erase(use);
}

void TQManagedResource::RemoveUser(const TQBusClient* client) {
  std::erase_if(uses_, [client](const TQResourceUse& use) { return use.client == client; });
}

}  // namespace tq::resources
