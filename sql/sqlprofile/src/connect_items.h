#pragma once

#include <string>
#include <string_view>
#include <vector>

// The syntax of connect strings.
namespace tq {

inline constexpr std::string_view kItemSeparator = ";";

// Parts of the text that was scanned.
struct ConnectItem {
  std::string_view key;
  std::string_view value;  // still escaped
  bool has_value = false;  // whether there is an "="
  bool closed = false;     // by a separator
  bool braced = false;
};

// Within ODBC's braces a separator and a backslash are ordinary characters, and "}}" is a brace.
enum class Braces { Ignore, Honour };

// Blanks behind the last separator are no item.
std::vector<ConnectItem> ScanItems(std::string_view text, std::string_view separator = kItemSeparator,
                                   Braces braces = Braces::Ignore);
// Null when there is none.
const ConnectItem* FindItem(const std::vector<ConnectItem>& items, std::string_view key);

std::string EscapeValue(std::string_view value, std::string_view separator = kItemSeparator);
std::string UnescapeValue(std::string_view value, std::string_view separator = kItemSeparator);

}  // namespace tq
