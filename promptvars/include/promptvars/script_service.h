#pragma once

#include <cstdint>

#include "corekit/first.h"

class TQFileDescriptor;

inline constexpr char kTQScripterAgent[] = "SCRIPTER";

// Runs the scripts of script variables, in whatever language the host chooses. A host that has one serves the agent
// "SCRIPTER", which answers BusCommand::Open with the service as the object of the TQBusObjectMessage.
//
// The service is asked for once and never given back: it must live until TQVariables_Close.
class TQ_EXPORT TQScriptService : public TQFirst {
 public:
  static constexpr int32_t kScriptSucceeded = 0;

  ~TQScriptService() override;

  virtual void Reserved1() {}
  virtual void Reserved2() {}
  virtual void Reserved3() {}
  virtual void Reserved4() {}
  virtual void Reserved5() {}
  virtual void Reserved6() {}
  virtual void Reserved7() {}
  virtual void Reserved8() {}

  // Any other answer than kScriptSucceeded is a failure. The descriptor lasts for the call. The script finds the
  // variables that it is to set through TQVariableServer::GetProcessServer.
  virtual int32_t RunScript(const TQFileDescriptor& file) = 0;
};
