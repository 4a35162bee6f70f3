/*
 * Writes the settings and data files that describe two test layers, then gives both driver
 * libraries a pointer to this recorder. The drivers report through that pointer, and TakeCalls
 * hands their notes to the test.
 */
#include "support/recording_driver.h"

#include <gtest/gtest.h>

#include <utility>

#include "os/environment.h"
#include "os/library.h"
#include "support/settings.h"

namespace tq::test {
namespace {

// The libraries stay mapped, so they still know the recorder when the manager loads them.
void Attach(RecordingDriver* recorder) {
  for (const char* name : {"recording_driver", "minimal_driver"}) {
    os::Library library;
    ASSERT_FALSE(library.Load(name, os::GetLibraryFolder())) << name;
    *static_cast<RecordingDriver**>(library.FindEntryPoint("recorder")) = recorder;
  }
}

std::string DescribeLayer(const std::string& layer, const std::string& library) {
  return "[Configuration.SQLHUB.'Access Drivers'." + layer + "]\n'Dll Name' = '" + library +
         "'\nDescription = 'For tests'\n'Data File Name' = 'recorder'\nDirectory = '" + SandboxPath() + "'\n";
}

}  // namespace

RecordingDriver::RecordingDriver(const std::string& further_settings) {
  WriteUserSettings(DescribeLayer(kLayer, "recording_driver") + DescribeLayer(kMinimalLayer, "minimal_driver") +
                    further_settings);
  // The names have to agree: the settings point to "recorder", and this file in turn to "sample",
  // written next.
  WriteFile(SandboxPath("recorder.stq"),
            "[SQL Syntax]\nSample = A sample\n[Sample]\nSQL Parameter File = sample\nSQL External File = extern\n");
  WriteFile(SandboxPath("sample.prm"), "[RDBMS]\n(GENERAL)\nCONCAT = ||\n");
  Attach(this);
}

// Clears the pointer in both libraries, which stay loaded and would otherwise keep the address of
// a destroyed object.
RecordingDriver::~RecordingDriver() { Attach(nullptr); }

std::string RecordingDriver::TakeCalls() {
  // Reading and emptying are one step under the lock, so a call noted by another thread meanwhile
  // is not lost.
  const std::lock_guard lock(guard_);
  return std::exchange(calls_, "");
}

}  // namespace tq::test
