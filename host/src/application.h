#pragma once

#include <optional>
#include <string>
#include <vector>

#include "agentbus/message.h"
#include "corekit/bus_client.h"
#include "widgetkit/window_system.h"

// What a command sets up before it works. It declares those of the three that it needs, in this order:
//
//   const Application application;
//   const Windows windows;
//   const Session session;
//
// Each throws a CommandError that says what kept it from starting.

namespace tq::host {

// The kernel runs while this lives: its bus, its formats and its variables, as the command line's options ask.
class Application {
 public:
  Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  // What the running application sends its messages as.
  static TQBusClient* GetClient();
};

// Dialogs and windows appear on the user's display while this lives.
class Windows {
 public:
  // With IfPossible, it is no failure that there is no display or that -blind is given. Dialogs then cancel themselves.
  enum class Need { Required, IfPossible };

  // A failure ends with the instead, which says what does the job without a window.
  explicit Windows(Need need = Need::Required, const std::string& instead = "");

  bool AreOpen() const { return system_ && system_->IsOpen(); }

 private:
  std::optional<widgets::WindowSystem> system_;
};

// The user is logged on while this lives. Stored connections, universes and lists of values need that.
class Session {
 public:
  Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session();
};

// The command line without the program's name and without the kernel's options.
std::vector<std::string> GetCommandWords();

// The program as the user started it, for messages that say what to type: "tqhost", unless a script started it under
// a name of its own (with bash's exec -a, as ./run does).
const std::string& GetProgramName();
// The usage line of the program as a whole.
std::string GetProgramUsage();

// Sends a request on the bus. If it fails, throws a CommandError of that text and the agent's reason.
void Send(TQBusMessage& request, const std::string& failure);

}  // namespace tq::host
