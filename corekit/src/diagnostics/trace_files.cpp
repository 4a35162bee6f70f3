/*
 * Formats trace records as lines of text and appends them to a manager's own file or to the
 * temporary file of the application. Each of the two files has its own mutex, and is opened anew
 * for every record. The temporary file is emptied at the first record this process writes for an
 * application, and again after RestartTempTrace.
 */
#include "diagnostics/trace_files.h"

#include <mutex>
#include <optional>
#include <string_view>
#include <utility>

#include "corekit/base.h"
#include "corekit/file.h"
#include "corekit/log_window.h"
#include "corekit/string.h"
#include "os/clock.h"
#include "os/environment.h"
#include "os/file.h"

TQString TQGetTempTracePath(uint16_t application_id) {
  // Application 7 gets "trace-7.log", and an unknown one plain "trace.log".
  const std::string number = application_id == kTQUnknownApplication ? "" : '-' + std::to_string(application_id);
  return TQString(tq::os::GetUserFolder(tq::os::UserFolder::State) + "/trace" + number + ".log");
}

namespace tq {
namespace {

std::mutex own_file_mutex;

std::mutex temp_file_mutex;
// The application whose file this process has emptied, and now appends to.
std::optional<uint16_t> continued_application;

}  // namespace

std::string FormatTraceRecord(uint32_t code, const TQTraceChannel& channel, const char* text) {
  const auto seconds = static_cast<uint32_t>(std::chrono::system_clock::to_time_t(os::GetCurrentTime()));
  std::string record;
  for (const uint32_t field : {code, static_cast<uint32_t>(channel.module), uint32_t{channel.type},
                               static_cast<uint32_t>(channel.level), seconds}) {
    // Five decimal fields, each followed by a space, come before the text. A negative level is
    // printed as unsigned, so -1 shows as 4294967295.
    record += std::to_string(field) + ' ';
  }
  // The low 16 bits tell the kind of record, and one that marks a beginning carries no text.
  if (text && static_cast<uint16_t>(code) != kTraceBegin) {
    for (const char c : std::string_view(text)) {
      if (c == '\n') record += '\r';
      record += c;
    }
  }
  return record + "\r\n";
}

void AppendToOwnTrace(TQFile& file, const std::string& record) {
  // A file operation that fails is itself traced, which must not lead back to the file that fails.
  thread_local bool is_writing = false;
  // Has to come before the lock: a nested call on this thread would otherwise wait for a mutex
  // that the thread itself holds.
  if (std::exchange(is_writing, true)) return;
  const std::lock_guard lock(own_file_mutex);
  if (file.OpenAppend().IsSuccess()) {
    file.Write(record.data(), static_cast<uint32_t>(record.size()));
    file.Close();
  }
  // The next record gets another try.
  file.Reset();
  is_writing = false;
}

void AppendToTempTrace(const std::string& record) {
  TQTraceManager* manager = TQGetTraceManager();
  const uint16_t application = manager ? manager->GetApplicationId() : TQGetLogApplicationNumber();
  if (application == kTQDiagnosticApplication) return;

  const std::lock_guard lock(temp_file_mutex);
  os::File file;
  const std::error_code error =
      file.Open(TQGetTempTracePath(application).View(), os::File::Mode::Append, os::Audience::Owner);
  // With the folder missing, later records would fail the same way, so the manager stops trying
  // this file.
  if (manager && error == std::errc::no_such_file_or_directory) manager->SetTempFileFlag(false);
  // If 7 was the last application written and 9 comes now, the file of 9 is emptied first. When
  // that fails, the number is not stored and the next record tries again.
  if (error || (continued_application != application && file.Resize(0))) return;
  continued_application = application;
  // A failed write, unlike a failed open, turns tracing off for the whole process.
  if (file.Write(record.data(), record.size()).error) TQSetTraceEnabled(false);
}

void RestartTempTrace() {
  const std::lock_guard lock(temp_file_mutex);
  continued_application.reset();
}

}  // namespace tq
