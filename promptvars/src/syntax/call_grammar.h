#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "promptvars/variable.h"
#include "syntax/call_text.h"

// The arguments of the three calls. Whatever is malformed gives nothing.
namespace tq {

struct PromptArguments {
  bool HasList() const { return reference || !values.empty(); }

  VariableType type = VariableType::Character;
  std::vector<TQString> values;
  std::optional<TQString> reference;
  bool multi_value = false;
  bool free_entry = true;
};

std::optional<PromptArguments> ParsePrompt(const CallText& text, const Call& call);
// Whether the third argument starts as a quoted string, however malformed the rest may be.
bool AttemptsReference(const CallText& text, const Call& call);

// Trimmed. Only a variable call is checked for more than its name.
std::optional<TQString> ParseName(const CallText& text, const Call& call);

// The variable that the call defines, in the state Counted and without a use.
std::unique_ptr<TQStdVariable> ParseDefinition(const CallText& text, const Call& call);

// A, N or D, in either case.
std::optional<VariableType> ParseTypeLetter(char letter);

}  // namespace tq
