#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "agentbus/registered_agent.h"
#include "registration_line.h"

class TQDynamicLibrary;

namespace tq::bus {

struct LineKind {
  const char* operation;  // which its traces begin with
  bool is_dynamic;
  bool is_multiple;
};

inline constexpr LineKind kStandardLine{"RegistredStandardAgentRegistration", false, false};
inline constexpr LineKind kMultipleLine{"RegistredMultipleAgentRegistration", false, true};
inline constexpr LineKind kSingleDynamicLine{"RegistredSingleDynamicAgentRegistration", true, false};
inline constexpr LineKind kMultipleDynamicLine{"RegistredMultipleDynamicAgentRegistration", true, true};

const LineKind& GetLineKind(const TQString& line);

// Turns one registration line into agents: loads the library that it names, and calls that library's factory.
class LineLoader {
 public:
  // In the factory's order, with a null wherever the factory gave no agent.
  using Entries = std::vector<std::unique_ptr<TQRegisteredAgent>>;

  LineLoader(const LineKind& kind, const TQString& line) : kind_(kind), line_(line) {}

  // Nothing on failure, which has then been traced and shown, and recorded against the owner with its reason.
  std::optional<Entries> Load(TQFirst& error_owner);

  // Unless the thread starts quietly (QuietStart).
  void ShowMissingComponent() const;

 private:
  bool ReadLibraryName();
  std::optional<Entries> MakeOne(std::unique_ptr<TQDynamicLibrary> library);
  std::optional<Entries> MakeSeveral(std::unique_ptr<TQDynamicLibrary> library);
  void Trace(const TQString& problem) const;
  void TraceNotLoaded() const;

  const LineKind& kind_;
  TQString line_;
  TQString library_name_;
  // Why the line gave no agent, in one line that names the library's file.
  TQString reason_;
};

}  // namespace tq::bus
