// A pattern, a second text to look for or to put in, and then the text to search.

#include "corekit/charset_table.h"
#include "corekit/regexp.h"
#include "corekit/string_pattern.h"
#include "harness/harness.h"

namespace tq::fuzz {

void Run(std::string_view input) {
  const TQString pattern = TakeLine(input);
  const TQString other = TakeLine(input);
  TQString text(input);

  const TQRegExp expression(pattern);
  if (const std::optional<std::string_view> match = expression.Match(input)) {
    Require(match->data() >= input.data() && match->data() + match->size() <= input.data() + input.size(),
            "a match lies within the text");
  }
  text.FindAfter(text.FindMatch(expression), expression);
  text.FindBetween(expression, TQRegExp(other));
  text.FindMatch(other, TQStringPattern(pattern));
  text.FindMatch(other, TQStringPattern(TQGetUpperCaseTable(), pattern));

  TQString word;
  int32_t number = 0;
  text.Sscanf(pattern, &word, &number);

  TQCapitalizeWords(pattern, word = text);
  text.Replace(pattern, other.FindMatch(other));
}

}  // namespace tq::fuzz
