#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "corekit/bus_client.h"
#include "corekit/first.h"
#include "corekit/string.h"
#include "resourcestore/resource_item.h"
#include "utilkit/vorn_date.h"

class TQContainerNode;

// Refers to an agent by its number on the running bus, and by its identifier, which is what documents store.
class TQ_EXPORT TQResourceAgentEntry : public TQFirst {
 public:
  TQResourceAgentEntry() = default;
  explicit TQResourceAgentEntry(uint32_t id) : id_(id) {}
  explicit TQResourceAgentEntry(const TQString& name);

  // 0 or empty when the bus does not know the agent.
  uint32_t GetId() const { return id_; }
  const TQString& GetName() const;

 private:
  uint32_t id_ = 0;
  mutable TQString name_;  // looked up when it is first needed
};

// Says what a stored document is, where it lives, which agents serve it and which database connection it uses. A header
// and its copies are for one thread at a time.
class TQ_EXPORT TQResourceHeader : public TQFirst {
  TQ_DECLARE_CLASS();

 public:
  // Where it is stored: in this stream of this child of the document's node.
  static constexpr const char* kNodeName = "ResourceHeader";
  static constexpr const char* kStreamName = "Descriptor";

  TQResourceHeader() : TQResourceHeader(std::unique_ptr<TQBusClient>()) {}
  // For the client, which may be null.
  explicit TQResourceHeader(std::unique_ptr<TQBusClient> client);
  // Copies the client, and reads; IsValid tells the outcome.
  TQResourceHeader(TQInArchive& archive, const TQContainerNode& node, const TQBusClient* client);
  // A copy, which shares the path with the other and nothing else. Without another, a fresh header.
  explicit TQResourceHeader(const TQResourceHeader* other);
  TQResourceHeader(const TQResourceHeader& other) : TQResourceHeader(&other) {}
  TQResourceHeader& operator=(const TQResourceHeader&) = delete;
  ~TQResourceHeader() override;

  // The node is any in the container that the archive belongs to.
  //
  // Read fails, leaving the defaults, when the data is damaged, is no header, or names an agent that the bus does not
  // know. An item whose connection cannot be found is only dropped.
  TQSuccess Read(TQInArchive& archive, const TQContainerNode& node);
  // Fails when the archive does. It also refuses, before it writes anything, a header that could not be read back: one
  // that is not valid, or whose agents are not all known and numbered from 0 without a gap.
  TQSuccess Write(TQOutArchive& archive, const TQContainerNode& node);
  // False after a Read that failed.
  bool IsValid() const { return valid_; }

  // The document's name, which is stored. Once the header has been read from a file or written to one, the file's path
  // follows, and the whole is in upper case: so this is never a path to open. A header that was read from a container
  // in memory has the container's number there.
  const TQString& GetPath() const;
  void SetPath(const TQString& name);
  // Tells open documents apart: the path, but with the file's part in its true case.
  std::string GetKey() const;
  // What the key will be after a Write to that node.
  std::string GetKeyIn(const TQContainerNode& node) const;

  // The agents that serve the document. The one at index 0 creates, loads and deletes it. Where there is a number to
  // answer, 0 means that there is no such agent.
  TQSuccess SetAgentId(uint16_t index, uint32_t id);
  uint32_t SetAgentName(uint16_t index, const TQString& name);
  uint32_t GetAgentId(uint16_t index) const;
  uint32_t GetAgentName(uint16_t index, TQString& name) const;

  // The agent that manages the document.
  uint32_t GetOwnerAgentId() const { return fields_.owner.GetId(); }
  const TQString& GetOwnerAgentName() const { return fields_.owner.GetName(); }
  void SetOwnerAgentId(uint32_t id) { fields_.owner = TQResourceAgentEntry(id); }

  // Replaces the item. A kind that is not known leaves none.
  void SetConnection(const TQRdbmsConnect& connection, ResourceItemKind kind);
  // Either may be null.
  TQResourceItem* GetItem() const { return item_.get(); }
  const TQBusClient* GetClient() const { return client_.get(); }

  // At first, whether the client's session is offline.
  bool GetClientMode() const { return fields_.client_mode; }
  void SetClientMode(bool on) { fields_.client_mode = on; }

  // Whether the document bears a name that the resource manager made up. It is not stored.
  bool IsLocal() const { return fields_.local; }
  void SetLocal() { fields_.local = true; }

  // 3, or what was read. It tells a reader which of the stored fields count.
  uint16_t GetMinorVersion() const { return fields_.minor_version; }
  void SetMinorVersion(uint16_t version) { fields_.minor_version = version; }

  // Credentials, which are stored scrambled.
  const TQString& GetUserText1() const { return fields_.user_text1; }
  const TQString& GetUserText2() const { return fields_.user_text2; }
  void SetUserText1(const TQString& text) { fields_.user_text1 = text; }
  void SetUserText2(const TQString& text) { fields_.user_text2 = text; }

  // The rest is for hosts to give a meaning to. All but flag 3 is stored.
  const TQString& GetTextA() const { return fields_.text_a; }
  const TQString& GetTextB() const { return fields_.text_b; }
  const TQString& GetTextC() const { return fields_.text_c; }
  const TQString& GetTextD() const { return fields_.text_d; }
  uint32_t GetNumberA() const { return fields_.number_a; }
  uint32_t GetNumberB() const { return fields_.number_b; }
  const TQVornDate& GetDate() const { return date_; }
  bool GetFlag1() const { return fields_.flag1; }
  bool GetFlag3() const { return fields_.flag3; }

  void SetTextA(const TQString& text) { fields_.text_a = text; }
  void SetTextB(const TQString& text) { fields_.text_b = text; }
  void SetTextC(const TQString& text) { fields_.text_c = text; }
  void SetTextD(const TQString& text) { fields_.text_d = text; }
  void SetNumberA(uint32_t number) { fields_.number_a = number; }
  void SetNumberB(uint32_t number) { fields_.number_b = number; }
  void SetDate(const TQVornDate& date) { date_ = date; }
  void SetFlag1(bool on = true) { fields_.flag1 = on; }
  void ClearFlag1() { SetFlag1(false); }
  void SetFlag3() { fields_.flag3 = true; }

 private:
  static constexpr uint16_t kMajorVersion = 1;
  static constexpr uint16_t kMinorVersion = 3;

  class Path;

  // What a copy takes as it is, and a reset puts back to these values.
  struct Fields {
    TQString magic = "Velmora";
    uint16_t major_version = kMajorVersion;
    uint16_t minor_version = kMinorVersion;
    TQResourceAgentEntry owner;
    std::map<uint16_t, TQResourceAgentEntry> agents;
    TQString user_text1;
    TQString user_text2;
    TQString text_a;
    TQString text_b;
    TQString text_c;
    TQString text_d;
    uint32_t number_a = 0;
    uint32_t number_b = 0;
    bool client_mode = false;
    bool flag1 = false;
    bool local = false;
    bool flag3 = false;
  };

  void Reset();
  bool ReadFields(TQInArchive& archive, const TQContainerNode& node);
  bool ReadAgents(TQInArchive& archive);
  void ReadItem(TQInArchive& archive);
  bool CanWriteAgents() const;
  void WriteAgents(TQOutArchive& archive) const;
  void WriteItem(TQOutArchive& archive) const;

  std::unique_ptr<TQBusClient> client_;
  std::shared_ptr<Path> path_;
  Fields fields_;
  TQVornDate date_;
  std::unique_ptr<TQResourceItem> item_;
  bool valid_ = true;
};
