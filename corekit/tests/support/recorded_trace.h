#pragma once

#include <string>

#include "corekit/trace.h"

namespace tq::test {

// Turns tracing on for every level of one module, in a base library that is started and outlives it.
class RecordedTrace {
 public:
  explicit RecordedTrace(TraceModule module = TraceModule::Global);
  RecordedTrace(const RecordedTrace&) = delete;
  RecordedTrace& operator=(const RecordedTrace&) = delete;
  ~RecordedTrace();

  // The records written since, with LF for CR LF.
  std::string Text() const;

 private:
  std::string path_;
};

}  // namespace tq::test
