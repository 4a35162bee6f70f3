#pragma once

#include <cstdint>

#include "corekit/string.h"
#include "repodefs/record_field.h"
#include "sqlhub/connection_options.h"

// All that a user decides about a connection, which need not be stored anywhere.
struct TQConnectionFields {
  ConnectionKind kind{};
  TQString name{};
  TQString rdbms{};
  TQString network_layer{};
  TQString connect{};
  TQString parameters{};
};

// The connection that the user has chosen from the list. Beforehand, its name and kind say which one to offer first.
class TQ_EXPORT TQConnectionSelection {
 public:
  TQConnectionSelection(uint32_t value, ConnectionKind kind) : TQConnectionSelection(value, "", kind) {}
  TQConnectionSelection(uint32_t value, const TQString& name, ConnectionKind kind)
      : Name_(name), Kind_(kind), Value_(value) {}

  TQ_FIELD(TQString, Name)
  TQ_FIELD(ConnectionKind, Kind)
  // For the caller to use as it likes.
  TQ_FIELD(uint32_t, Value)
  TQ_FIELD(TQString, NetworkLayer)
  TQ_FIELD(TQString, Connect)
  TQ_FIELD(TQString, Parameters)
  TQ_FIELD(TQString, Rdbms)
};
