#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "agentbus/param_message.h"
#include "containerstore/node.h"

class TQResource;

// A request to the resource manager, which creates, opens, shares, locks and saves stored documents. The data word is
// the client who asks. The parameters are the agents that serve that kind of document: the one at index 0 creates,
// loads and deletes it.
//
//   TQResourceMessageForAgent request(client, "LDB", 0);
//   if (!TQBus_SendMessage(request.SetOpen(node))) return ...;
//   TQResource* document = request.GetResource();
//
// resrequest/resource_manager.h has the reasons for which a request fails.
class TQ_EXPORT TQResourceMessage : public TQBusParamMessage {
 public:
  static constexpr uint16_t kOwningAgent = 0;

  // Addressed to the default target.
  explicit TQResourceMessage(TQBusData data) : TQBusParamMessage(data, GetDefaultTarget()) {}
  ~TQResourceMessage() override;

  // 0 until the resource manager has put its own number there. The setter returns its argument.
  static uint32_t GetDefaultTarget();
  static uint32_t SetDefaultTarget(uint32_t agent_number);

  // The commands. A null resource stands for the one that the message has already.

  // Hands out a new document. Its node may be null.
  virtual TQResourceMessage& SetCreate(TQContainerNodePtr node);
  // Ends one use of the document. The last one of its last user deletes it.
  virtual TQResourceMessage& SetRelease(TQResource* resource);
  // The bus answers these two.
  virtual TQResourceMessage& SetReleaseAgent(TQResource* resource);
  virtual TQResourceMessage& SetQueryAgent(TQResource* resource);
  // Hands out the document that is stored in the node. All who open it share one object.
  virtual TQResourceMessage& SetOpen(TQContainerNodePtr node);
  // Has the owning agent close the document, for its only user.
  virtual TQResourceMessage& SetClose(TQResource* resource);
  // Saves and commits the locked object: in its own node or, if it has none yet, in this one.
  virtual TQResourceMessage& SetSave(TQContainerNodePtr node, TQResource* resource);
  // Both ask whether the document is open.
  virtual TQResourceMessage& SetCommand6(TQContainerNodePtr node, TQResource* resource);
  virtual TQResourceMessage& SetCommand7(TQContainerNodePtr node, TQResource* resource);
  // Hands out the object to change, save and unlock. One client at a time has it.
  virtual TQResourceMessage& SetLock(TQResource* resource);
  // Hands out the shared object again.
  virtual TQResourceMessage& SetUnlock(TQResource* resource);
  // Reads the node's header into the content. If the client's user has that document open already, this is one more use
  // of it, and the message has the resource. Without a node this changes nothing in the message.
  virtual TQResourceMessage& SetGetContext(TQContainerNodePtr node);
  using TQBusMessage::SetGetContext;

  // What the manager makes for the owning agent: the document's TQResourceHeader. May be null.
  TQFirst* GetContent() const { return content_.get(); }
  void SetContent(std::unique_ptr<TQFirst> content) { content_ = std::move(content); }
  void ReleaseContent() { content_.reset(); }

  // The message has a share in its node, and so keeps the container open.
  const TQContainerNodePtr& GetNode() const { return node_; }
  void SetNode(TQContainerNodePtr node) { node_ = std::move(node); }

  // The message never owns the resource. SetResource ignores null, and returns its argument.
  TQResource* GetResource() const { return resource_; }
  TQResource* SetResource(TQResource* resource);
  void ClearResource() { resource_ = nullptr; }

 private:
  TQResourceMessage& SetRequest(BusCommand command, TQResource* resource);
  TQResourceMessage& SetRequest(BusCommand command, TQContainerNodePtr node, TQResource* resource);

  std::unique_ptr<TQFirst> content_;
  TQContainerNodePtr node_;
  TQResource* resource_ = nullptr;
};

// Starts with one agent among its parameters.
class TQ_EXPORT TQResourceMessageForAgent : public TQResourceMessage {
 public:
  TQResourceMessageForAgent(TQBusData data, const TQString& agent_identifier, uint16_t index = kOwningAgent);
};
