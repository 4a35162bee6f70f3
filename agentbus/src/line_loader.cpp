/*
 * Turns one registration line into agents. The first character selects the kind of line, which
 * decides how the library's name is read and whether the factory for one agent or for several is
 * called. Each step that fails leaves its explanation in reason_, which Load then records and
 * shows. The entries that come out keep the library loaded for as long as their agents live.
 */
#include "line_loader.h"

#include <utility>

#include "agent_library.h"
#include "bus_trace.h"
#include "corekit/diagnostics.h"
#include "corekit/error.h"
#include "corekit/list.h"
#include "quiet_start.h"

// The wording of the traces differs between the kinds of line, down to a blank. Those who search logs rely on it.
namespace tq::bus {
const LineKind& GetLineKind(const TQString& line) {
  if (line.GetAt(0) == kMultipleMarker) return kMultipleLine;
  if (BeginsWithOneOf(line, kSingleDynamicMarkers)) return kSingleDynamicLine;
  if (BeginsWithOneOf(line, kMultipleDynamicMarkers)) return kMultipleDynamicLine;
  // A line with none of the markers is the library's name as it stands.
  return kStandardLine;
}

std::optional<LineLoader::Entries> LineLoader::Load(TQFirst& error_owner) {
  // An empty line gives nothing, without a recorded error, a trace or a box.
  if (line_.IsEmpty()) return std::nullopt;

  std::optional<Entries> entries;
  if (ReadLibraryName()) {
    if (auto library = LoadAgentLibrary(library_name_, reason_)) {
      entries = kind_.is_multiple ? MakeSeveral(std::move(library)) : MakeOne(std::move(library));
    } else {
      TraceNotLoaded();
    }
  }
  if (!entries) {
    TQRecordError<TQErrorText>(&error_owner, reason_);
    ShowMissingComponent();
  }
  return entries;
}

void LineLoader::ShowMissingComponent() const {
  if (QuietStart::IsOn()) return;
  TQString details = "\n\nDebug Information:\n\tDescription: " + line_ + "\n\tModule Name: " + library_name_;
  if (!reason_.IsEmpty()) details += "\n\tReason: " + reason_;
  TQShowInstallationFault("Missing or Corrupted Component", "A component is missing or is corrupted.\n\n", details);
}

bool LineLoader::ReadLibraryName() {
  if (!kind_.is_dynamic) {
    library_name_ = kind_.is_multiple ? line_.Mid(1) : line_;
    return !library_name_.IsEmpty();
  }
  // The line's own first character serves as the marker, so one reading covers all four dynamic
  // markers.
  const std::vector<TQString> fields = ReadFields(line_, line_.View().substr(0, 1));
  // Kept even if the implementation's name turns out to be missing, so that the box can still show
  // it. "#fac#imp" closes only "fac" and fails below.
  if (fields.size() > kFactoryField) library_name_ = fields[kFactoryField];
  if (fields.size() > kImplementationField) return true;
  reason_ = "the line does not close the names of its factory and its implementation with its first character";
  Trace("Bad module description for line \"" + line_ + "\".");
  return false;
}

std::optional<LineLoader::Entries> LineLoader::MakeOne(std::unique_ptr<TQDynamicLibrary> library) {
  const auto create = kCreateAgent.FindIn(*library);
  if (!create) {
    // Taken while the library is still held, since it goes when this method returns.
    reason_ = library->GetHandle().GetLastErrorText();
    if (kind_.is_dynamic) {
      Trace(TQString("Could not Find") + kCreateAgent.name + " entry for specific SingleDynamic " + library_name_);
    }
    return std::nullopt;
  }
  std::unique_ptr<TQAgentRegistration> agent(create(line_));
  if (!agent) {
    reason_ = TQString(library->GetPath()) + ": its factory refused the line";
    Trace((kind_.is_dynamic ? ">>" + library_name_ + "<<" : line_) + " module is returned NULL AgentRegistration!");
    return std::nullopt;
  }
  Entries entries;
  // The entry takes both the agent and the library, because the agent's code lives in that
  // library.
  entries.push_back(std::make_unique<TQRegisteredAgentWithLibrary>(std::move(agent), std::move(library), line_));
  return entries;
}

std::optional<LineLoader::Entries> LineLoader::MakeSeveral(std::unique_ptr<TQDynamicLibrary> library) {
  const auto create = kCreateAgents.FindIn(*library);
  if (!create) {
    reason_ = library->GetHandle().GetLastErrorText();
    const TQString opening = LoadsAtOnce(line_) ? "Could not Find " : "Could not Find";
    Trace(opening + kCreateAgents.name + " entry for " + library_name_);
    return std::nullopt;
  }
  TQListLPTQFirst agents;
  // A dynamic factory gets the whole line and reads the fields itself; the factory of an "@" line
  // gets the name without its marker.
  create(kind_.is_dynamic ? line_ : library_name_, agents);
  // Set in advance, for a caller that finds a null entry and calls ShowMissingComponent.
  reason_ = TQString(library->GetPath()) + ": its factory gave no agent";

  auto shared = std::make_unique<TQSharedAgentLibrary>(std::move(library));
  Entries entries;
  for (TQFirst* object : agents) {
    // A null object or one of another type becomes a null entry, so the others keep their places
    // in the factory's order.
    std::unique_ptr<TQAgentRegistration> agent(dynamic_cast<TQAgentRegistration*>(object));
    entries.push_back(agent ? std::make_unique<TQRegisteredAgentWithSharedLibrary>(std::move(agent), *shared, line_)
                            : nullptr);
  }
  // Its users own it now.
  if (shared->GetUserCount() > 0) static_cast<void>(shared.release());
  return entries;
}

void LineLoader::Trace(const TQString& problem) const { kTrace.Trace(TQString(kind_.operation) + ": " + problem); }

void LineLoader::TraceNotLoaded() const {
  const bool is_quoted = kind_.is_dynamic && kind_.is_multiple;
  Trace("Could not load Dynamic Library" + (is_quoted ? library_name_ + "\"." : " " + library_name_));
}

}  // namespace tq::bus
