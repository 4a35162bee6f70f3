#pragma once

#include <cstdint>
#include <memory>

#include "corekit/list.h"
#include "corekit/string.h"

class TQApplicationParameters;
class TQFileDescriptor;

using TQOptionHandler = void (*)(TQApplicationParameters& parameters, const TQListTQString& arguments);

// A row of an option table.
struct TQOption {
  const char* text;  // in lower case, beginning with "-"
  uint16_t argument_count;
  TQOptionHandler handler;
};

// What the command line asks of the application.
class TQ_EXPORT TQApplicationParameters {
 public:
  TQApplicationParameters();
  ~TQApplicationParameters();

  // Takes the options out of the process's arguments (TQSetCommandLine) and applies them: first those of the host's
  // table, which may be empty, and then these:
  //
  //   -nologo  -blind  -offline  -online  -once  -user NAME  -pass PASSWORD  -vars FILE  -userid ID
  //
  // An option may be written in any case, and with "/" for "-". Its arguments are taken as they stand, whatever they
  // look like; but the host's table reads every argument, so it also takes those that follow one of these. What is left
  // stays in the process's list, in lower case where it begins with "-", and goes to the default handler; a word that
  // begins with "/" and names no option is left as written, for it is most likely a path. Fails when an option lacks an
  // argument; the options before it have been applied by then.
  TQSuccess ParseOptions(const TQOption* table = nullptr, uint16_t rows = 0);
  void SetDefaultHandle(TQOptionHandler handler) { default_handler_ = handler; }

  bool IsOnce() const { return once_; }
  void SetOnce(bool once) { once_ = once; }
  bool IsOffline() const { return offline_; }
  void SetOffline(bool offline) { offline_ = offline; }
  bool IsNoLogo() const { return no_logo_; }
  void SetNoLogo(bool no_logo) { no_logo_ = no_logo; }

  bool IsBlind() const { return blind_; }
  // Sets the process's flag too.
  void SetBlind(bool blind);
  // Sets nothing but the process's flag.
  static void SetBatch(bool batch);

  const TQString& GetUser() const { return user_; }
  void SetUser(const TQString& user) { user_ = user; }
  const TQString& GetUserId() const { return user_id_; }
  void SetUserId(const TQString& id) { user_id_ = id; }

  // An empty password that was given is still a password.
  bool HasPass() const { return has_password_; }
  const TQString& GetPass() const { return password_; }
  void SetPass(const TQString& password);

  // Null when there is none. The record owns the descriptor.
  TQFileDescriptor* GetVarsFile() const { return variables_file_.get(); }
  void SetVarsFile(TQFileDescriptor* file);

 private:
  bool once_ = false;
  TQString user_;
  TQString password_;
  bool has_password_ = false;
  bool blind_ = false;
  bool offline_ = false;
  bool no_logo_ = false;
  std::unique_ptr<TQFileDescriptor> variables_file_;
  TQString user_id_;
  TQOptionHandler default_handler_ = nullptr;
};
