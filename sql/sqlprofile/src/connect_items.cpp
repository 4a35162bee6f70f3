#include "connect_items.h"

#include <algorithm>

#include "text.h"

namespace tq {
namespace {

constexpr char kEscape = '\\';

bool StartsWithSeparator(std::string_view text, std::string_view separator) {
  return !separator.empty() && text.starts_with(separator);
}

// The length of what the text starts with, if that needs escaping; else 0.
size_t SpecialLength(std::string_view text, std::string_view separator) {
  return text.starts_with(kEscape) ? 1 : text.starts_with(separator) ? separator.size() : 0;
}

// The length of what is escaped at the start of the text. Before anything else, a backslash stands for itself.
size_t EscapedLength(std::string_view text, std::string_view separator) {
  return text.starts_with(kEscape) ? SpecialLength(text.substr(1), separator) : 0;
}

size_t ItemLength(std::string_view text, std::string_view separator) {
  size_t length = 0;
  while (length < text.size() && !StartsWithSeparator(text.substr(length), separator)) {
    length += 1 + EscapedLength(text.substr(length), separator);
  }
  return length;
}

}  // namespace

std::vector<ConnectItem> ScanItems(std::string_view text, std::string_view separator) {
  std::vector<ConnectItem> items;
  while (StartsWithSeparator(text, separator) || !Trimmed(text).empty()) {
    const size_t length = ItemLength(text, separator);
    const auto [key, value] = SplitAt(text.substr(0, length), '=');
    items.push_back({Trimmed(key), value.value_or(text.substr(length, 0)), value.has_value(), length < text.size()});
    text.remove_prefix(std::min(length + separator.size(), text.size()));
  }
  return items;
}

const ConnectItem* FindItem(const std::vector<ConnectItem>& items, std::string_view key) {
  const auto found =
      std::ranges::find_if(items, [&](const ConnectItem& item) { return item.has_value && item.key == Trimmed(key); });
  return found == items.end() ? nullptr : &*found;
}

std::string EscapeValue(std::string_view value, std::string_view separator) {
  std::string escaped;
  for (size_t length = 0; !value.empty(); value.remove_prefix(length)) {
    const size_t special = SpecialLength(value, separator);
    if (special != 0) escaped += kEscape;
    length = std::max<size_t>(special, 1);
    escaped += value.substr(0, length);
  }
  return escaped;
}

std::string UnescapeValue(std::string_view value, std::string_view separator) {
  std::string plain;
  for (; !value.empty(); value.remove_prefix(1)) {
    if (EscapedLength(value, separator) != 0) value.remove_prefix(1);
    plain += value.front();
  }
  return plain;
}

}  // namespace tq
