// What a server does with a text's calls.

#include <vector>

#include "promptvars/prompt_definition.h"
#include "promptvars/variable_server.h"
#include "syntax/call_grammar.h"
#include "syntax/call_text.h"
#include "syntax/sql_enclosures.h"
#include "utilkit/process_flags.h"

using tq::Call;
using tq::CallKind;
using tq::CallText;

namespace {

void UseAgain(TQStdVariable& variable, bool ask_again) {
  variable.SetState(VariableState::Counted);
  variable.AddRef();
  if (ask_again) variable.ClearValues(true);
}

bool AddUsed(TQVariableServer& server, TQStdVariable& definition) {
  // Counted before Add, because Add stores a clone and not this object.
  definition.AddRef();
  return server.Add(definition.GetName(), definition).IsSuccess();
}

// Fits a call's definition to what the chain has under its name. A locked variable stays as it is
// and is not counted, and a matching one gets one more use. A different one is replaced if it is
// plain or has no uses left; otherwise the definition is refused.
bool Merge(TQVariableServer& server, TQStdVariable& definition, CallKind kind) {
  TQStdVariable* existing = server.Find(definition.GetName());
  if (!existing) return AddUsed(server, definition);
  if (existing->IsLocked()) return true;

  // A variable call is content with any definition. A blind process could not ask for its values again.
  if (kind == CallKind::Variable || *existing == definition) {
    UseAgain(*existing, kind != CallKind::Variable || !TQIsBlind());
    return true;
  }
  if (existing->GetState() != VariableState::Plain && existing->GetUseCount() != 0) return false;
  server.Remove(definition.GetName());
  // The new definition goes into this server even when the old one was in a parent, and Add fails
  // if a farther server has the name too.
  return AddUsed(server, definition);
}

// A call whose name cannot be read ends the walk with a failure, after the calls before it have
// been acted on. An unknown name is passed over, and a name that occurs twice is acted on twice.
template <class Action>
TQSuccess ForEachNamed(const TQVariableServer& server, const TQString& text, Action act) {
  const CallText calls(text);
  return TQSuccess::If(calls.ForEach([&](const Call& call) {
    const std::optional<TQString> name = ParseName(calls, call);
    if (TQStdVariable* variable = name ? server.Find(*name) : nullptr) act(*variable);
    return name.has_value();
  }));
}

const char* GetSample(VariableType type) {
  if (type == VariableType::Number) return "100";
  return type == VariableType::Date ? "1/1/96" : "StringValue";
}

}  // namespace

TQSuccess TQVariableServer::CollectFromText(const TQString& text) {
  const CallText calls(text);
  // A bad call or a conflict ends the walk, and what the earlier calls added or counted stays.
  return TQSuccess::If(calls.ForEach([&](const Call& call) {
    const std::unique_ptr<TQStdVariable> definition = ParseDefinition(calls, call);
    return definition && Merge(*this, *definition, call.kind);
  }));
}

TQSuccess TQVariableServer::ReplacePrompts(TQString& text, TQListLPVoid& definitions) {
  CallText calls(text);
  bool met_plain_reference = false;
  const bool is_complete = calls.ForEach(CallKind::Prompt, [&](const Call& call) {
    if (!AttemptsReference(calls, call)) return true;
    const std::optional<tq::PromptArguments> prompt = ParsePrompt(calls, call);
    if (!prompt || !prompt->reference) return false;

    // A reference that names no class ends the rewriting, and yet is no failure.
    const TQString& reference = *prompt->reference;
    const size_t backslash = reference.View().find('\\');
    met_plain_reference = backslash == std::string_view::npos;
    if (met_plain_reference) return false;

    // For Sales\Year the backslash is at 5, so the parts are Sales and Year. The list holds
    // untyped pointers, so deleting the definitions falls to the caller.
    definitions.AddTail(new TQPromptDefinition{calls.Unquote(call.name), prompt->type, reference.Left(backslash),
                                               reference.Mid(backslash + 1), prompt->multi_value, prompt->free_entry});
    calls.ReplaceEvery(call.whole, "@variable(" + TQString(calls.GetSource(call.name)) + ")");
    return true;
  });
  // A variable call is shorter than the prompt that it replaces, so the text fits.
  text = calls.Assemble().text;
  // Even after a failure the text has the prompts rewritten so far, in step with the definitions
  // added.
  return TQSuccess::If(is_complete || met_plain_reference);
}

// An unanswered variable stops the walk and makes the result a failure, yet the text still gets
// the values found before it, and unanswered_name_ tells where it stopped. When an answered
// variable formats to nothing, or the text grows too long, the text stays untouched; in the second
// case unanswered_name_ is empty.
TQSuccess TQVariableServer::Substitute(TQString& text, TQFormattingContext* context, bool no_quotes) {
  unanswered_name_.Empty();
  CallText calls(text);
  size_t inserted_length = 0;
  bool is_writable = true;
  const bool is_complete = calls.ForEach([&](const Call& call) {
    const TQString name = calls.Unquote(call.name);
    const TQStdVariable* variable = Find(name);
    const bool is_answered = variable && variable->HasValues();
    const TQString values = is_answered ? variable->FormatValues(context, no_quotes) : TQString();
    if (values.IsEmpty()) {
      unanswered_name_ = variable ? variable->GetName() : name;
      is_writable = !is_answered;
      return false;
    }
    calls.Replace(call.whole, values, variable->GetDataType() == VariableType::Number);
    inserted_length += values.GetLength();
    // Checked while inserting, so that the walk stops before Assemble has to build an oversized
    // text. The full length, with the text between the calls, is checked after it.
    is_writable = inserted_length <= TQString::kMaxLength;
    return is_writable;
  });
  if (!is_writable) return TQSuccess::Failure();

  const CallText::Assembly result = calls.Assemble();
  if (result.text.size() > TQString::kMaxLength) return TQSuccess::Failure();
  if (is_complete && !no_quotes && tq::BreaksOut(result.text, result.replacements)) return TQSuccess::Failure();
  text = result.text;
  return TQSuccess::If(is_complete);
}

TQSuccess TQVariableServer::TestSubstitution(TQString& text, TQFormattingContext* context) {
  std::vector<TQStdVariable*> sampled = GetChainVariables();
  std::erase_if(sampled, [](const TQStdVariable* variable) { return variable->HasValues(); });
  for (TQStdVariable* variable : sampled) {
    const TQString sample = GetSample(variable->GetDataType());
    variable->AddValue(sample);
    if (variable->IsMultiValue()) variable->AddValue(sample);
  }
  const TQSuccess result = Substitute(text, context, false);
  // sampled has just the variables that were without values before, so real answers are left
  // alone.
  for (TQStdVariable* variable : sampled) variable->GetValues().RemoveAll();
  return result;
}

TQSuccess TQVariableServer::ClearValuesInText(const TQString& text, bool keep_text) {
  return ForEachNamed(*this, text, [=](TQStdVariable& variable) { variable.ClearValues(keep_text); });
}

TQSuccess TQVariableServer::ReleaseInText(const TQString& text) {
  return ForEachNamed(*this, text, [](TQStdVariable& variable) {
    // CollectFromText counts an unlocked variable once for each call, so it is released once for
    // each call too; the test keeps the count from going below zero.
    if (variable.GetUseCount() != 0) variable.Release();
  });
}
