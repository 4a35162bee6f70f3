#pragma once

#include <cstdint>

#include "agentbus/message.h"

class TQArrayULong;
class TQTextsRecord;
class TQUniverseDescriptor;
class TQUniverseDocument;
class TQUniverseIdentifier;
class TQUniverseList;

namespace tq::widgets {
class Window;
}

inline constexpr char kTQUniverseAgent[] = "UNV_MNG";

// The folder name that stands for the universes directory itself.
inline constexpr char kTQTopUniverseFolder[] = ".";

// How a universe's file stands to the repository: what TQUniverseDescriptor::GetStatus holds.
enum class UniverseStatus : uint32_t {
  Local = 0,     // no repository lists it
  Missing = 1,   // the repository lists it, and there is no file
  Outdated = 2,  // the file is older than the repository's
  Current = 3,
  Unknown = 4,  // there is no descriptor
};

// Whether a file has asked to be imported again, however new it is: what TQUniverseDescriptor::GetUpdateState holds.
enum class UniverseUpdate : uint32_t { None = 0, Requested = 1, Done = 2 };

enum class UniverseAccess : int32_t { Denied = 0, Granted = 1, NotControlled = 2 };

// Knows the universes on this machine. A session keeps one: see TQUserContext::GetUniverseManager. It learns who the
// user is from the client that each operation is given, and knows no universe until it is loaded. It owns the
// descriptors that it hands out, which last until it is cleared or loaded anew. For one thread at a time.
class TQ_EXPORT TQUniverseManagerClient : public TQFirst {
 public:
  ~TQUniverseManagerClient() override;

  // The session calls these when it has opened, and before it closes.
  virtual void SetUp(TQBusClient* client) = 0;
  virtual void Clear(TQBusClient* client) = 0;

  // Reloads if no universe is known, or if the session fetches its lists for every use. Otherwise it only counts them.
  virtual int32_t Load(TQBusClient* client) = 0;
  virtual void Reserved(intptr_t, intptr_t) = 0;
  // Reads the files and the repository's list. The answer is no count of universes: it is the number of choices that
  // FindDescriptor still remembers.
  virtual int32_t Reload(TQBusClient* client) = 0;

  virtual bool HasUniverses() const = 0;
  // In the order of the names that users are shown.
  virtual TQUniverseList* GetUniverses() = 0;
  // Appends to the list. The answer counts the universes of every repository.
  virtual int32_t GetUniversesOfRepository(uint32_t repository_id, TQUniverseList& list) const = 0;

  // Opening imports first, if the universe needs it, and gives null on any failure. Close the document afterwards. An
  // import of one universe fails unless it needs one; those of several replace the files regardless.
  virtual TQUniverseDocument* OpenUniverseAt(int32_t index, TQBusClient* client) = 0;
  virtual TQSuccess CloseUniverse(TQUniverseDocument* document, TQBusClient* client) = 0;
  virtual TQSuccess ImportUniverseById(uint32_t universe_id, TQBusClient* client) = 0;
  virtual TQSuccess ImportUniverseAt(int32_t index, TQBusClient* client) = 0;
  virtual TQSuccess ImportUniversesById(const TQArrayULong& universe_ids, TQBusClient* client) = 0;
  virtual TQSuccess ImportUniversesAt(const TQArrayULong& indexes, TQBusClient* client) = 0;
  virtual TQUniverseDocument* OpenUniverse(TQUniverseIdentifier& identifier, TQBusClient* client) = 0;
  virtual TQSuccess ImportUniverse(TQUniverseIdentifier& identifier, TQBusClient* client) = 0;

  // Null for an index out of range.
  virtual TQUniverseDescriptor* GetDescriptorAt(int32_t index) const = 0;
  // The universe with that identifier, or else with its name. The user chooses among several, and is not asked again.
  // Null when nothing is found or chosen; an identifier whose name no universe has is also reset. Every operation that
  // takes an identifier finds its universe this way.
  virtual TQUniverseDescriptor* FindDescriptor(TQUniverseIdentifier& identifier) = 0;
  virtual TQSuccess GetDocumentIdentifier(const TQUniverseDocument* document,
                                          TQUniverseIdentifier& identifier) const = 0;
  // Describes the universe as its file is now: as a local one, and without an identifier.
  virtual TQSuccess ReadDescriptor(TQUniverseIdentifier& identifier, TQUniverseDescriptor& descriptor,
                                   TQBusClient* client) = 0;
  virtual UniverseStatus GetStatus(TQUniverseIdentifier& identifier) = 0;
  virtual bool IsAvailable() const = 0;

  // Whether the user may use the record's universe. Its Value1 is 1 if it may be used without a repository.
  virtual UniverseAccess CheckAccess(const TQTextsRecord& record, TQBusClient* client) = 0;
  // Makes known a document that was saved in that folder. Names no universe when its file is not there.
  virtual TQUniverseIdentifier RegisterDocument(const TQUniverseDocument* document, const TQString& folder_name) = 0;

  // The dialogs of universedialogs/dialogs.h. They succeed whatever the user answers, and fail, telling the user so,
  // for a document that has no identifier.

  // Lets the user choose a universe.
  virtual TQSuccess RunDialog(tq::widgets::Window* parent, const TQString& title, const TQUniverseList& universes,
                              TQUniverseIdentifier& choice) = 0;
  // Shows what the universe is, and a remark below it.
  virtual TQSuccess RunDocumentDialog(tq::widgets::Window* parent, const TQString& title,
                                      const TQUniverseDocument* document, const TQString& remark) = 0;
  // Lets the user choose one of its objects.
  virtual TQSuccess RunDocumentDialog2(tq::widgets::Window* parent, const TQString& title, const TQString& question,
                                       const TQUniverseDocument* document, uint32_t& object_id) = 0;
  // Shows an object's SQL text.
  virtual TQSuccess RunDocumentDialog3(const TQUniverseDocument* document, uint32_t object_id,
                                       tq::widgets::Window* parent) = 0;
};

// Create brings back a new manager as the object, and Release deletes it.
class TQ_EXPORT TQUniverseManagerMessage : public TQBusObjectMessage {
 public:
  explicit TQUniverseManagerMessage(TQBusData data) : TQBusObjectMessage(data, kTQUniverseAgent) {}
  ~TQUniverseManagerMessage() override;
};
