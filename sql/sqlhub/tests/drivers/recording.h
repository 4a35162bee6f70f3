/*
 * Declares the driver's handles and the helper that records a call: SQLHUBWrapper_CursorSetOption2
 * with option 1 and the text a becomes CursorSetOption2 with the list 1,a.
 */
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "sqlhub/driver.h"
#include "support/recording_driver.h"

extern "C" TQ_EXPORT tq::test::RecordingDriver* recorder;

struct TQSqlDriverLayer {};

struct TQSqlDriverConnection {
  TQSqlConnection* owner;
  TQString login{};
  size_t next_error = 0;
  bool connected = false;
};

struct TQSqlDriverCursor {
  TQSqlDriverConnection* connection;
};

inline std::string ToText(const TQString& text) { return std::string(text.View()); }
std::string ToText(auto number) { return std::to_string(static_cast<int64_t>(number)); }

TQSuccess Record(std::string_view function, const auto&... arguments) {
  std::string list;
  ((list += ToText(arguments) + ','), ...);
  if (!list.empty()) list.pop_back();
  /* A name without an underscore stays whole, because npos + 1 wraps to 0. */
  return recorder->Record(std::string(function.substr(function.find('_') + 1)), list);
}
