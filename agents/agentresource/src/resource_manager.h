#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "managed_resource.h"
#include "resrequest/resource_message.h"
#include "storage.h"

namespace tq::resources {

// Sends the message on to the agent that its first parameter names.
TQSuccess ForwardToOwner(TQBusParamMessage& message);

// The process's open documents, and the commands on them. The owning agents, the documents and the clients may all send
// requests of their own while they are being called.
class ResourceManager {
 public:
  // A request has its requester, unless it is only for a header.
  Outcome Serve(TQResourceMessage& request);

  bool IsEmpty() const { return table_.empty(); }
  // Null when the resource is, or is not open.
  std::shared_ptr<TQManagedResource> Find(const TQResource* resource) const;

 private:
  using Handler = Outcome (ResourceManager::*)(TQResourceMessage& request, TQManagedResource& managed);

  static Handler FindHandler(BusCommand command);

  Outcome Create(TQResourceMessage& request);
  Outcome Open(TQResourceMessage& request);
  Outcome Register(TQResourceMessage& request);
  TQString MakeLocalName();

  Outcome Release(TQResourceMessage& request, TQManagedResource& managed);
  Outcome Close(TQResourceMessage& request, TQManagedResource& managed);
  Outcome Confirm(TQResourceMessage&, TQManagedResource&) { return TQSuccess::Ok(); }
  Outcome Lock(TQResourceMessage& request, TQManagedResource& managed);
  Outcome Unlock(TQResourceMessage& request, TQManagedResource& managed);
  Outcome Save(TQResourceMessage& request, TQManagedResource& managed);

  // Forgets the document once it has no user left.
  Outcome Drop(TQResourceMessage& request, TQManagedResource& managed);
  void Refile(TQManagedResource& managed, const std::string& key);
  std::shared_ptr<TQManagedResource> Find(const std::string& key) const;

  // By the header's key. An entry is shared with the commands at work on it, since what they call may remove it.
  std::map<std::string, std::shared_ptr<TQManagedResource>> table_;
  uint32_t local_names_made_ = 0;
};

}  // namespace tq::resources
