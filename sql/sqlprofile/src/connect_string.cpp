#include "sqlprofile/connect_string.h"

#include <algorithm>
#include <string>

#include "connect_items.h"
#include "text.h"

using tq::ConnectItem;

namespace {

size_t OffsetIn(std::string_view text, std::string_view part) { return static_cast<size_t>(part.data() - text.data()); }

// Writes the open value anew, so that a backslash at its end cannot take the separator for itself.
void CloseLastItem(std::string& text, std::string_view separator) {
  const std::vector<ConnectItem> items = tq::ScanItems(text, separator);
  if (items.empty() || items.back().closed) return;
  const std::string_view value = items.back().value;
  if (value.ends_with('\\')) {
    text.replace(OffsetIn(text, value), value.size(), tq::EscapeValue(tq::UnescapeValue(value, separator), separator));
  }
  text += separator;
}

// The length of a value in ODBC's braces, within which "}}" is a brace and a separator is an ordinary character. 0 for
// a value that does not start with one; and all of the text when the brace is never closed.
size_t BracedLength(std::string_view text) {
  if (!tq::TrimmedLeft(text).starts_with('{')) return 0;
  size_t brace = text.find('}');
  while (brace != std::string_view::npos && text.substr(brace).starts_with("}}")) brace = text.find('}', brace + 2);
  return std::min(brace, text.size());
}

}  // namespace

TQSuccess TQConnectString::SetLong(const TQString& key, int32_t value) {
  return SetValue(key, TQString(std::to_string(value)));
}

TQSuccess TQConnectString::SetULong(const TQString& key, uint32_t value) {
  return SetValue(key, TQString(std::to_string(value)));
}

TQSuccess TQConnectString::SetValue(const TQString& key, const TQString& value) {
  const std::string_view separator = separator_.View();
  const std::string escaped = tq::EscapeValue(value.View(), separator);
  std::string text(text_.View());
  CloseLastItem(text, separator);

  const std::vector<ConnectItem> items = tq::ScanItems(text, separator);
  const ConnectItem* item = tq::FindItem(items, key.View());
  if (item) {
    text.replace(OffsetIn(text, item->value), item->value.size(), escaped);
  } else {
    text.append(key.View()).append("=").append(escaped).append(separator);
  }
  if (text.size() > TQString::kMaxLength) return TQSuccess::Failure(kTooLong);
  text_ = text;
  return TQSuccess::If(item != nullptr);
}

TQSuccess TQConnectString::GetULong(const TQString& key, uint32_t& value) const {
  TQString text;
  return GetValue(key, text).IsSuccess() ? text.GetNumber(value) : TQSuccess::Failure();
}

TQSuccess TQConnectString::GetValue(const TQString& key, TQString& value) const {
  const std::vector<ConnectItem> items = tq::ScanItems(text_.View(), separator_.View());
  const ConnectItem* item = tq::FindItem(items, key.View());
  const bool found = item && item->closed;
  value = found ? tq::UnescapeValue(item->value, separator_.View()) : "";
  return TQSuccess::If(found);
}

TQSuccess TQConnectString::SetSeparator(const TQString& separator) {
  separator_ = separator;
  return TQSuccess::Ok();
}

std::vector<TQConnectString::Item> TQConnectString::GetItems() const {
  std::vector<Item> items;
  for (const ConnectItem& item : tq::ScanItems(text_.View(), separator_.View())) {
    if (item.has_value)
      items.push_back({TQString(item.key), TQString(tq::UnescapeValue(item.value, separator_.View()))});
  }
  return items;
}

bool TQSqlProfile_IsPasswordKey(const TQString& key) {
  TQString capitals = key;
  capitals.MakeUpper();
  return capitals == "PWD" || capitals.View().ends_with("PASSWORD");
}

TQSuccess TQSqlProfile_MaskPassword(const TQString& text, TQString& masked) {
  const std::string_view source = text.View();
  std::string result;
  size_t done = 0;        // what lies before has been copied or masked
  size_t braces_end = 0;  // what starts before belongs to the password that was masked last
  for (const ConnectItem& item : tq::ScanItems(source)) {
    const size_t start = OffsetIn(source, item.value);
    const bool within_braces = done < braces_end;
    if (!within_braces) {
      if (!item.has_value || !TQSqlProfile_IsPasswordKey(TQString(item.key))) continue;
      result.append(source.substr(done, start - done)).append("***");
      braces_end = start + BracedLength(source.substr(start));
    }
    done = start + item.value.size();
  }
  const bool found = !result.empty();
  masked = result.append(source.substr(done));
  return TQSuccess::If(found);
}
