#pragma once

#include <memory>

#include "agentbus/entry_points.h"
#include "corekit/dynamic_library.h"

namespace tq::bus {

// An entry point's name, together with its type. The ordinals only stand for these names, so they are not tried.
template <class Function>
struct EntryPoint {
  Function* FindIn(TQDynamicLibrary& library) const { return library.GetFunction<Function>(name); }

  const char* name;
};

inline constexpr EntryPoint<decltype(CreateAgentRegistration)> kCreateAgent{"_CreateAgentRegistration@4"};
inline constexpr EntryPoint<decltype(CreateAgentRegistrations)> kCreateAgents{"_CreateAgentRegistrations@8"};
inline constexpr EntryPoint<decltype(InitDynamicAgent)> kInitAgent{"InitDynamicAgent"};
inline constexpr EntryPoint<decltype(GetDynamicProcessMessage)> kGetProcessFunction{"_GetDynamicProcessMessage@4"};
inline constexpr EntryPoint<decltype(ReleaseDynamicAgent)> kReleaseAgent{"ReleaseDynamicAgent"};

// Null when it does not load, with the loader's reason, which names the file.
std::unique_ptr<TQDynamicLibrary> LoadAgentLibrary(const TQString& name, TQString& reason);

}  // namespace tq::bus
