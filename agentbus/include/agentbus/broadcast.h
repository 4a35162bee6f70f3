#pragma once

#include <cstdint>

#include "corekit/string.h"
#include "corekit/success.h"

// Short texts by which the processes of one user tell each other of events. None of this needs a bus.

inline constexpr const char* kTQNewUniverseBroadcast = "NewUnivers";
inline constexpr const char* kTQModifiedUniverseBroadcast = "ModifiedUnivers";

// Called from the event loop, with 0. It fetches the text with TQBus_GetBroadcastText.
using TQBroadcastCallback = void (*)(int32_t);

// Names the host's module as the owner of the receiver, and returns it. Receiving works without one.
TQ_EXPORT const void* TQBus_SetBroadcastInstance(const void* instance);

// Receives the broadcasts of other processes from now until this one ends. A further call replaces the callback, yet
// fails, since it makes no receiver.
TQ_EXPORT TQSuccess TQBus_InitBroadcast(TQBroadcastCallback callback);

// Sends the first 255 characters, and waits until the receivers have handled them, for two seconds at most. An empty
// text fails.
TQ_EXPORT TQSuccess TQBus_Broadcast(const TQString& text);

// Leaves the text alone except during a callback.
TQ_EXPORT void TQBus_GetBroadcastText(TQString& text);

// 0 for either of the two texts above, in any case.
TQ_EXPORT int16_t TQBus_CompareUniverseBroadcast(const TQString& text);

// Ready-made callbacks. The first looks at the text, and neither acts on it.
TQ_EXPORT void TQBus_DefaultBroadcastHandler(int32_t);
TQ_EXPORT void TQBus_IgnoreBroadcast(int32_t = 0);
