#include "corekit/trace.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include "corekit/base.h"
#include "corekit/console_output.h"
#include "corekit/diagnostics.h"
#include "corekit/file_descriptor.h"
#include "corekit/log_window.h"
#include "support/child_process.h"
#include "support/fake_clock.h"
#include "support/recorded_boxes.h"
#include "support/recorded_trace.h"
#include "support/sandbox.h"
#include "support/started_base.h"
#include "support/streams.h"

namespace {

namespace fs = std::filesystem;
using namespace tq::test;
using testing::EndsWith;
using tq::os::Mailbox;
using tq::os::ProcessMessage;
using enum TraceModule;

class Trace : public testing::Test {
 protected:
  static std::string TempPath(uint16_t application = StartedBase::kApplication) {
    return std::string(TQGetTempTracePath(application));
  }

  const StartedBase base_;
  const FakeClock clock_{std::chrono::sys_days(), std::chrono::seconds(77)};
};

TEST_F(Trace, MasksSelectLevelsAndRefuseWhatHasNoMask) {
  TQTraceManager manager(TQFileDescriptor(), 1);
  manager.SetLevel(Global, 0, 3, true);
  manager.SetLevel(Global, 0, 32 + 5, true);
  EXPECT_FALSE(manager.IsOn(Global, 0, 3));
  manager.SetEnabled(true);
  EXPECT_TRUE(manager.IsOn(Global, 0, 3));
  manager.SetLevel(Global, 0, 3, false);
  EXPECT_EQ(manager.GetLevelMask(Global, 0), 1U << 5);
  EXPECT_TRUE(manager.IsModuleOn(Global));

  EXPECT_TRUE(manager.SetLevelMask(DataManager, 5, 1).IsSuccess());
  EXPECT_FALSE(manager.SetLevelMask(DebugModule, 0, 1).IsSuccess());
  EXPECT_FALSE(manager.SetLevel(Global, 6, 0, true).IsSuccess());
  EXPECT_FALSE(manager.IsModuleOn(Ldb));
  EXPECT_FALSE(manager.IsOn(Miscellaneous, 0, 0));
}

TEST_F(Trace, RecordsReachBothFilesAndTheTempFileStartsAfresh) {
  WriteFile(TempPath(17), "from an earlier run");
  const RecordedTrace trace;
  TQTraceManager& manager = *TQGetTraceManager();
  manager.SetApplicationId(17);
  manager.TraceBegin(Global, 0, 3);
  manager.TraceLine(0x100, SqlHub, 4, 0, "line");
  manager.TraceMessage(Global, 0, 3, "a\nb");

  const std::string records = "262145 2 0 3 77 \r\n258 12 4 0 77 line\r\n262147 2 0 3 77 a\r\nb\r\n";
  EXPECT_EQ(ReadFile(TempPath(17)), records);
  EXPECT_EQ(ReadFile(std::string(manager.GetTraceFileDescriptor().FullPath())), records);
}

TEST_F(Trace, TheTempFileIsPrivateNeverALinkAndNotForTheDiagnosticApplication) {
  WriteFile(SandboxPath("victim"), "precious");
  fs::create_symlink(SandboxPath("victim"), TempPath());
  TQDebugOutput("text");
  EXPECT_EQ(ReadFile(SandboxPath("victim")), "precious");

  fs::remove(TempPath());
  TQTraceManager::TraceDebug(Query, "text", "detail");
  EXPECT_EQ(ReadFile(TempPath()), "262146 0 0 1 77 \r\nQurey / text\r\n\tdetail\r\n\r\n");
  EXPECT_EQ(fs::status(TempPath()).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  TQCreateTraceManager(kTQDiagnosticApplication);
  TQDebugOutput("text");
  EXPECT_FALSE(fs::exists(TempPath(kTQDiagnosticApplication)));
}

TEST_F(Trace, AnOwnFileThatFailsLosesOnlyThatRecord) {
  const RecordedTrace trace;
  const std::string path(TQGetTraceManager()->GetTraceFileDescriptor().FullPath());
  fs::remove(path);
  kTQFaultTrace.Trace("lost");
  WriteFile(path, "");
  kTQFaultTrace.Trace("kept");
  EXPECT_EQ(trace.Text(), "262147 2 0 3 77 kept\n");
}

TEST_F(Trace, FailedSystemCallsAreReportedAndTheirResultsPassed) {
  const RecordedTrace trace;
  EXPECT_EQ(TQCheckWinSuccess(0, 0, 9, "quiet", 1), 0);
  EXPECT_EQ(TQCheckWinResult(3, -1, 9, "quiet", 1), 3);
  EXPECT_EQ(TQCheckWinResult<void*>(nullptr, nullptr, 2, "wfile", 65536 + 120), nullptr);
  EXPECT_EQ(TQCheckWinStatus(-5, 0, "x", 7), -5);
  EXPECT_EQ(trace.Text(),
            "262147 2 0 3 77 File \"wfile\" at line 120 (Explicit Windows Error Value: 2)\n"
            "262147 2 0 3 77 File \"x\" at line 7 (Explicit Windows Error Value: -5)\n");
}

TEST_F(Trace, DebugOutputCanGoToStderrInstead) {
  TQSetDebugToTrace(false);
  testing::internal::CaptureStderr();
  TQDebugOutput("seen");
  TQDebugOutputIf(/*quiet=*/true, "unseen");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "seen");
  EXPECT_FALSE(fs::exists(TempPath()));
  TQSetDebugToTrace(true);
}

TEST_F(Trace, ErrorTextGoesToTheConsole) {
  TQMemoryBuffer written;
  TQGetConsole()->SetOverride(new TQMemoryOutArchive(&written));
  TQErrorPrintf("%l: %s", -1, TQFormatSourceMessage(*TQGetConsole(), "Lost", "a.cpp", 9));
  EXPECT_THAT(std::string(written.View()), EndsWith("-1: Lost from File a.cpp at line 9 \n"));
}

TEST(Assertion, ContinuesOnYesAndTrapsOnNo) {
  RecordedBoxes boxes;
  TQAssertFailed("a < b", "a.cpp", 12);
  ASSERT_THAT(boxes.Titles(), testing::ElementsAre("TQ DEBUG ASSERTION FAILED!"));
  EXPECT_EQ(boxes.shown[0].text,
            "TQ Assertion Failed For \n\"a < b\"\nin File: \"a.cpp\"\nat line 12.\nDo you want to continue?");
  boxes.answer = false;
  EXPECT_EXIT(TQAssertFailed("a < b", "a.cpp", 12), testing::KilledBySignal(SIGTRAP), "");
}

class LogWindow : public Trace {
 protected:
  static constexpr int32_t kCookie = 42;

  static std::unique_ptr<Mailbox> OpenWindow(std::string& heard) {
    return Mailbox::Open(kTQLogWindowClass, [&heard](const ProcessMessage& message, uint32_t) {
      heard += message.name + ' ' + std::to_string(message.first) + ' ' + std::to_string(message.second) + ';';
    });
  }
};

TEST_F(LogWindow, AnotherProcessHearsTheApplicationComeAndGo) {
  ChildProcess window([](const auto& ready) {
    std::string heard;
    const auto mailbox = OpenWindow(heard);
    ready();
    tq::os::RunEventLoopUntil([&] { return heard.find("Unregister") != std::string::npos; });
    return heard == "RegisterTQAppl 1 42;UpdateFromTQDBWIN 0 0;UnregisterTQAppl 1 42;";
  });
  EXPECT_NE(TQRegisterWithLogWindow(kCookie), 0);
  EXPECT_TRUE(TQIsTraceEnabled());
  EXPECT_EQ(TQRegisterWithLogWindow(kCookie), kCookie);
  TQUnregisterFromLogWindow(kCookie + 1);
  EXPECT_TRUE(TQRequestLogWindowUpdate());
  TQUnregisterFromLogWindow(kCookie);
  EXPECT_FALSE(TQIsRegisteredWithLogWindow());
  EXPECT_TRUE(window.Succeeds());
}

TEST_F(LogWindow, TracingFollowsAWindowThatComesLaterAndGoes) {
  EXPECT_EQ(TQRegisterWithLogWindow(kCookie), 0);
  EXPECT_FALSE(TQAnnounceApplication(9));
  EXPECT_EQ(TQGetLogApplicationNumber(), StartedBase::kApplication);
  TQDebugOutput("before");

  std::string heard;
  auto window = OpenWindow(heard);
  const TQLogWindow address = window->GetAddress();
  TQOnLogWindowStarted(address);
  TQOnLogWindowEnded("another");
  EXPECT_TRUE(TQGetTraceManager()->GetEnabled());
  TQDebugOutput("after");
  EXPECT_EQ(ReadFile(TempPath()), "262146 0 0 1 77 after\r\n");
  TQOnLogWindowEnded(address);
  EXPECT_FALSE(TQIsTraceEnabled());

  TQOnLogWindowStarted(address);
  window.reset();
  EXPECT_FALSE(TQAnnounceApplication(9));
  EXPECT_FALSE(TQIsTraceEnabled());
}

}  // namespace
