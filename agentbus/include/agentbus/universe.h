#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>

#include "agentbus/message.h"

// A universe names what a database holds in the words of its users. The host's "UNIVERS" agent implements these, and
// the universe manager hands them out: see agentbus/universe_manager.h.

class TQContainerNode;
class TQRdbmsConnect;

inline constexpr char kTQUniverseDocumentAgent[] = "UNIVERS";

// Something that a universe lets its users ask for.
struct TQUniverseObject {
  uint32_t id = 0;        // the reference by which a list of values knows it
  TQString class_name{};  // also names the file of its list of values
  TQString name{};
  TQString sql{};  // selects its values in the first column, and what groups them in any others. It may have prompts.
};

// Where a universe's connection is kept. An offline session does not list a universe that has none at hand.
enum class UniverseConnectionKind : uint32_t { None = 0, Personal = 1, Shared = 2, Repository = 4 };

// What a document says about its universe. All that it hands out lasts as long as the document.
class TQ_EXPORT TQUniverse : public TQFirst {
 public:
  virtual UniverseConnectionKind GetConnectionKind() const = 0;
  // That of its file.
  virtual TQString GetName() const = 0;
  virtual TQString GetLongName() const = 0;
  // 0 for one that is in no repository.
  virtual uint32_t GetUniverseId() const = 0;
  virtual uint32_t GetRevision() const = 0;
  virtual TQString GetDescription() const = 0;
  // Whether users who have no repository may use it.
  virtual bool IsStandalone() const = 0;
  virtual uint32_t GetRepositoryId() const = 0;
  virtual void SetName(const TQString& name) = 0;

  // The database that the objects' SQL texts are for.
  virtual const TQRdbmsConnect& GetConnection() const = 0;
  virtual std::span<const TQUniverseObject> GetObjects() const = 0;

  // Null when there is none.
  const TQUniverseObject* FindObject(uint32_t id) const {
    const auto objects = GetObjects();
    const auto found = std::ranges::find(objects, id, &TQUniverseObject::id);
    return found == objects.end() ? nullptr : &*found;
  }
};

// A universe's file, opened.
class TQ_EXPORT TQUniverseDocument : public TQFirst {
 public:
  // A stream that the root node may have. An unsigned 32-bit number above 0 in it asks for the universe to be imported
  // again before it is used.
  static constexpr char kUpdateStream[] = "Upward";

  // False for a new document, which has no identifier yet.
  virtual bool IsStored() const = 0;
  // Who uses the document from now on.
  virtual void SetClient(TQBusClient* client) = 0;
  // Null until the document is attached or read.
  virtual TQUniverse* GetUniverse() const = 0;
  // The node that it was opened on. Null for a new document.
  virtual std::shared_ptr<TQContainerNode> GetRootNode() const = 0;
  // Reads the node, and makes it the document's own.
  virtual TQSuccess Attach(std::shared_ptr<TQContainerNode> node) = 0;
  // Fails when the node is damaged, or holds no universe.
  virtual TQSuccess Read(const TQContainerNode& node) = 0;
};

// Open brings back the document of the node as the object, and Create a new one. Release gives either back.
class TQ_EXPORT TQUniverseRequest : public TQBusObjectMessage {
 public:
  explicit TQUniverseRequest(TQBusData data, std::shared_ptr<TQContainerNode> node = nullptr)
      : TQBusObjectMessage(data, kTQUniverseDocumentAgent), node_(std::move(node)) {}

  const std::shared_ptr<TQContainerNode>& GetNode() const { return node_; }

 private:
  std::shared_ptr<TQContainerNode> node_;
};
