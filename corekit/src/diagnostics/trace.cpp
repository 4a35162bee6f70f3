/*
 * Decides whether a trace message is wanted and passes it on to the trace files. A channel stands
 * for a module, type and level; its Trace asks the process's manager whether the bit for that
 * level is set, and the manager then formats a record and appends it to its own file and the
 * temporary one, as its flags say. The manager's own Trace methods skip that check, which is left
 * to their caller. The process-wide flag is kept outside the manager, so it can be set before
 * there is one.
 */
#include "corekit/trace.h"

#include "corekit/base.h"
#include "corekit/diagnostics.h"
#include "corekit/file_manager.h"
#include "corekit/log_window.h"
#include "corekit/process_slot.h"
#include "diagnostics/trace_files.h"
#include "startup/services.h"

namespace {

// In the order of TraceModule. Those who read traces know these spellings.
constexpr std::array kModuleNames{
    "Debug",   "System",           "Global",       "LDB",          "Data Provider", "Qurey",
    "Univers", "Dorvane Analyzer", "Drill",        "Security",     "Report",        "Script",
    "SQLHUB",  "Batch Server",     "Data Manager", "Debug Module", "Miscellaneous",
};

TQProcessSlot<TQTraceManager> process_manager;
std::atomic<bool> trace_enabled = false;

const char* GetModuleName(TraceModule module) {
  const auto index = static_cast<size_t>(module);
  // Guards against module numbers without a name, since the value is used as an index.
  return index < kModuleNames.size() ? kModuleNames[index] : "Unknown Module";
}

uint32_t GetLevelBit(int32_t level) {
  constexpr int32_t kHighestLevel = 31;
  // Levels wrap at 32, so level 33 shares a bit with level 1. This also keeps the shift within the
  // width of the word.
  return uint32_t{1} << (level & kHighestLevel);
}

}  // namespace

TQTraceManager::TQTraceManager(const TQFileDescriptor& file, uint16_t application_id)
    : application_id_(application_id) {
  SetTraceFile(file);
}

TQTraceManager::~TQTraceManager() = default;

bool TQTraceManager::HasMask(TraceModule module, uint16_t type) {
  return static_cast<size_t>(module) < kModuleCount && type < kTypeCount;
}

bool TQTraceManager::IsOn(TraceModule module, uint16_t type, int32_t level) const {
  return enabled_ && (GetLevelMask(module, type) & GetLevelBit(level)) != 0;
}

bool TQTraceManager::IsModuleOn(TraceModule module) const {
  for (uint16_t type = 0; type < kTypeCount; ++type) {
    if (IsTypeOn(module, type)) return true;
  }
  return false;
}

uint32_t TQTraceManager::GetLevelMask(TraceModule module, uint16_t type) const {
  // A module or type out of range has an empty mask, so IsOn finds it off without a check of its
  // own.
  return HasMask(module, type) ? masks_[static_cast<size_t>(module)][type].load() : 0;
}

TQSuccess TQTraceManager::SetLevelMask(TraceModule module, uint16_t type, uint32_t mask) {
  if (!HasMask(module, type)) return TQSuccess::Failure();
  masks_[static_cast<size_t>(module)][type] = mask;
  return TQSuccess::Ok();
}

TQSuccess TQTraceManager::SetLevel(TraceModule module, uint16_t type, int32_t level, bool on) {
  const uint32_t mask = GetLevelMask(module, type);
  // For an unknown pair the mask reads as 0, and SetLevelMask then refuses to store the result.
  return SetLevelMask(module, type, on ? mask | GetLevelBit(level) : mask & ~GetLevelBit(level));
}

TQFile* TQTraceManager::SetTraceFile(const TQFileDescriptor& file) {
  descriptor_ = std::make_unique<TQFileDescriptor>(file);
  const TQFileManager* files = TQGetFileManager();
  // With no file manager or an empty path there is no own file, and records can then go to the
  // temporary one alone. The manager owns the file, so the returned pointer lasts until the next
  // call or the manager's end.
  own_file_.reset(files && !descriptor_->FullPath().IsEmpty() ? files->CreateFile(*descriptor_) : nullptr);
  return own_file_.get();
}

void TQTraceManager::TraceBegin(uint32_t code, TraceModule module, uint16_t type, int32_t level) {
  Write(code | tq::kTraceBegin, module, type, level, nullptr);
}

void TQTraceManager::TraceLine(uint32_t code, TraceModule module, uint16_t type, int32_t level, const char* text) {
  Write(code | tq::kTraceLine, module, type, level, text);
}

void TQTraceManager::TraceMessage(uint32_t code, TraceModule module, uint16_t type, int32_t level, const char* text) {
  Write(code | tq::kTraceMessage, module, type, level, text);
}

void TQTraceManager::Write(uint32_t code, TraceModule module, uint16_t type, int32_t level, const char* text) {
  // Formatted once, so both files get the same text and time.
  const std::string record = tq::FormatTraceRecord(code, {module, type, level}, text);
  if (use_own_file_ && own_file_) tq::AppendToOwnTrace(*own_file_, record);
  if (use_temp_file_) tq::AppendToTempTrace(record);
}

TQSuccess TQTraceManager::TraceDebug(TraceModule module, const char* text, const char* detail) {
  // For module Debug, text "open" and detail "x.dat" this builds an empty line, "Debug / open" and
  // an indented "x.dat"; the overload called below adds the last line break.
  TQString lines = TQString("\n") + GetModuleName(module) + " / " + text;
  if (detail) lines = lines + "\n\t" + detail;
  return TraceDebug(lines);
}

TQSuccess TQTraceManager::TraceDebug(TQString& text) {
  // Changes the caller's string, which keeps the added line break.
  text += '\n';
  // The cast picks the overload for plain text; without it this method would call itself without
  // end.
  return TraceDebug(static_cast<const char*>(text));
}

TQSuccess TQTraceManager::TraceDebug(const char* text) {
  TQDebugOutput(text);
  return TQSuccess::Ok();
}

bool TQTraceChannel::IsOn() const {
  const TQTraceManager* manager = TQGetTraceManager();
  // Before a manager is created, and after it is dropped, channels are simply off.
  return manager && manager->IsOn(module, type, level);
}

void TQTraceChannel::Trace(const char* text) const {
  if (IsOn()) TQGetTraceManager()->TraceMessage(module, type, level, text);
}

TQTraceManager* TQGetTraceManager() { return process_manager.Get(); }

TQSuccess TQCreateTraceManager(uint16_t application_id) {
  // An existing manager is kept together with its number, and `application_id` is then not used.
  if (!TQGetTraceManager()) process_manager.Reset(std::make_unique<TQTraceManager>(TQFileDescriptor(), application_id));
  // Looks idle, but passes the stored flag on to a manager that was just made.
  TQSetTraceEnabled(TQIsTraceEnabled());
  return TQSuccess::If(TQGetTraceManager() != nullptr);
}

TQSuccess TQLoadTraceSettings() {
  TQTraceManager* manager = TQGetTraceManager();
  return manager ? manager->LoadSettings() : TQSuccess::Failure();
}

bool TQIsTraceEnabled() { return trace_enabled; }

void TQSetTraceEnabled(bool on) {
  trace_enabled = on;
  // With no manager the flag is just remembered, and TQCreateTraceManager applies it later.
  if (TQTraceManager* manager = TQGetTraceManager()) manager->SetEnabled(on);
}

namespace tq {

TQSuccess StartTracing(uint16_t application_id) {
  // The diagnostic application traces without waiting for a log window to switch it on.
  if (application_id == kTQDiagnosticApplication) TQSetTraceEnabled(true);
  if (!TQIsTraceEnabled()) {
    StopTracing();
    // With the manager gone, the temporary trace takes its application number from here.
    TQSetLogApplicationNumber(application_id);
    return TQSuccess::Ok();
  }
  if (!TQCreateTraceManager(application_id)) return TQSuccess::Failure();
  // The result is not looked at, since tracing starts whether or not a log window hears of it.
  TQAnnounceApplication(application_id);
  return TQSuccess::Ok();
}

void StopTracing() { process_manager.Reset(); }

}  // namespace tq
