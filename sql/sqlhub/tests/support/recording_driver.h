#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "corekit/string.h"
#include "sqlhub/types.h"

struct TQConnectionOptions;

namespace tq::test {

// Installs two network layers whose driver only notes down its calls and answers as it is told. Make it before the
// application starts, since it writes the user's settings, and let it outlive the managers.
//
// Entry points are named without their prefix. The layers have the RDBMS "Sample", with a parameter file.
class RecordingDriver {
 public:
  static constexpr const char* kLayer = "Recording";
  // Has only the required entry points, and those of the login text.
  static constexpr const char* kMinimalLayer = "Minimal";

  explicit RecordingDriver(const std::string& further_settings = "");
  RecordingDriver(const RecordingDriver&) = delete;
  RecordingDriver& operator=(const RecordingDriver&) = delete;
  ~RecordingDriver();

  // The calls since the last time, with their texts and numbers: "OpenCursor ExecDirectCursor(select 1)". Setting the
  // owner is left out, and so is reading the login text unless notes_login_reads is set.
  std::string TakeCalls();

  // For the driver, from any thread.
  TQSuccess Record(const std::string& entry_point, const std::string& arguments);

  // What an entry point answers in place of success. One that creates a handle then gives null.
  std::map<std::string, TQSuccess> results;
  // Runs within the entry point.
  std::map<std::string, std::function<void()>> hooks;
  // The texts that GetConnectionError hands out after each Connect.
  std::vector<TQString> errors;
  std::map<SqlInfo, TQString> info;
  bool notes_login_reads = false;
  // What the user enters in the set-up dialog.
  TQString entered_login;
  TQString entered_parameters;
  // What that dialog was told. Valid within its hook.
  const TQConnectionOptions* set_up_options = nullptr;
  TQSqlTimestamp now;

 private:
  std::mutex guard_;
  std::string calls_;
};

// Here, because the drivers do not link this library.
inline TQSuccess RecordingDriver::Record(const std::string& entry_point, const std::string& arguments) {
  {
    const std::lock_guard lock(guard_);
    calls_ += (calls_.empty() ? "" : " ") + entry_point + (arguments.empty() ? "" : "(" + arguments + ")");
  }
  if (hooks.contains(entry_point)) hooks.at(entry_point)();
  return results.contains(entry_point) ? results.at(entry_point) : TQSuccess::Ok();
}

}  // namespace tq::test
