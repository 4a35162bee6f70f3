/*
 * Fetches the universe and procedure managers over the bus for the applications that use them, and
 * later returns them. Obtain comes first, then SetUp, TearDown and GiveBack. For other
 * applications the pointers stay null, so SetUp and TearDown do nothing and GiveBack succeeds.
 */
#include "managers.h"

#include <algorithm>
#include <utility>

#include "agentbus/bus.h"
#include "agentbus/session_messages.h"

namespace tq {
namespace {

constexpr int32_t kApplicationsWithUniverses[] = {1, 3, 6};

bool WorksWithUniverses(const TQBusClient* client) {
  return client && std::ranges::count(kApplicationsWithUniverses, client->GetApplicationId()) > 0;
}

// Goes by the pointer, so an answer of success that yields no manager is still a failure.
template <class Message, class Manager>
bool Request(const TQBusClient* client, Manager*& manager) {
  Message request(client);
  if (TQBus_SendMessage(request.SetCreate()).IsSuccess()) manager = request.template GetObjectAs<Manager>();
  return manager != nullptr;
}

// Null counts as released, so GiveBack can follow a partial Obtain or be tried again.
template <class Message, class Manager>
bool Release(const TQBusClient* client, Manager*& manager) {
  Message request(client);
  if (manager && TQBus_SendMessage(request.SetRelease(manager)).IsSuccess()) manager = nullptr;
  return manager == nullptr;
}

}  // namespace

TQSuccess Managers::Obtain(const TQBusClient* client) {
  if (!WorksWithUniverses(client)) return TQSuccess::Ok();
  if (!Request<TQUniverseManagerMessage>(client, universes_)) return TQSuccess::Failure(kTQNoUniverseManager);
  if (Request<TQProcedureManagerMessage>(client, procedures_)) return TQSuccess::Ok();
  // The procedure manager is missing here, so this gives back just the universe manager.
  GiveBack(client);
  return TQSuccess::Failure(kTQNoProcedureManager);
}

TQSuccess Managers::GiveBack(const TQBusClient* client) {
  if (!Release<TQUniverseManagerMessage>(client, universes_)) return TQSuccess::Failure(kTQUniverseManagerNotReleased);
  if (!Release<TQProcedureManagerMessage>(client, procedures_)) {
    return TQSuccess::Failure(kTQProcedureManagerNotReleased);
  }
  return TQSuccess::Ok();
}

void Managers::SetUp(TQBusClient& client) {
  // Obtain succeeds without managers for an application that needs none.
  if (!universes_) return;
  universes_->SetUp(&client);
  procedures_->SetUp(&client);
  is_set_up_ = true;
}

void Managers::TearDown(TQBusClient& client) {
  // Clears the flag first, so a second call does nothing.
  if (!std::exchange(is_set_up_, false)) return;
  universes_->Clear(&client);
  procedures_->TearDown(&client);
}

}  // namespace tq
