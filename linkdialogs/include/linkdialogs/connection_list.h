#pragma once

#include <memory>
#include <vector>

#include "corekit/first.h"
#include "corekit/list.h"
#include "linkdialogs/connect_entry.h"

class TQRepositoryLink;

namespace tq {
class ConnectionSource;
}

// The connections of the repository, the shared file and the personal file, in that order and in one list of
// TQConnectEntry objects. Change the entries and their states, and Save writes them back. See docs/connections.md.
//
// A file has one writer: whoever opens it later waits up to five seconds for it to be closed, and then gets read-only
// entries and cannot save into it; so does whoever opens it later on the same thread, at once, and whoever may not
// write the file or its folder. Close the list soon.
class TQ_EXPORT TQConnectionList : public TQFirst {
 public:
  // The client, which is a connection server or an application, says who the user is and which sources there are. A
  // link to the repository spares the list one of its own. Both are borrowed, and may be null.
  explicit TQConnectionList(const TQBusClient* client = nullptr, TQRepositoryLink* link = nullptr);
  TQConnectionList(const TQConnectionList&) = delete;
  TQConnectionList& operator=(const TQConnectionList&) = delete;
  // Saves nothing.
  ~TQConnectionList() override;

  // Loads the sources afresh, and makes the files that are missing. A source that cannot be read is left out. Fails
  // only when there is no user context.
  TQSuccess Open();
  // Writes as many sources as it can, and each file wholly or not at all. New entries get their record ids, and deleted
  // ones leave the list. Fails when a change is left unwritten, which keeps its state for the next try.
  TQSuccess Save();
  using TQFirst::Save;
  // Closes even when saving fails. The entries stay.
  TQSuccess Close(bool save);

  // The list owns them, including those that the caller adds.
  TQListLPTQFirst& GetEntries() { return entries_; }
  // The entry with that connection id, unless it is deleted.
  TQConnectEntry* Find(uint32_t connection_id) const;

  // Lists a new connection and saves. One that cannot be written, as when a file has its name already, is taken back
  // and gets the connection id 0.
  TQSuccess Add(const TQRdbmsConnect& connection, ConnectionKind kind, uint32_t& connection_id);

 private:
  void OpenRepository();
  void OpenFiles();
  void SaveSource(tq::ConnectionSource& source);

  const TQBusClient* client_;
  TQRepositoryLink* link_;
  TQListLPTQFirst entries_;
  std::vector<std::unique_ptr<tq::ConnectionSource>> sources_;  // those that were loaded
};
