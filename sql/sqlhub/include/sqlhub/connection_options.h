#pragma once

#include <cstdint>
#include <functional>

#include "corekit/string.h"

// Where a connection's definition is stored. A set of kinds is the sum of these numbers.
enum class ConnectionKind : uint16_t { Personal = 1, Shared = 2, Repository = 4 };
inline constexpr uint16_t kAllConnectionKinds = 7;

// What a driver's set-up dialog is told besides the texts that it edits.
struct TQConnectionOptions {
  enum class Purpose : uint32_t { New = 1, Existing = 2 };

  bool Allows(ConnectionKind candidate) const { return (allowed_kinds & static_cast<uint16_t>(candidate)) != 0; }

  uint16_t style = 1;  // reserved
  // Whether the connection may have this name among those of that kind. Without a check any name will do.
  std::function<bool(const TQString& name, ConnectionKind kind)> is_name_free{};
  uint16_t allowed_kinds = kAllConnectionKinds;
  Purpose purpose = Purpose::New;
  TQString text{};    // the dialog's title; empty for the driver's own
  uint16_t flag = 1;  // reserved

  // What the dialog starts with for an existing connection.
  TQString name{};
  TQString rdbms{};
  ConnectionKind kind = ConnectionKind::Personal;
};
