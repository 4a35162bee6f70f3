#pragma once

#include <cstdint>

#include "corekit/first.h"
#include "corekit/string.h"
#include "repodefs/record_field.h"
#include "repodefs/record_list.h"
#include "repodefs/universe_identifier.h"
#include "utilkit/time.h"

// Describes one universe that is known on this machine: a plain value without a stored form.
class TQ_EXPORT TQUniverseDescriptor : public TQFirst {
 public:
  TQUniverseDescriptor() { SetSpareFlag(1); }

  TQ_FIELD(TQUniverseIdentifier, Identifier)
  TQ_FIELD(uint32_t, UniverseId)
  TQ_FIELD(uint32_t, RepositoryId)

  // The file: its name, its folder below the universes directory, and its time when it was described.
  TQ_FIELD(TQString, Name)
  TQ_FIELD(TQString, FolderName)
  TQ_FIELD(TQTime, FileTime)

  // What users are shown.
  TQ_FIELD(TQString, LongName)
  TQ_FIELD(TQString, Description)

  // The universe agent sets these, and gives them their meaning.
  TQ_FIELD(uint32_t, Status)
  TQ_FIELD(uint32_t, UpdateState)
  TQ_FIELD(uint32_t, SourceValue)

  // For hosts.
  TQ_FIELD(uint32_t, SpareValue)
  TQ_FIELD(TQString, SpareText)
  TQ_FIELD(uint32_t, SpareFlag)
};

class TQ_EXPORT TQUniverseList : public TQRecordList<TQUniverseDescriptor> {
 public:
  // Null when nothing matches. Of several matches, the search by id gives the last and the other two the first. Case
  // counts in a name.
  TQUniverseDescriptor* FindByUniverseId(uint32_t id) const {
    return FindLast(&TQUniverseDescriptor::GetUniverseId, id);
  }
  TQUniverseDescriptor* FindByName(const TQString& name) const {
    return FindFirst(&TQUniverseDescriptor::GetName, name);
  }
  TQUniverseDescriptor* FindByIdentifier(const TQUniverseIdentifier& identifier) const {
    return FindFirst(&TQUniverseDescriptor::GetIdentifier, identifier);
  }

  TQ_ELEMENT_FIELD(TQUniverseIdentifier, Identifier)
  TQ_ELEMENT_FIELD(uint32_t, UniverseId)
  TQ_ELEMENT_FIELD(uint32_t, RepositoryId)
  TQ_ELEMENT_FIELD(TQString, Name)
  TQ_ELEMENT_FIELD(TQString, FolderName)
  TQ_ELEMENT_FIELD(TQTime, FileTime)
  TQ_ELEMENT_FIELD(TQString, LongName)
  TQ_ELEMENT_FIELD(TQString, Description)
  TQ_ELEMENT_FIELD(uint32_t, Status)
  TQ_ELEMENT_FIELD(uint32_t, SourceValue)
  TQ_ELEMENT_FIELD(uint32_t, SpareValue)
  TQ_ELEMENT_FIELD(TQString, SpareText)
  TQ_ELEMENT_FIELD(uint32_t, SpareFlag)

  TQSuccess Reserved1(int32_t, int32_t) { return TQSuccess::Ok(); }
  TQSuccess Reserved2(int32_t, int32_t) { return TQSuccess::Ok(); }
};
