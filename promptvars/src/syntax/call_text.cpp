/*
 * Finds the calls in a text and puts other text in their place. source_ keeps the original
 * characters and outline_ is what gets searched; both have the same length, so a position in one
 * holds in the other. ForEach reports calls, Replace blots them out of the outline and notes the
 * new text, and Assemble finally joins the source and the noted texts from left to right.
 */
#include "syntax/call_text.h"

#include <algorithm>

#include "os/code_page.h"
#include "variables/value_texts.h"

namespace tq {
namespace {

constexpr size_t kNowhere = std::string_view::npos;
// Must not be a character that a search here or in the call grammar looks for, such as a quote,
// comma, brace, parenthesis or "@".
constexpr char kBlot = '_';
constexpr std::string_view kDoubledQuote = "''";

std::string_view GetKeyword(CallKind kind) {
  if (kind == CallKind::Prompt) return "@prompt";
  return kind == CallKind::Variable ? "@variable" : "@script";
}

// From the "@" to the "(".
std::optional<Span> FindOpener(std::string_view outline, CallKind kind, size_t from) {
  const std::string_view keyword = GetKeyword(kind);
  for (size_t at = outline.find('@', from); at != kNowhere; at = outline.find('@', at + 1)) {
    if (os::CollateNoCase(outline.substr(at, keyword.size()), keyword) != 0) continue;
    // Blanks may come before the parenthesis, but "@prompts(" is passed over because an "s"
    // follows the keyword.
    const size_t next = outline.find_first_not_of(kBlanks, at + keyword.size());
    if (next != kNowhere && outline[next] == '(') return Span{at, next + 1};
  }
  return std::nullopt;
}

}  // namespace

std::optional<Span> FindQuoted(std::string_view outline, size_t from) {
  const size_t open = outline.find(kQuote, from);
  const size_t close = open == kNowhere ? kNowhere : outline.find(kQuote, open + 1);
  if (close == kNowhere) return std::nullopt;
  return Span{open, close + 1};
}

size_t FindUnquoted(std::string_view outline, char wanted, size_t from) {
  for (size_t at = from; at < outline.size(); ++at) {
    if (outline[at] == wanted) return at;
    if (outline[at] != kQuote) continue;
    // Stops on the closing quote, which the loop then steps over. A quote that is never closed is
    // skipped like any other character.
    if (const std::optional<Span> quoted = FindQuoted(outline, at)) at = quoted->end - 1;
  }
  return kNowhere;
}

CallText::CallText(const TQString& source) : source_(source), outline_(source.View()) {
  // 'it''s' becomes 'it__s', which FindQuoted sees as one string.
  for (size_t at = outline_.find(kDoubledQuote); at != kNowhere; at = outline_.find(kDoubledQuote, at)) {
    outline_.replace(at, kDoubledQuote.size(), kDoubledQuote.size(), kBlot);
  }
}

bool CallText::ForEach(CallKind kind, const std::function<bool(const Call&)>& visit) const {
  size_t from = 0;
  // The outline is searched afresh each time and Replace keeps its length, so a visitor may
  // replace the call it is given without upsetting from.
  while (const std::optional<Span> opener = FindOpener(outline_, kind, from)) {
    const std::optional<Span> name = FindQuoted(outline_, opener->end);
    if (!name) return false;
    // A variable call ends at the first ")" after its name, quoted or not. In the other kinds a
    // quoted ")" is passed over, as in @script('n','A','f(x)').
    const size_t close =
        kind == CallKind::Variable ? outline_.find(')', name->end) : FindUnquoted(outline_, ')', name->end);
    if (close == kNowhere) return false;
    from = close + 1;
    if (!visit({kind, {opener->begin, from}, *name})) return false;
  }
  return true;
}

bool CallText::ForEach(const std::function<bool(const Call&)>& visit) const {
  return std::ranges::all_of(kCallKinds, [&](CallKind kind) { return ForEach(kind, visit); });
}

TQString CallText::Unquote(Span quoted) const { return Undouble(GetSource({quoted.begin + 1, quoted.end - 1})); }

void CallText::Replace(Span call, const TQString& text, bool is_number) {
  outline_.replace(call.begin, call.GetLength(), call.GetLength(), kBlot);
  // A call takes with it those of an earlier pass that lie inside it.
  replacements_.erase(replacements_.lower_bound(call.begin), replacements_.lower_bound(call.end));
  // The erasure above includes a replacement that begins at this very position; otherwise emplace
  // would keep the old text. It also leaves no overlaps for Assemble.
  replacements_.emplace(call.begin, Replacement{call.end, text, is_number});
}

void CallText::ReplaceEvery(Span call, const TQString& text) {
  // Copied before the first Replace blots the call out of the outline.
  const std::string outline = outline_.substr(call.begin, call.GetLength());
  for (size_t at = call.begin; at != kNowhere; at = outline_.find(outline, at + 1)) {
    const Span candidate{at, at + outline.size()};
    // Equal outlines are not enough, since a'' and a__ look the same there.
    if (GetSource(candidate) == GetSource(call)) Replace(candidate, text);
  }
}

CallText::Assembly CallText::Assemble() const {
  Assembly assembly;
  std::string& result = assembly.text;
  size_t copied = 0;
  for (const auto& [begin, replacement] : replacements_) {
    result += GetSource({copied, begin});
    // With -3 for the call in "5-@variable('x')" this gives "5- -3". The span noted next starts
    // after the added blank.
    if (replacement.is_number && result.ends_with('-') && replacement.text.View().starts_with('-')) result += ' ';
    assembly.replacements.push_back({result.size(), result.size() + replacement.text.GetLength()});
    result += replacement.text.View();
    copied = replacement.end;
  }
  result += source_.View().substr(copied);
  return assembly;
}

}  // namespace tq
