#pragma once

#include <cstdint>
#include <vector>

#include "corekit/list.h"
#include "linkdialogs/connect_entry.h"
#include "linkdialogs/connection_fields.h"
#include "widgetkit/rights.h"

// The rules for a list of TQConnectEntry objects, or of handles, which owns its elements.
namespace tq {

// The elements as they are now: the list may change while they are walked.
std::vector<TQConnectEntry*> AllEntries(const TQListLPTQFirst& list);
// Likewise, without the deleted ones.
std::vector<TQConnectEntry*> LiveEntries(const TQListLPTQFirst& list);

TQConnectEntry& AppendEntry(TQListLPTQFirst& list, const TQConnectEntry& entry);
void DestroyEntry(TQListLPTQFirst& list, TQConnectEntry& entry);
void DestroyEntries(TQListLPTQFirst& list);

TQConnectionFields GetFields(const TQConnectEntry& entry);
void SetFields(TQConnectEntry& entry, const TQConnectionFields& fields);

bool IsBlank(const TQString& name);
// The name of `edited`, which may be null, counts as free.
bool IsNameFree(const TQListLPTQFirst& list, const TQString& name, ConnectionKind kind, const TQConnectEntry* edited);
// The sum of the kinds that a new connection may have.
uint16_t GetAllowedKinds(const TQListLPTQFirst& list, const TQBusClient& client);
// Whether the host lets the user create, edit and delete connections, whichever way they are asked for.
widgets::Right GetRightToChange(const TQBusClient& client);

// These leave the list with what the next save needs to know. An entry that was never written is destroyed at once.
void DeleteConnection(TQListLPTQFirst& list, TQConnectEntry& entry);
void ChangeConnection(TQListLPTQFirst& list, TQConnectEntry& entry, const TQConnectionFields& fields);
// After a save that failed: takes back as much of a change as was not written.
void TakeBackChange(TQListLPTQFirst& list, TQConnectEntry& entry, const TQConnectEntry& before);

}  // namespace tq
