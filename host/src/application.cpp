/*
 * Brings the kernel up and down around a command, opens its windows, logs the user on and takes
 * the command line apart. The file's one client pointer ties these together: Start sets it, Stop
 * clears it, and Session and Explain use it in between. A Session must therefore begin after the
 * Application has started and end before it stops. Failures leave as CommandError or UsageError,
 * with the reason taken from the kernel, the bus or the window system.
 */
#include "application.h"

#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "agentbus/application.h"
#include "agentbus/bus.h"
#include "agentbus/bus_error.h"
#include "agentbus/session_messages.h"
#include "agentbus/user_context.h"
#include "cfgregistry/configuration.h"
#include "command_error.h"
#include "corekit/error_registry.h"
#include "corekit/list.h"
#include "os/environment.h"
#include "os/message_box.h"
#include "promptvars/process.h"
#include "text.h"
#include "utilkit/application_parameters.h"
#include "utilkit/command_line.h"
#include "utilkit/number_formatter.h"
#include "utilkit/process_flags.h"

namespace tq::host {
namespace {

constexpr uint16_t kApplicationNumber = 1;
constexpr char kProgram[] = "tqhost";

// Null before Start and again from Stop on. Session uses it without a check.
TQBusClient* client = nullptr;

// As the "USER" agent knows it.
std::string GetAccountName() {
  // The entry's strings lie in this buffer, so the name is copied into the result before the
  // buffer goes. An account without an entry, or with one too large for the buffer, is named by
  // its number, such as "1000".
  constexpr size_t kEntrySize = 16384;
  std::vector<char> buffer(kEntrySize);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found) return found->pw_name;
  return std::to_string(geteuid());
}

// Empty when the kernel has kept no reason.
std::string Explain(const TQError* error) {
  // A bus error needs the client to word its message; another error gives its own text. The cast
  // of a null error is null too, so it falls through to the empty text.
  if (const auto* of_agent = dynamic_cast<const TQBusError*>(error)) return ToTerminal(of_agent->GetMessage(client));
  return error ? ToTerminal(error->GetText(0)) : "";
}

// Applies the options, and gives the words that are left.
std::vector<std::string> ParseCommandLine(TQApplicationParameters& options) {
  TQSetCommandLine(/*skip_first=*/1);
  const TQSuccess parsed = options.ParseOptions();
  std::vector<std::string> words;
  // The words are copied before TQReleaseArgs gives up the list, and a failed parse is reported
  // after that, so the list is released on both paths.
  for (const TQString& word : *Get_pCommandLineArgs()) words.emplace_back(word.View());
  TQReleaseArgs();
  if (!parsed) throw UsageError("the option " + words.back() + " needs a value", GetProgramUsage());
  return words;
}

// Keeps back the boxes of a start, which come before any window can. When the start fails, the line that says why is
// all that the user needs; when it succeeds, they are shown after all.
class HeldBoxes : public os::MessageBoxPresenter {
 public:
  // Installs itself at once and remembers the presenter it displaces, which the destructor puts
  // back also when Start throws.
  HeldBoxes() : previous_(os::SetMessageBoxPresenter(this)) {}
  HeldBoxes(const HeldBoxes&) = delete;
  HeldBoxes& operator=(const HeldBoxes&) = delete;
  ~HeldBoxes() override { os::SetMessageBoxPresenter(previous_); }

  // The default presenter answers No as well.
  bool Show(const os::MessageBox& box) override {
    held_.push_back(box);
    return false;
  }

  void ShowThem() {
    // The earlier presenter must be back first, or ShowMessageBox would hand the boxes to Show
    // here and they would be held again. Emptying the list means that a second call shows nothing
    // twice.
    os::SetMessageBoxPresenter(previous_);
    for (const os::MessageBox& box : std::exchange(held_, {})) os::ShowMessageBox(box);
  }

 private:
  os::MessageBoxPresenter* previous_;
  std::vector<os::MessageBox> held_;
};

void Start() {
  HeldBoxes boxes;
  client = TQBus_StartApplication(kApplicationNumber, /*start_bus=*/true);
  // The steps run from left to right and stop at the first that fails, so formats and variables
  // are not touched without a client.
  if (!client || !TQInitFormats() || !TQVariables_Open()) {
    const TQErrorRegistry* errors = TQGetErrorRegistry();
    const TQError* error = errors ? errors->GetLast() : nullptr;
    throw CommandError("the kernel did not start", error ? Explain(error) : ConfigurationLastError());
  }
  boxes.ShowThem();
  // Fills the options that the client keeps, which Session reads later. The words left over are
  // dropped here; GetCommandWords parses again for them.
  ParseCommandLine(*client->SetWord6(new TQApplicationParameters).GetWord6());
}

// Also after a start that has failed half way.
void Stop() {
  // Undoes the steps of Start in reverse. The client is already null when the bus is told to stop,
  // so GetClient no longer gives it out.
  TQVariables_Close();
  TQTermFormats();
  TQBus_StopApplication(std::exchange(client, nullptr));
}

}  // namespace

Application::Application() {
  try {
    Start();
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so a half-finished start
    // is undone here.
    Stop();
    throw;
  }
}

Application::~Application() { Stop(); }

TQBusClient* Application::GetClient() { return client; }

Windows::Windows(Need need, const std::string& instead) {
  // With -blind the window system is never made, and an empty system_ is what later tells this
  // reason from a display that failed to open.
  const bool is_open = !TQIsBlind() && system_.emplace(kProgram).IsOpen();
  if (is_open || need == Need::IfPossible) return;
  const std::string reason = system_ ? system_->GetError() : "the option -blind forbids it";
  throw CommandError("cannot open a window", instead.empty() ? reason : reason + "; without one, " + instead);
}

Session::Session() {
  const TQApplicationParameters& options = *client->GetWord6();
  const TQLogon logon{.user_name = ToKernel(options.GetUser().View(), "the user's name"),
                      .password = ToKernel(options.GetPass().View(), "the password")};
  TQSessionMessage request(client, logon);
  // Without a name the agent's own reason is reported; with one, the message names the account
  // that would have been admitted.
  if (logon.user_name.IsEmpty()) {
    Send(request.SetCreate(), "cannot log on");
  } else if (!TQBus_SendMessage(request.SetCreate())) {
    // The example's "USER" agent checks no password: it admits the account that runs the program, and nobody else.
    throw CommandError("cannot log on as " + Quote(logon.user_name),
                       "tqhost logs on only as the account that runs it, \"" + GetAccountName() +
                           "\"; give that name to -user, or leave -user out");
  }
}

Session::~Session() {
  TQSessionMessage request(client);
  // The result is ignored on purpose of the destructor: Send would throw on failure, and an
  // exception leaving a destructor ends the program.
  TQBus_SendMessage(request.SetRelease(client->GetWord2()));
}

std::vector<std::string> GetCommandWords() {
  // Checked before parsing, which turns the arguments into TQString. The options parsed below are
  // a throwaway set, so those of the client stay as they are.
  for (const std::string& word : os::GetProcessArguments()) {
    if (word.size() > TQString::kMaxLength) throw CommandError("an argument is longer than a text can be");
  }
  TQApplicationParameters options;
  return ParseCommandLine(options);
}

const std::string& GetProgramName() {
  static const std::string name = [] {
    const std::vector<std::string> arguments = os::GetProcessArguments();
    // Compares the last part of the path but returns the whole: "/usr/bin/tqhost" gives "tqhost",
    // while "./run" stays "./run".
    const bool is_renamed = !arguments.empty() && std::filesystem::path(arguments[0]).filename() != kProgram;
    return is_renamed ? arguments[0] : std::string(kProgram);
  }();
  return name;
}

std::string GetProgramUsage() {
  return GetProgramName() + " [-vars FILE] [-blind] [-user NAME] [-replace] COMMAND [ARGUMENT...]";
}

void Send(TQBusMessage& request, const std::string& failure) {
  if (!TQBus_SendMessage(request)) throw CommandError(failure, Explain(request.GetErrorObject()));
}

}  // namespace tq::host
