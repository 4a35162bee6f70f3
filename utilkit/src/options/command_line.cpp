#include "utilkit/command_line.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "corekit/process_slot.h"
#include "os/environment.h"

namespace {

constexpr std::string_view kSeparators = " \t\n";

TQProcessSlot<TQListTQString> process_arguments;

std::vector<std::string> SplitIntoWords(std::string_view text) {
  std::vector<std::string> words;
  for (size_t start = text.find_first_not_of(kSeparators); start != text.npos;) {
    const bool quoted = text[start] == '"' || text[start] == '\'';
    const std::string_view terminators = quoted ? text.substr(start++, 1) : kSeparators;
    const size_t end = std::min(text.find_first_of(terminators, start), text.size());
    words.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(kSeparators, end + 1);
  }
  return words;
}

}  // namespace

void TQSetCommandLine(int32_t skip_first, const char* text) {
  const std::vector<std::string> words = text ? SplitIntoWords(text) : tq::os::GetProcessArguments();
  if (!process_arguments.Get()) process_arguments.Reset(std::make_unique<TQListTQString>());
  TQListTQString& arguments = *process_arguments.Get();
  arguments.RemoveAll();
  for (size_t index = skip_first == 1 ? 1 : 0; index < words.size(); ++index) arguments.AddTail(words[index].c_str());
}

bool TQReleaseArgs() {
  const bool existed = process_arguments.Get() != nullptr;
  process_arguments.Reset();
  return existed;
}

TQListTQString* Get_pCommandLineArgs() { return process_arguments.Get(); }
void Set_pCommandLineArgs(TQListTQString* arguments) { process_arguments.Set(arguments); }
