#pragma once

#include <cstdint>

#include "corekit/first.h"

class TQBusClient;
class TQRepositoryIdRecord;
class TQRepositoryRecord;

// Keeps track of the repository records that a session has handed out: see TQUserContext::GetRepositoryCache. They are
// filled and emptied by the user context of the client that is passed.
//
// A load gives a new record, or null. A release fails for a record that is not from this cache. A reload that fails
// releases the record. The cache deletes nothing when its session ends.
class TQ_EXPORT TQRepositoryCache : public TQFirst {
 public:
  virtual TQRepositoryRecord* LoadRecord(uint32_t id, TQBusClient* client) = 0;
  // Deleting the record is left to the caller.
  virtual TQSuccess ReleaseRecord(TQRepositoryRecord* record, TQBusClient* client) = 0;
  virtual TQSuccess ReloadRecord(TQRepositoryRecord* record, TQBusClient* client) = 0;

  virtual TQRepositoryIdRecord* LoadIdRecord(uint32_t id, TQBusClient* client) = 0;
  // Deletes the record.
  virtual TQSuccess ReleaseIdRecord(TQRepositoryIdRecord* record, TQBusClient* client) = 0;
  virtual TQSuccess ReloadIdRecord(TQRepositoryIdRecord* record, TQBusClient* client) = 0;
};
