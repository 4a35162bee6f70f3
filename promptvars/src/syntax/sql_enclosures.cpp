#include "syntax/sql_enclosures.h"

#include <algorithm>
#include <optional>

#include "os/code_page.h"
#include "variables/value_texts.h"

namespace tq {
namespace {

constexpr char kDollar = '$';
constexpr std::string_view kCommentOpener = "/*";
constexpr std::string_view kCommentCloser = "*/";

// SQLite ends a comment at the first closer; PostgreSQL counts the openers inside it.
enum class Comments { End, Nest };

struct Delimiters {
  std::string_view opener;
  std::string_view closer;
};

// The database is not known here, so these are everybody's. A doubled closer reads as two enclosures side by side.
constexpr Delimiters kDelimiters[] = {{"'", "'"}, {"\"", "\""}, {"`", "`"}, {"/*", "*/"}};

bool IsTagCharacter(char c) { return c == '_' || (c >= '0' && c <= '9') || os::ToUpper(c) != os::ToLower(c); }
bool IsNameCharacter(char c) { return c == kDollar || IsTagCharacter(c); }

// The closers below are empty, at the end of the text, when they are missing.
Span MakeCloser(std::string_view text, size_t at, size_t length) {
  return at < text.size() ? Span{at, at + length} : Span{text.size(), text.size()};
}

// Of E'it\'s'.
Span FindEscapeStringCloser(std::string_view text, size_t at) {
  for (; at < text.size(); ++at) {
    if (text[at] == '\\' || text.substr(at).starts_with("''")) {
      ++at;
    } else if (text[at] == kQuote) {
      break;
    }
  }
  return MakeCloser(text, at, 1);
}

// The $$ or $tag$ that the text starts with, if any.
std::string_view ReadDollarTag(std::string_view text) {
  if (!text.starts_with(kDollar)) return {};
  const auto* end = std::find_if_not(text.begin() + 1, text.end(), IsTagCharacter);
  return end != text.end() && *end == kDollar ? std::string_view(text.begin(), end + 1) : std::string_view();
}

Span FindCloser(std::string_view text, size_t at, Delimiters delimiters) {
  return MakeCloser(text, text.find(delimiters.closer, at + delimiters.opener.size()), delimiters.closer.size());
}

bool StartsWord(std::string_view text, size_t at) { return at == 0 || !IsNameCharacter(text[at - 1]); }

// Of /* a /* b */ c */.
Span FindNestedCommentCloser(std::string_view text, size_t at) {
  size_t depth = 0;
  while (at < text.size()) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with(kCommentOpener)) {
      ++depth;
      at += kCommentOpener.size();
    } else if (rest.starts_with(kCommentCloser)) {
      if (--depth == 0) return {at, at + kCommentCloser.size()};
      at += kCommentCloser.size();
    } else {
      ++at;
    }
  }
  return MakeCloser(text, at, 0);
}

// Nothing unless quotes or a comment open at that position.
std::optional<Span> FindPlainCloser(std::string_view text, size_t at, Comments comments) {
  const std::string_view rest = text.substr(at);
  if (comments == Comments::Nest && rest.starts_with(kCommentOpener)) return FindNestedCommentCloser(text, at);
  for (const Delimiters& delimiters : kDelimiters) {
    if (rest.starts_with(delimiters.opener)) return FindCloser(text, at, delimiters);
  }
  if (rest.starts_with("--")) return MakeCloser(text, text.find_first_of("\r\n", at), 1);
  const bool has_escapes = StartsWord(text, at) && (rest.starts_with("E'") || rest.starts_with("e'"));
  return has_escapes ? std::optional(FindEscapeStringCloser(text, at + 2)) : std::nullopt;
}

// Likewise for what may hold SQL of its own: brackets are a name or an array, and dollars a text or a function's body.
std::optional<Span> FindBlockCloser(std::string_view text, size_t at) {
  if (text[at] == '[') return FindCloser(text, at, {"[", "]"});
  const std::string_view tag = StartsWord(text, at) ? ReadDollarTag(text.substr(at)) : std::string_view();
  return tag.empty() ? std::nullopt : std::optional(FindCloser(text, at, {tag, tag}));
}

bool IsClosedByValue(size_t opener, Span closer, std::span<const Span> values) {
  const auto value = std::ranges::upper_bound(values, closer.begin, {}, &Span::end);
  return value != values.end() && value->begin > opener && value->begin < closer.end;
}

// Where comments nest, a value inside one that opens or closes another moves the comment's end, and with it the SQL
// that counts.
bool MovesNestedCommentEnd(std::string_view text, size_t opener, Span closer, std::span<const Span> values) {
  const auto first = std::ranges::upper_bound(values, opener, {}, &Span::begin);
  const auto end = std::ranges::lower_bound(first, values.end(), closer.end, {}, &Span::begin);
  return std::any_of(first, end, [&](Span value) {
    const std::string_view inside = text.substr(value.begin, value.GetLength());
    return inside.find(kCommentOpener) != std::string_view::npos ||
           inside.find(kCommentCloser) != std::string_view::npos;
  });
}

enum class Blocks { Enclose, AreIgnored };

bool BreaksOutFrom(std::string_view text, size_t at, std::span<const Span> values, Blocks blocks, Comments comments) {
  while (at < text.size()) {
    const std::optional<Span> block = blocks == Blocks::Enclose ? FindBlockCloser(text, at) : std::nullopt;
    if (block && BreaksOutFrom(text.substr(0, block->begin), at + 1, values, Blocks::AreIgnored, comments)) return true;
    const std::optional<Span> closer = block ? block : FindPlainCloser(text, at, comments);
    if (closer && IsClosedByValue(at, *closer, values)) return true;
    const bool is_nesting = !block && comments == Comments::Nest && text.substr(at).starts_with(kCommentOpener);
    if (is_nesting && MovesNestedCommentEnd(text, at, *closer, values)) return true;
    at = closer ? closer->end : at + 1;
  }
  return false;
}

}  // namespace

// A value must be harmless whichever way the database reads a comment inside a comment.
bool BreaksOut(std::string_view statement, std::span<const Span> values) {
  return BreaksOutFrom(statement, 0, values, Blocks::Enclose, Comments::End) ||
         BreaksOutFrom(statement, 0, values, Blocks::Enclose, Comments::Nest);
}

}  // namespace tq
