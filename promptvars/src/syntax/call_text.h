#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "corekit/string.h"

namespace tq {

enum class CallKind { Prompt, Variable, Script };

// Every operation goes over the text once for each kind, in this order.
inline constexpr CallKind kCallKinds[] = {CallKind::Prompt, CallKind::Variable, CallKind::Script};

// Positions in a text: of the first character, and after the last.
struct Span {
  size_t GetLength() const { return end - begin; }

  size_t begin = 0;
  size_t end = 0;
};

struct Call {
  CallKind kind;
  Span whole;  // from the "@" to the ")"
  Span name;   // the first quoted string, with its quotes
};

// In an outline (see below), the next quoted string, with its quotes; and the next such character outside of any.
std::optional<Span> FindQuoted(std::string_view outline, size_t from);
size_t FindUnquoted(std::string_view outline, char wanted, size_t from);

// A text whose calls are being read or replaced.
//
// All searching is done in the outline: a copy of the same length in which doubled quotes, and the calls that have been
// replaced, are blotted out. Replacements are kept aside until the end, so nothing that is put in is ever searched.
class CallText {
 public:
  explicit CallText(const TQString& source);

  // Visits the calls of a kind from left to right. False as soon as the visitor says so, or a call lacks its name or
  // its end.
  bool ForEach(CallKind kind, const std::function<bool(const Call&)>& visit) const;
  // Likewise for every kind.
  bool ForEach(const std::function<bool(const Call&)>& visit) const;

  // The outline from its start to just before the call's ")".
  std::string_view GetOutlineUpToEnd(const Call& call) const { return Outline().substr(0, call.whole.end - 1); }
  std::string_view GetSource(Span span) const { return source_.View().substr(span.begin, span.GetLength()); }
  TQString Unquote(Span quoted) const;

  // A number is kept apart from a "-" before it, with which its sign would start a comment.
  void Replace(Span call, const TQString& text, bool is_number = false);
  // Also wherever the very same call comes again.
  void ReplaceEvery(Span call, const TQString& text);

  struct Assembly {
    std::string text;
    std::vector<Span> replacements;  // where they are in that text
  };
  Assembly Assemble() const;

 private:
  struct Replacement {
    size_t end;
    TQString text;
    bool is_number;
  };

  std::string_view Outline() const { return outline_; }

  TQString source_;
  std::string outline_;
  std::map<size_t, Replacement> replacements_;  // by where they begin
};

}  // namespace tq
