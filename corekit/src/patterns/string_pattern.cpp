// Searches that go through a character table or cut the text into fields.

#include "corekit/string_pattern.h"

#include <algorithm>
#include <string>
#include <vector>

#include "corekit/c_string.h"
#include "corekit/charset_table.h"

namespace {

// What lies before, between and behind the matches. An empty match separates nothing.
std::vector<std::string_view> Split(std::string_view text, const TQRegExp& separator) {
  // The fields are views into text, which must outlive them.
  std::vector<std::string_view> fields;
  size_t field_start = 0;
  for (size_t from = 0; from < text.size();) {
    const auto match = separator.Match(text.substr(from));
    if (!match) break;
    const size_t start = match->data() - text.data();
    if (match->empty()) {
      // Steps past the empty match, or the loop would find it again for ever. The current field
      // goes on, as field_start stays.
      from = start + 1;
    } else {
      // With "a,b" and a comma as separator, start is 1: this adds "a", and from and field_start
      // move to 2. The "b" is added after the loop.
      fields.push_back(text.substr(field_start, start - field_start));
      from = field_start = start + match->size();
    }
  }
  // There is thus at least one field, and a text that ends with a separator has an empty one at
  // its end.
  fields.push_back(text.substr(field_start));
  return fields;
}

const char* FindThrough(const TQCharsetTable& table, std::string_view text, std::string_view needle) {
  // Characters are the same when the table gives the same entry for both.
  const auto same = [&table](char a, char b) { return table.GetAt(a) == table.GetAt(b); };
  const auto found = std::search(text.begin(), text.end(), needle.begin(), needle.end(), same);
  // std::search would find an empty needle at the start; here it counts as not found.
  return needle.empty() || found == text.end() ? nullptr : &*found;
}

}  // namespace

// With no separator to fall back on, a missing table counts against both sides.
TQStringPattern::TQStringPattern(const TQCharsetTable* table) : separator_unusable_(!table) { UseTable(table); }
TQStringPattern::TQStringPattern(const TQString& separator) { UseSeparator(separator); }

TQStringPattern::TQStringPattern(const TQCharsetTable* table, const TQString& separator) {
  UseTable(table);
  UseSeparator(separator);
}

const char* TQStringPattern::Search(const TQString& text, const char* from, const TQString& needle) const {
  if (GetState() != State::Usable || !from) return nullptr;
  const std::string_view rest = text.GetMid(from - text.View().data()).View();
  if (!separator_on_) return table_on_ ? FindThrough(*table_, rest, needle.View()) : TQStrStr(rest.data(), needle);

  const std::vector<std::string_view> fields = Split(rest, separator_);
  const auto found = std::ranges::find_if(fields, [&](std::string_view field) {
    // With the separator alone, the whole field has to equal the needle.
    if (!table_on_) return field == needle.View();
    // Cut to the needle's length, the field can match at its beginning and nowhere else, and a
    // shorter one cannot match.
    return FindThrough(*table_, field.substr(0, needle.GetLength()), needle.View()) != nullptr;
  });
  // A single field means that no separator was found, and then even a text equal to the needle
  // gives null.
  return fields.size() > 1 && found != fields.end() ? found->data() : nullptr;
}

void TQStringPattern::UseTable(const TQCharsetTable* table) {
  // Set before SetTable, because ReviewTable judges the table by this flag.
  table_on_ = true;
  SetTable(table);
}

void TQStringPattern::SetTable(const TQCharsetTable* table) {
  table_ = table;
  ReviewTable();
}

void TQStringPattern::UseSeparator(const TQString& separator) {
  separator_on_ = true;
  SetSeparator(separator);
}

void TQStringPattern::SetSeparator(const TQString& separator) {
  // The outcome is not looked at here, since ReviewSeparator reads it from the status.
  separator_.Compile(separator);
  ReviewSeparator();
}

void TQStringPattern::DropTable() {
  table_on_ = false;
  // The separator's mark is worked out anew, while table_unusable_ stays as it was. DropTableOnly
  // does the reverse.
  ReviewSeparator();
}

void TQStringPattern::DropTableOnly() {
  table_on_ = false;
  ReviewTable();
}

void TQStringPattern::DropSeparator() {
  separator_on_ = false;
  ReviewTable();
}

void TQStringPattern::DropSeparatorOnly() {
  separator_on_ = false;
  ReviewSeparator();
}

TQStringPattern::State TQStringPattern::GetState() const {
  if (table_unusable_) return separator_unusable_ ? State::BothUnusable : State::TableUnusable;
  return separator_unusable_ ? State::SeparatorUnusable : State::Usable;
}

// With the table off, an earlier mark survives if the separator is usable; from BothUnusable it is
// cleared. ReviewSeparator mirrors this.
void TQStringPattern::ReviewTable() { table_unusable_ = table_on_ ? !table_ : GetState() == State::TableUnusable; }

void TQStringPattern::ReviewSeparator() {
  separator_unusable_ =
      separator_on_ ? separator_.GetStatus() != TQRegExp::Status::Compiled : GetState() == State::SeparatorUnusable;
}

TQSubString TQString::FindFrom(const TQStringPosition& from, const TQString& text,
                               const TQStringPattern& searcher) const {
  const char* found = searcher.Search(*this, TQSubString(*this, from, GetEnd()).GetStart(), text);
  // The result is as long as the text sought, even where the field that matched is longer.
  return found ? GetMid(found - Text(), text.GetLength()) : TQSubString();
}

void TQCapitalizeWords(const TQString& separator_pattern, TQString& text) {
  const std::vector<std::string_view> words = Split(text.View(), TQRegExp(separator_pattern));
  // Without a separator in it, or with a pattern that does not compile, the text stays as it is,
  // first letter included.
  if (words.size() == 1) return;

  const TQCharsetTable* upper_case = TQGetUpperCaseTable();
  std::string joined;
  for (const std::string_view word : words) {
    if (!word.empty()) {
      joined += upper_case ? static_cast<char>(upper_case->GetAt(word[0])) : MakeCharUpper(word[0]);
      joined += word.substr(1);
    }
    // Whatever separated the words becomes one space: "one,two" split at the comma gives "One
    // Two". An empty field adds its space too, so two adjacent separators leave two.
    joined += ' ';
  }
  // Takes off the space behind the last word. There are at least two fields here, so joined is not
  // empty.
  joined.pop_back();
  text = joined;
}
