// From a pattern's text to a format, and back.

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "format/codes.h"
#include "format/item_cursor.h"
#include "format/letters.h"
#include "utilkit/number_formatter.h"

namespace tq {
namespace {

constexpr char kEscape = '\\';
// Stands in a searched text for a character that no code may match.
constexpr char kMasked = '\0';

using CodeOrder = std::array<FormatCode, kFormatCodeCount>;

// Longest first, so that "mmmm" is not taken for "mm" twice.
CodeOrder OrderCodes(const CodePatterns& patterns) {
  CodeOrder order;
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<FormatCode>(i);
  std::ranges::stable_sort(order, std::greater(), [&](FormatCode code) { return patterns[code].size(); });
  return order;
}

// Cuts the items out of a pattern, one code after the other, until only its literal text is left.
class PatternCompiler {
 public:
  PatternCompiler(const CodePatterns& patterns, std::string_view pattern) {
    Unescape(pattern);
    const CodeOrder order = OrderCodes(patterns);
    for (auto place = order.begin(); place != order.end() && !text_.empty();) {
      const FormatCode last = ExtractAll(*place, FoldCase(patterns[*place]));
      place = last == *place ? place + 1 : std::ranges::find(order, last);
    }
  }

  const std::string& GetLiteralText() const { return text_; }

  TQListLPTQFirst* CreateItems() const {
    auto* list = new TQListLPTQFirst;
    for (const Item& item : items_) {
      list->AddTail(
          new TQTimeFmt(item.code, static_cast<int16_t>(std::min<size_t>(item.position, INT16_MAX)), item.style));
    }
    return list;
  }

 private:
  struct Item {
    FormatCode code;
    size_t position;
    LetterCase style;
  };

  void Unescape(std::string_view pattern) {
    for (size_t i = 0; i < pattern.size(); ++i) {
      const bool is_escaped = pattern[i] == kEscape;
      if (is_escaped && ++i == pattern.size()) break;
      text_ += pattern[i];
      searched_ += is_escaped ? kMasked : pattern[i];
    }
    searched_ = FoldCase(searched_);
  }

  // Gives the code to go on with. An hour in small letters is a 12-hour one, and from then on so is every hour of that
  // width, whatever its case.
  FormatCode ExtractAll(FormatCode code, const std::string& spelling) {
    const size_t length = spelling.size();
    if (length == 0) return code;
    // Closing a gap can join two halves into a new occurrence, so the search steps back.
    for (size_t at = searched_.find(spelling); at != searched_.npos;
         at = searched_.find(spelling, at - std::min(at, length - 1))) {
      const LetterCase style = DetectCase(std::string_view(text_).substr(at, length));
      const bool has_hour_width = code == FormatCode::Hour24 ? length == 1 : length > 1;
      const FormatCode found = style == LetterCase::Lower && has_hour_width ? To12Hours(code) : code;
      Extract({found, at, style}, length);
      if (found != code) return found;
    }
    return code;
  }

  void Extract(const Item& item, size_t length) {
    text_.erase(item.position, length);
    searched_.erase(item.position, length);
    const auto inserted = items_.insert(std::ranges::upper_bound(items_, item.position, {}, &Item::position), item);
    for (auto later = inserted + 1; later != items_.end(); ++later) {
      later->position -= std::min(length, later->position - item.position);
    }
  }

  std::string text_;
  std::string searched_;  // text_ with its case folded and its escaped characters masked
  std::vector<Item> items_;
};

// The literal text with every character masked that the compiler would not leave alone.
std::string MaskSpecialCharacters(const CodePatterns& patterns, std::string_view literal) {
  std::string searched = FoldCase(literal);
  for (int32_t code = 0; code < kFormatCodeCount; ++code) {
    const std::string spelling = FoldCase(patterns[static_cast<FormatCode>(code)]);
    if (spelling.empty()) continue;
    for (size_t at = searched.find(spelling); at != searched.npos; at = searched.find(spelling, at + spelling.size())) {
      searched.replace(at, spelling.size(), spelling.size(), kMasked);
    }
  }
  std::ranges::replace(searched, kEscape, kMasked);
  return searched;
}

std::string SpellFormat(const CodePatterns& patterns, const TQFormat& format) {
  const std::string mask = MaskSpecialCharacters(patterns, format.GetLiteralText().View());
  std::string pattern;
  auto append_literal = [&pattern, masked = mask.begin()](std::string_view text) mutable {
    for (const char c : text) {
      if (*masked++ == kMasked) pattern += kEscape;
      pattern += c;
    }
  };

  ItemCursor cursor(format);
  while (const TQTimeFmt* item = cursor.Next()) {
    append_literal(cursor.GetTextBefore());
    // An hour's case tells which clock it is on.
    const LetterCase style = IsHour(item->GetCode()) ? LetterCase::AsWritten : item->GetStyle();
    pattern += ApplyCase(patterns[item->GetCode()], style).View();
  }
  append_literal(cursor.GetRest());
  return pattern;
}

void ResolveMinutes(TQFormat& format) {
  bool follows_hour = false;
  for (ItemCursor cursor(format); TQTimeFmt* item = cursor.Next();) {
    const FormatCode code = item->GetCode();
    if (code == FormatCode::DateSeparator || code == FormatCode::TimeSeparator || IsBlank(code)) continue;
    if (follows_hour && code == FormatCode::PaddedMonth) item->SetCode(FormatCode::PaddedMinute);
    if (follows_hour && code == FormatCode::Month) item->SetCode(FormatCode::Minute);
    follows_hour = IsHour(code);
  }
}

void ResolveHours(TQFormat& format) {
  TQTimeFmt* hour = nullptr;
  for (ItemCursor cursor(format); TQTimeFmt* item = cursor.Next();) {
    const FormatCode code = item->GetCode();
    if (code == FormatCode::PaddedHour24 || code == FormatCode::Hour24) hour = item;
    if (code == FormatCode::AmPm && hour) hour->SetCode(To12Hours(hour->GetCode()));
  }
}

}  // namespace
}  // namespace tq

void TQNumberFormatter::CompilePattern(TQString& pattern, TQFormat& format) const {
  if (!settings_) return;
  const tq::PatternCompiler compiler(tq::CodePatterns(*settings_), pattern.View());
  format.SetPatternText(pattern);
  format.ReplaceItems(compiler.CreateItems());
  pattern = compiler.GetLiteralText();
  format.SetLiteralText(pattern);
}

int32_t TQNumberFormatter::NormalizeFormat(TQFormat& format) const {
  tq::ResolveMinutes(format);
  tq::ResolveHours(format);
  const TQListLPTQFirst* items = format.GetItems();
  if (!items || items->IsEmpty()) return 0;
  return static_cast<int32_t>(static_cast<const TQTimeFmt*>(items->GetTail())->GetCode());
}

uint16_t TQNumberFormatter::FormatToPattern(const TQFormat& format, TQString& pattern) const {
  if (!settings_) return 0;
  pattern = tq::SpellFormat(tq::CodePatterns(*settings_), format);
  return pattern.GetLength();
}
