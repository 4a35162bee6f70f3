#pragma once

#include <cstdint>

#include "corekit/first.h"

class TQString;

// One loaded driver library, and the owner of the connections made through it. It comes from the SQL manager, which
// loads, frees and deletes it.
class TQ_EXPORT TQSqlNetworkLayer : public TQFirst {
 public:
  // Resolves the name, loads the library and starts the driver. Succeeds at once when that has been done.
  virtual TQSuccess Load() = 0;
  // Tells the driver that its last user has gone.
  virtual TQSuccess Free() = 0;
  // Why the library could not be used, with an empty state and the number 0. Always succeeds.
  virtual TQSuccess GetLastError(TQString& state, TQString& text, int32_t& number) const = 0;
  // The "Dll Name" of any layer in the configuration.
  virtual TQSuccess GetDllName(const TQString& layer, TQString& library_name) const = 0;

  // The name of its "Access Drivers" section, whatever alias it was asked for by.
  virtual const TQString& GetName() const = 0;
  // Keeps the layer loaded after its last release, until the last manager is destroyed.
  virtual void KeepLoaded() = 0;

 protected:
  ~TQSqlNetworkLayer() override = default;
};
