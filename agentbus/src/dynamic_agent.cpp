/*
 * Registers agents from the fields of their line and puts off loading the implementation library
 * until a message needs it. FirstProcessMessage loads the library and has BindImplementation
 * initialize it and fetch the process function, which later messages call directly. Release
 * forgets that function before it lets the library go, so a further message binds again. The
 * functions at the end build one agent or several from a line.
 */
#include "agentbus/dynamic_agent.h"

#include "agent_library.h"
#include "agentbus/agent_ids.h"
#include "bus_trace.h"
#include "corekit/error.h"
#include "corekit/list.h"
#include "registration_line.h"

using namespace tq::bus;

namespace {

TQString DescribeMissing(const char* entry_point, const TQString& library_name) {
  return TQString(entry_point) + ": function does not exist in dll " + library_name;
}

TQString WithIndex(const TQString& text, uint32_t index) {
  TQString whole = text + " with id: ";
  whole.AppendNumber(index);
  return whole;
}

void Identify(TQAgentRegistration& agent, const TQString& identifier, const TQString& module) {
  // The identifier is looked up at once, so the agent identifiers must be loaded before lines are
  // registered, as TQBus_Start does.
  agent.SetAgentNumber(TQBus_GetAgentId(identifier));
  agent.SetModule(module);
}

}  // namespace

TQDynamicAgentRegistration::TQDynamicAgentRegistration(const TQString& line) : TQAgentRegistration(line) {
  ReadLibraryNames(kSingleDynamicMarkers);
}

TQDynamicAgentRegistration::TQDynamicAgentRegistration(uint16_t index, const TQString& line)
    : TQDynamicAgentRegistration(line) {
  // The constructor above has read the line with the single markers, which finds no fields in a
  // "*" or "!" line. This second reading sets the names.
  ReadLibraryNames(kMultipleDynamicMarkers);
  index_ = index;
}

TQDynamicAgentRegistration::~TQDynamicAgentRegistration() = default;

void TQDynamicAgentRegistration::ReadLibraryNames(std::string_view markers) {
  const std::vector<TQString> fields = ReadFields(GetLine(), markers);
  // "#fac#imp#id#mod#" gives "fac" here and "imp" below. A line without a closed field stands as a
  // whole for the factory's library.
  factory_library_name_ = fields.size() > kFactoryField ? fields[kFactoryField] : GetLine();
  if (fields.size() > kImplementationField) implementation_library_name_ = fields[kImplementationField];
}

TQSuccess TQDynamicAgentRegistration::ProcessMessage(TQBusMessage& message) {
  return process_ ? process_(message, *this) : FirstProcessMessage(message);
}

TQSuccess TQDynamicAgentRegistration::FirstProcessMessage(TQBusMessage& message) {
  // It is still attached after a missing entry point or a refused release.
  TQString reason;
  if (!library_) library_ = LoadAgentLibrary(implementation_library_name_, reason);
  if (!library_) {
    TQRecordError<TQErrorText>(&message, reason);
    return TraceFailure("FirstProcessMessage: Could not load Dynamic Library: " + implementation_library_name_);
  }
  const TQString problem = BindImplementation();
  if (process_) return process_(message, *this);
  TQRecordError<TQErrorText>(&message, problem);
  return TraceFailure(problem);
}

// Sets the process function, or says why not. A library that refuses is let go; one that lacks an entry point stays.
TQString TQDynamicAgentRegistration::BindImplementation() {
  const auto init = kInitAgent.FindIn(*library_);
  if (!init) return DescribeMissing(kInitAgent.name, implementation_library_name_);
  // The library is initialized before it is asked for its process function. The index tells a
  // library with several agents which one is meant.
  if (!init(*this, GetIndex())) {
    library_.reset();
    return DescribeRefusedInit();
  }

  const auto get_process_function = kGetProcessFunction.FindIn(*library_);
  if (!get_process_function) return DescribeMissing(kGetProcessFunction.name, implementation_library_name_);
  // The library may answer null for an index that it does not serve; it is then let go below.
  process_ = get_process_function(GetIndex());
  if (process_) return {};
  library_.reset();
  return DescribeRefusedIndex();
}

TQString TQDynamicAgentRegistration::DescribeRefusedInit() const {
  const TQString problem = ": Bad Initialization for the Dynamic Agent: " + implementation_library_name_;
  return index_ ? WithIndex("FirstMultipleProcessMessage" + problem, *index_) : "FirstProcessMessage" + problem;
}

TQString TQDynamicAgentRegistration::DescribeRefusedIndex() const {
  // Only agents of a multiple line have an index, which selects the wording: the second one's text
  // ends in "with id: 2".
  if (!index_) return "FirstProcessMessage: Could not Get Dynamic for Single call";
  return WithIndex("FirstMultipleProcessMessage: Could not Get Dynamic for Multiple call", *index_);
}

TQSuccess TQDynamicAgentRegistration::Release() {
  // Cleared before anything can fail, so the next message goes through FirstProcessMessage and
  // initializes the library again even if it is still attached.
  process_ = nullptr;
  if (!library_) return TQSuccess::Ok();

  const auto release = kReleaseAgent.FindIn(*library_);
  if (!release) {
    kTrace.Trace(DescribeMissing(kReleaseAgent.name, implementation_library_name_));
    // A library without this entry point needs no release call: that counts as success, and the
    // library stays loaded.
    return TQSuccess::Ok();
  }
  if (!release(*this, GetIndex())) {
    return TraceFailure("Release: Bad Release for the Dynamic Agent: " + implementation_library_name_);
  }
  library_.reset();
  return TQAgentRegistration::Release();
}

TQGenericDynamicAgent::TQGenericDynamicAgent(const TQString& line, const TQString& identifier, const TQString& module)
    : TQDynamicAgentRegistration(line) {
  Identify(*this, identifier, module);
}

TQGenericMultipleDynamicAgent::TQGenericMultipleDynamicAgent(uint16_t index, const TQString& line,
                                                             const TQString& identifier, const TQString& module)
    : TQMultipleDynamicAgentRegistration(index, line) {
  Identify(*this, identifier, module);
}

TQAgentRegistration* CreateAgentRegistration(const TQString& line) {
  const std::vector<TQString> fields = ReadFields(line, kSingleDynamicMarkers);
  // Four closed fields are needed. "#fac#imp#id#" has three, so it gives no agent.
  if (fields.size() <= kFirstAgentField + 1) return nullptr;
  return new TQGenericDynamicAgent(line, fields[kFirstAgentField], fields[kFirstAgentField + 1]);
}

void CreateAgentRegistrations(const TQString& line, TQListLPTQFirst& agents) {
  const std::vector<TQString> fields = ReadFields(line, kMultipleDynamicMarkers);
  uint16_t index = 0;
  // Takes identifier and module in pairs. "*fac*imp*a*m*b*n*" gives a with m as index 1 and b with
  // n as index 2; a last identifier without a closed module is passed over.
  for (size_t i = kFirstAgentField; i + 1 < fields.size(); i += 2) {
    agents.AddTail(new TQGenericMultipleDynamicAgent(++index, line, fields[i], fields[i + 1]));
  }
}
