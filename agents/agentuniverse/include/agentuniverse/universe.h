#pragma once

#include <cstdint>

#include "corekit/first.h"
#include "corekit/string.h"

class TQRdbmsConnect;

// A universe names what a database holds in the words of its users. The host's "UNIVERS" agent implements these, and
// the universe manager hands them out: see agentbus/universe_manager.h.

// Something that users can ask for.
struct TQUniverseObject {
  uint32_t id = 0;      // the reference by which a list of values knows it
  TQString class_name;  // also names the file of its list of values
  TQString name;
  TQString sql;  // selects its values in the first column, and what groups them in any others. It may have prompts.
};

class TQ_EXPORT TQUniverse : public TQFirst {
 public:
  virtual const TQRdbmsConnect& GetConnection() const = 0;
  // Null when there is none. The universe owns it.
  virtual const TQUniverseObject* FindObject(uint32_t id) const = 0;
};

class TQ_EXPORT TQUniverseDocument : public TQFirst {
 public:
  // The document owns it. May be null.
  virtual TQUniverse* GetUniverse() = 0;
};
