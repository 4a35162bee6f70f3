#include "utilkit/application_parameters.h"

#include <algorithm>
#include <span>

#include "corekit/file_descriptor.h"
#include "corekit/file_manager.h"
#include "utilkit/command_line.h"
#include "utilkit/process_flags.h"

namespace {

using OptionTable = std::span<const TQOption>;
using Parameters = TQApplicationParameters;

template <void (Parameters::*kSetter)(bool), bool kValue = true>
void SetFlag(Parameters& parameters, const TQListTQString&) {
  (parameters.*kSetter)(kValue);
}

template <void (Parameters::*kSetter)(const TQString&)>
void SetText(Parameters& parameters, const TQListTQString& arguments) {
  (parameters.*kSetter)(arguments.GetHead());
}

void SetVariablesFile(Parameters& parameters, const TQListTQString& arguments) {
  const TQFileManager* files = TQGetFileManager();
  parameters.SetVarsFile(files ? files->CreateFileDescriptorFromPath(arguments.GetHead()) : nullptr);
}

constexpr TQOption kBuiltInOptions[] = {
    {"-nologo", 0, SetFlag<&Parameters::SetNoLogo>},   {"-blind", 0, SetFlag<&Parameters::SetBlind>},
    {"-offline", 0, SetFlag<&Parameters::SetOffline>}, {"-online", 0, SetFlag<&Parameters::SetOffline, false>},
    {"-once", 0, SetFlag<&Parameters::SetOnce>},       {"-user", 1, SetText<&Parameters::SetUser>},
    {"-pass", 1, SetText<&Parameters::SetPass>},       {"-vars", 1, SetVariablesFile},
    {"-userid", 1, SetText<&Parameters::SetUserId>},
};

const TQOption* FindOption(OptionTable table, TQString argument) {
  if (argument.GetAt(0) == '/') argument.SetAt(0, '-');
  if (argument.GetAt(0) == '-') argument.MakeLower();
  const auto row = std::ranges::find(table, argument.View(), &TQOption::text);
  return row == table.end() ? nullptr : &*row;
}

// Moves the option's arguments from the head of one list to the tail of the other. False when there are too few.
bool MoveArguments(const TQOption& option, TQListTQString& from, TQListTQString& to) {
  for (int32_t left = option.argument_count; left > 0; --left) {
    if (from.IsEmpty()) return false;
    to.AddTail(from.RemoveHead());
  }
  return true;
}

// Applies the table's options and takes them out of the list; the list stays whole when an option lacks an argument.
// Each table reads every argument that an earlier one left, those meant for a later table's options included.
bool ApplyTable(OptionTable table, Parameters& parameters, TQListTQString& list) {
  TQListTQString unread;
  TQListTQString kept;
  unread.AddTail(list);
  while (!unread.IsEmpty()) {
    const TQString argument = unread.RemoveHead();
    if (const TQOption* option = FindOption(table, argument)) {
      TQListTQString arguments;
      if (!MoveArguments(*option, unread, arguments)) return false;
      if (option->handler) option->handler(parameters, arguments);
    } else {
      kept.AddTail(argument);
    }
  }
  list.RemoveAll();
  list.AddTail(kept);
  return true;
}

}  // namespace

TQApplicationParameters::TQApplicationParameters() = default;
TQApplicationParameters::~TQApplicationParameters() = default;

TQSuccess TQApplicationParameters::ParseOptions(const TQOption* table, uint16_t rows) {
  TQListTQString* list = Get_pCommandLineArgs();
  if (!list) return TQSuccess::Ok();
  if (!ApplyTable({table, rows}, *this, *list) || !ApplyTable(kBuiltInOptions, *this, *list)) {
    return TQSuccess::Failure();
  }

  for (TQString& argument : *list) {
    if (argument.GetAt(0) == '-') argument.MakeLower();
  }
  if (default_handler_ && !list->IsEmpty()) default_handler_(*this, *list);
  return TQSuccess::Ok();
}

void TQApplicationParameters::SetBlind(bool blind) {
  blind_ = blind;
  Set_bApplicationIsBlind(blind);
}

void TQApplicationParameters::SetBatch(bool batch) { Set_bApplicationIsBatch(batch); }

void TQApplicationParameters::SetPass(const TQString& password) {
  password_ = password;
  has_password_ = true;
}

void TQApplicationParameters::SetVarsFile(TQFileDescriptor* file) {
  if (file != variables_file_.get()) variables_file_.reset(file);
}
