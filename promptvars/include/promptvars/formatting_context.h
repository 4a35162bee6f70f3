#pragma once

#include "corekit/string.h"

// The database for which a query is written, as far as its values depend on that. To adapt a SQL connection, answer
// with the date pattern that its GetInfo gives.
class TQ_EXPORT TQFormattingContext {
 public:
  virtual ~TQFormattingContext() = default;

  // In the letters y, m, d, h, s and am/pm, with whatever quotes the database wants around a date. Empty leaves the
  // choice to the user's locale.
  virtual TQString GetDatePattern() = 0;

  // False for a database that may take a backslash in a literal for an escape. A value with one is then refused, since
  // it could end its literal.
  virtual bool HasPlainBackslash() { return true; }
};
