/*
 * Flattens a connection into one line of text, so that a test can compare two connections, or one
 * with a literal, in a single check whose failure message shows the field that differs.
 */
#pragma once

#include <string>

#include "repodefs/rdbms_connect.h"

namespace tq::test {

// All of a connection's fields, as "id|login name|product|driver|connect string|parameters|flags".
inline std::string Describe(const TQRdbmsConnect& connection) {
  std::string text = std::to_string(connection.GetId());
  for (const TQString& field : {connection.GetLogName(), connection.GetRdbms(), connection.GetNetworkLayer(),
                                connection.GetConnect(), connection.GetParameters()}) {
    text.append("|").append(field.View());
  }
  return text + "|" + std::to_string(connection.GetFlags());
}

}  // namespace tq::test
