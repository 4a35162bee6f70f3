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

// The length of the value in braces that the text starts with; 0 unless they close where an item can end.
size_t BracedLength(std::string_view text, std::string_view separator) {
  if (!text.starts_with('{')) return 0;
  size_t brace = text.find('}');
  while (brace != text.npos && text.substr(brace).starts_with("}}")) brace = text.find('}', brace + 2);
  if (brace == text.npos) return 0;
  const std::string_view rest = text.substr(brace + 1);
  return rest.empty() || StartsWithSeparator(rest, separator) ? brace + 1 : 0;
}

}  // namespace

std::vector<ConnectItem> ScanItems(std::string_view text, std::string_view separator, Braces braces) {
  std::vector<ConnectItem> items;
  while (StartsWithSeparator(text, separator) || !Trimmed(text).empty()) {
    size_t end = ItemLength(text, separator);
    const auto [key, value] = SplitAt(text.substr(0, end), '=');
    const size_t start = value ? key.size() + 1 : end;
    const size_t braced = braces == Braces::Honour ? BracedLength(text.substr(start), separator) : 0;
    if (braced != 0) end = start + braced;
    items.push_back({Trimmed(key), text.substr(start, end - start), value.has_value(), end < text.size(), braced != 0});
    text.remove_prefix(std::min(end + separator.size(), text.size()));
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
