/*
 * Lets several clients share one open document, filed in a table under the key from its header.
 * Serve sends Create and Open down their own paths, and looks up the record for the other commands
 * before it calls their handler. Owning agents make and delete the documents: the manager forwards
 * the request to them and then brings its table into line with their answer. Changes are made on
 * an update copy, which Lock hands to one client, Save writes out and merges into the shared
 * document, and Unlock gives up.
 */
#include "resource_manager.h"

#include <string_view>
#include <utility>

#include "agentbus/bus.h"
#include "resourcestore/resource.h"
#include "utilkit/vorn_time.h"

namespace tq::resources {
namespace {

constexpr std::string_view kLocalPrefix = "#Local#";

// Set aside: they fail, but are not unknown.
constexpr BusCommand kFirstRefusedCommand{15};
constexpr BusCommand kSecondRefusedCommand{16};

// Has the owning agent put a new resource into the request, and not leave an earlier one there.
TQSuccess AskOwnerForResource(TQResourceMessage& request) {
  request.ClearResource();
  return ForwardToOwner(request);
}

void GiveBackToOwner(TQResourceMessage& request) {
  // The release is sent with the caller's own request, so its command is put back afterwards.
  const BusCommand command = request.GetCommand();
  ForwardToOwner(request.SetRelease(request.GetResource()));
  request.SetCommand(command);
}

// Each join counts: a client that opens a document twice must release it twice.
Outcome Join(TQResourceMessage& request, TQManagedResource& managed) {
  managed.AddUse(*request.GetClient());
  request.SetResource(&managed.GetShared());
  return TQSuccess::Ok();
}

void TellOtherUsers(TQManagedResource& managed, const TQBusClient* saver) {
  // GetUsers returns a copy, so a user that leaves during OnEvent does not upset the loop.
  for (TQBusClient* user : managed.GetUsers()) {
    // One user's answer may be to have another leave.
    if (user != saver && managed.IsUsedBy(user)) user->OnEvent(&managed.GetShared(), TQResource::kUpdatedEvent);
  }
}

}  // namespace

// Readdresses the message to the owner for one call and then back to the manager, whatever the
// result.
TQSuccess ForwardToOwner(TQBusParamMessage& message) {
  const uint32_t manager = message.GetAgentNumber();
  const uint32_t owner = message.GetParameter(TQResourceMessage::kOwningAgent);
  // Sending it on would bring the message straight back here, without end.
  if (owner == manager) return TQSuccess::Failure();
  message.SetAgentNumber(owner);
  const TQSuccess result = TQBus_SendMessage(message);
  message.SetAgentNumber(manager);
  return result;
}

Outcome ResourceManager::Serve(TQResourceMessage& request) {
  const BusCommand command = request.GetCommand();
  if (command == BusCommand::Create) return Create(request);
  if (command == BusCommand::Open || command == BusCommand::GetContext) return Open(request);

  if (!request.GetResource()) return ResourceError::NoResource;
  if (command == kFirstRefusedCommand || command == kSecondRefusedCommand) return TQSuccess::Failure();
  const Handler handler = FindHandler(command);
  if (!handler) return ResourceError::UnknownCommand;
  // Holding a shared pointer keeps the record alive until the handler returns, even when Drop
  // erases it from the table on the way.
  const std::shared_ptr<TQManagedResource> managed = Find(request.GetResource());
  if (!managed) return ResourceError::NotOpen;
  return (this->*handler)(request, *managed);
}

// The shared document and its update copy lead to the same record as long as their headers give
// the same key.
std::shared_ptr<TQManagedResource> ResourceManager::Find(const TQResource* resource) const {
  return resource ? Find(resource->GetHeader().GetKey()) : nullptr;
}

std::shared_ptr<TQManagedResource> ResourceManager::Find(const std::string& key) const {
  const auto entry = table_.find(key);
  return entry == table_.end() ? nullptr : entry->second;
}

ResourceManager::Handler ResourceManager::FindHandler(BusCommand command) {
  switch (command) {
    case BusCommand::Release:
      return &ResourceManager::Release;
    case BusCommand::QueryResource:
    case BusCommand::QueryResourceAgain:
      return &ResourceManager::Confirm;
    case BusCommand::Close:
      return &ResourceManager::Close;
    case BusCommand::Lock:
      return &ResourceManager::Lock;
    case BusCommand::Unlock:
      return &ResourceManager::Unlock;
    case BusCommand::Save:
      return &ResourceManager::Save;
    default:
      return nullptr;
  }
}

Outcome ResourceManager::Create(TQResourceMessage& request) {
  auto header = std::make_unique<TQResourceHeader>(std::make_unique<TQBusClient>(request.GetClient()));
  header->SetOwnerAgentId(TQResourceMessage::GetDefaultTarget());
  for (uint32_t count = 0; count < request.GetParameterCount(); ++count) {
    const auto index = static_cast<uint16_t>(count);
    header->SetAgentId(index, request.GetParameter(index));
  }
  // There is no file yet, so a made-up name takes the place of the path.
  header->SetPath(MakeLocalName());
  header->SetLocal();
  request.SetContent(std::move(header));

  if (!AskOwnerForResource(request)) return TQSuccess::Failure();
  return Register(request);
}

Outcome ResourceManager::Open(TQResourceMessage& request) {
  if (!request.GetNode()) return ResourceError::NoNode;
  // May be null for GetContext, which the agent lets through without a client. That is why it is
  // tested before use below.
  const TQBusClient* requester = request.GetClient();
  std::unique_ptr<TQResourceHeader> header = LoadHeader(*request.GetNode(), requester);
  if (!header) return ResourceError::NoHeaderStream;
  if (!header->IsValid()) return ResourceError::BadHeader;
  if (header->GetPath().View().starts_with(kLocalPrefix)) header->SetLocal();
  // Must come before the header is moved into the request, which leaves the local pointer null.
  const std::shared_ptr<TQManagedResource> managed = Find(header->GetKey());
  request.SetContent(std::move(header));

  if (managed && requester && managed->IsUsedByUserOf(*requester)) {
    request.SetNode(nullptr);
    return Join(request, *managed);
  }
  // Ends here with just the header in the request: no use is counted and the owner is not asked.
  if (request.GetCommand() == BusCommand::GetContext) return TQSuccess::Ok();
  if (managed) return Join(request, *managed);
  if (!AskOwnerForResource(request)) return ResourceError::NotProduced;
  return Register(request);
}

// Files what the owner made, with the requester as its first user. The request must have a client,
// because the record takes a reference to it.
Outcome ResourceManager::Register(TQResourceMessage& request) {
  TQResource* resource = request.GetResource();
  if (!resource) return ResourceError::NotProduced;
  const std::string key = resource->GetHeader().GetKey();
  if (const std::shared_ptr<TQManagedResource> occupant = Find(key)) {
    // A second document under a taken key goes back to its owner, or nobody would delete it. If
    // the owner returned the very document that is already shared, it must not be released, since
    // others are using it.
    if (&occupant->GetShared() != resource) GiveBackToOwner(request);
    request.ClearResource();
    return ResourceError::NotProduced;
  }
  table_[key] = std::make_shared<TQManagedResource>(key, *resource, *request.GetClient());
  return TQSuccess::Ok();
}

// Joins the prefix, day of the year, year, hour, minute and second, then '#' and a running number.
// The number tells apart two names made within the same second.
TQString ResourceManager::MakeLocalName() {
  const TQVornTime now(TQVornTime::CurrentTime(false));
  TQVornDate today;
  now.GetDate(today);
  TQString name(kLocalPrefix);
  for (const uint32_t part : {today.GetDayOfYear(), today.GetYear(), now.GetHour(), now.GetMinute(), now.GetSecond()}) {
    name.AppendNumber(part);
  }
  name += '#';
  name.AppendNumber(static_cast<int32_t>(local_names_made_++));
  return name;
}

// Gives up one use. A client with two uses drops to one, may keep its lock, and the owner hears
// nothing of it.
Outcome ResourceManager::Release(TQResourceMessage& request, TQManagedResource& managed) {
  const TQBusClient* requester = request.GetClient();
  if (!managed.IsUsedBy(requester)) return ResourceError::NotUser;
  const bool is_leaving = managed.GetUseCount(requester) == 1;
  // Otherwise the lock would belong to a client that is no longer a user, and nobody else could
  // take it.
  if (is_leaving && managed.GetLockHolder() == requester) return ResourceError::StillLocked;

  // Only the last use of the last user reaches the owner. It is asked before the use is removed,
  // so after a refusal the document is still filed and can be released again.
  if (is_leaving && managed.GetUserCount() == 1) {
    request.SetResource(&managed.GetShared());
    if (!ForwardToOwner(request)) return TQSuccess::Failure();
  }
  managed.RemoveUse(requester);
  return Drop(request, managed);
}

// Unlike Release, this ends all uses of the client at once, and it fails while anyone else has the
// document.
Outcome ResourceManager::Close(TQResourceMessage& request, TQManagedResource& managed) {
  const TQBusClient* requester = request.GetClient();
  if (!managed.IsUsedBy(requester)) return ResourceError::NotUser;
  if (managed.GetUserCount() > 1) return ResourceError::InUse;
  // The lock stays off even if the owner refuses.
  if (managed.IsLockedBy(requester, request.GetResource())) managed.Unlock();
  // The owner deletes what it made, and not the update copy that the request may hold.
  request.SetResource(&managed.GetShared());
  if (!ForwardToOwner(request)) return TQSuccess::Failure();
  // The document is gone, however often its user had opened it.
  managed.RemoveUser(requester);
  return Drop(request, managed);
}

// By now the owner may have deleted the document, and its key with it.
Outcome ResourceManager::Drop(TQResourceMessage& request, TQManagedResource& managed) {
  if (managed.GetUserCount() == 0) table_.erase(managed.GetKey());
  // Emptied even if uses remain, so a client with a second use must name the document again to
  // release it.
  request.ClearResource();
  return TQSuccess::Ok();
}

Outcome ResourceManager::Lock(TQResourceMessage& request, TQManagedResource& managed) {
  // Holds for the lock holder too: asking twice does not give a second copy.
  if (managed.GetLockHolder()) return ResourceError::Locked;
  if (!managed.IsUsedBy(request.GetClient())) return ResourceError::NotUser;
  TQResource* copy = request.GetResource()->BeginUpdate();
  if (!copy) return TQSuccess::Failure();
  managed.Lock(*request.GetClient(), *copy);
  // From here on the client works on the copy. Save and Unlock accept only this same object from
  // this same client.
  request.SetResource(copy);
  return TQSuccess::Ok();
}

Outcome ResourceManager::Unlock(TQResourceMessage& request, TQManagedResource& managed) {
  if (!managed.IsLockedBy(request.GetClient(), request.GetResource())) return ResourceError::NotLockHolder;
  // If the copy refuses to end, the lock stays and the client can try again.
  if (!request.GetResource()->EndUpdate()) return TQSuccess::Failure();
  managed.Unlock();
  request.SetResource(&managed.GetShared());
  return TQSuccess::Ok();
}

Outcome ResourceManager::Save(TQResourceMessage& request, TQManagedResource& managed) {
  TQResource& copy = *request.GetResource();
  if (!managed.IsLockedBy(request.GetClient(), &copy)) return ResourceError::NotLockHolder;
  const TQContainerNodePtr own_node = copy.GetNode();
  // A document that already has a node is saved there, and the node in the request counts only for
  // one that has none.
  const TQContainerNodePtr node = own_node ? own_node : request.GetNode();
  if (!node) return ResourceError::NoNode;
  // Looks up the key that the copy would have in the target. If another open document is filed
  // there, saving would write over its file.
  const std::shared_ptr<TQManagedResource> occupant = Find(copy.GetHeader().GetKeyIn(*node));
  if (occupant && occupant.get() != &managed) return ResourceError::InUse;

  copy.SetNode(node);
  const Outcome stored = Store(copy, *node);
  // Done even when storing failed, because the header may have been written by then and have
  // changed the key. The record would otherwise no longer be found.
  Refile(managed, copy.GetHeader().GetKey());
  if (!stored.succeeded) {
    copy.SetNode(own_node);  // so that a new document can still be saved elsewhere
    return stored;
  }

  TQResource& shared = managed.GetShared();
  if (!shared.UpdateFrom(&copy)) return TQSuccess::Failure();
  shared.GetHeader().SetTextA(copy.GetHeader().GetTextA());
  copy.SetNoStoredHeader(false);
  // Comes after the update, so that the users who are told find the new content in the shared
  // document.
  TellOtherUsers(managed, request.GetClient());
  return TQSuccess::Ok();
}

// Writing a header puts the file into its key.
void ResourceManager::Refile(TQManagedResource& managed, const std::string& key) {
  // Moves the entry itself and not a copy, so references to the record stay valid while the key
  // changes.
  auto entry = table_.extract(managed.GetKey());
  if (!entry) return;
  entry.key() = key;
  managed.SetKey(key);
  // Inserting under a taken key would lose the record. Save has looked for another occupant before
  // it writes.
  table_.insert(std::move(entry));
}

}  // namespace tq::resources
