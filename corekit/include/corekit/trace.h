#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "corekit/first.h"

class TQFile;
class TQFileDescriptor;
class TQString;

// The last two can name debug text, but have no level masks.
enum class TraceModule : uint16_t {
  Debug,
  System,
  Global,
  Ldb,
  DataProvider,
  Query,
  Universe,
  Analyzer,
  Drill,
  Security,
  Report,
  Script,
  SqlHub,
  BatchServer,
  DataManager,
  DebugModule,
  Miscellaneous,
};

// Decides which trace records are wanted, and writes them. A record has a module, a type (0 to 5) and a level (0 to
// 31); each module and type has a mask of the wanted levels, all off at first.
//
// Records go to the manager's own file, which must exist, and to the application's file that the log window reads
// (TQGetTempTracePath). Any thread may ask and write; a record that cannot be written is lost.
class TQ_EXPORT TQTraceManager : public TQFirst {
 public:
  static constexpr uint32_t kDefaultCode = 0x40000;

  TQTraceManager(const TQFileDescriptor& file, uint16_t application_id);
  ~TQTraceManager() override;

  bool IsOn(TraceModule module, uint16_t type, int32_t level) const;
  bool IsModuleOn(TraceModule module) const;
  bool IsTypeOn(TraceModule module, uint16_t type) const { return GetLevelMask(module, type) != 0; }

  // For a module or a type that has no mask, the getter gives 0 and the setters fail.
  uint32_t GetLevelMask(TraceModule module, uint16_t type) const;
  TQSuccess SetLevelMask(TraceModule module, uint16_t type, uint32_t mask);
  TQSuccess SetLevel(TraceModule module, uint16_t type, int32_t level, bool on);

  // Masks are not kept between runs, so there is nothing to read.
  TQSuccess LoadSettings() { return TQSuccess::Ok(); }

  // The manager keeps the file object; null when the file cannot be written.
  TQFile* SetTraceFile(const TQFileDescriptor& file);
  const TQFileDescriptor& GetTraceFileDescriptor() const { return *descriptor_; }

  bool GetEnabled() const { return enabled_; }
  void SetEnabled(bool on) { enabled_ = on; }
  bool GetTempFileFlag() const { return use_temp_file_; }
  void SetTempFileFlag(bool on) { use_temp_file_ = on; }
  bool GetOwnFileFlag() const { return use_own_file_; }
  void SetOwnFileFlag(bool on) { use_own_file_ = on; }
  uint16_t GetApplicationId() const { return application_id_; }
  void SetApplicationId(uint16_t id) { application_id_ = id; }

  // The start of a series, one of its lines, and a message that stands alone. They write whatever the masks say: ask
  // IsOn first.
  void TraceBegin(uint32_t code, TraceModule module, uint16_t type, int32_t level);
  void TraceLine(uint32_t code, TraceModule module, uint16_t type, int32_t level, const char* text);
  void TraceMessage(uint32_t code, TraceModule module, uint16_t type, int32_t level, const char* text);
  void TraceBegin(TraceModule module, uint16_t type, int32_t level) { TraceBegin(kDefaultCode, module, type, level); }
  void TraceLine(TraceModule module, uint16_t type, int32_t level, const char* text) {
    TraceLine(kDefaultCode, module, type, level, text);
  }
  void TraceMessage(TraceModule module, uint16_t type, int32_t level, const char* text) {
    TraceMessage(kDefaultCode, module, type, level, text);
  }

  // Free-form text for TQDebugOutput. The form that takes a string adds a line end to that string.
  static TQSuccess TraceDebug(TraceModule module, const char* text, const char* detail = nullptr);
  static TQSuccess TraceDebug(TQString& text);
  static TQSuccess TraceDebug(const char* text);

 private:
  static constexpr size_t kModuleCount = static_cast<size_t>(TraceModule::DebugModule);
  static constexpr size_t kTypeCount = 6;

  static bool HasMask(TraceModule module, uint16_t type);
  void Write(uint32_t code, TraceModule module, uint16_t type, int32_t level, const char* text);

  std::atomic<bool> enabled_ = false;
  std::atomic<bool> use_temp_file_ = true;
  std::atomic<bool> use_own_file_ = true;
  std::unique_ptr<TQFileDescriptor> descriptor_;
  std::unique_ptr<TQFile> own_file_;
  std::array<std::array<std::atomic<uint32_t>, kTypeCount>, kModuleCount> masks_{};
  uint16_t application_id_;
};

// Null unless tracing was on at the library's start, or a manager has been created since.
TQ_EXPORT TQTraceManager* TQGetTraceManager();
// Keeps the manager that the process already has.
TQ_EXPORT TQSuccess TQCreateTraceManager(uint16_t application_id);
TQ_EXPORT TQSuccess TQLoadTraceSettings();

// The switch over all tracing, off at first. The process's manager follows it.
TQ_EXPORT bool TQIsTraceEnabled();
TQ_EXPORT void TQSetTraceEnabled(bool on);

// The file in which the log window finds an application's records. It is private to the user.
TQ_EXPORT TQString TQGetTempTracePath(uint16_t application_id);

// One module, type and level, for code that traces through the process's manager.
struct TQ_EXPORT TQTraceChannel {
  bool IsOn() const;
  // Writes a message if the channel is on.
  void Trace(const char* text) const;

  TraceModule module;
  uint16_t type;
  int32_t level;
};

// Failed system calls and other faults that the base library meets.
inline constexpr TQTraceChannel kTQFaultTrace{TraceModule::Global, 0, 3};
