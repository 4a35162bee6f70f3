#include "sqlprofile/connect_string.h"

#include <string>

#include "connect_items.h"
#include "os/secret_memory.h"

using tq::ConnectItem;

namespace {

size_t OffsetIn(std::string_view text, std::string_view part) { return static_cast<size_t>(part.data() - text.data()); }

// A backslash that ends the open item, be it in a value or in a key without one, stands for itself. It is doubled, so
// that it cannot take the separator for itself.
void CloseLastItem(std::string& text, std::string_view separator) {
  const std::vector<ConnectItem> items = tq::ScanItems(text, separator);
  if (items.empty() || items.back().closed) return;
  const size_t last_other = text.find_last_not_of('\\');
  const size_t backslashes = text.size() - (last_other == std::string::npos ? 0 : last_other + 1);
  if (backslashes % 2 != 0) text += '\\';
  text += separator;
}

// Of a secret text, such as a password, the work leaves no copy behind.
class WipedAtEnd {
 public:
  WipedAtEnd(std::string& text, bool is_secret) : text_(text), is_secret_(is_secret) {}
  WipedAtEnd(const WipedAtEnd&) = delete;
  WipedAtEnd& operator=(const WipedAtEnd&) = delete;
  ~WipedAtEnd() {
    if (is_secret_) tq::os::WipeBytes(text_.data(), text_.size());
  }

 private:
  std::string& text_;
  bool is_secret_;
};

TQString PlainValue(const ConnectItem& item, std::string_view separator, bool is_secret) {
  TQString value;
  if (item.braced) {
    value = item.value.substr(1, item.value.size() - 2);
    if (is_secret) value.MarkSecret();
    value.Replace("}}", "}");
  } else {
    std::string unescaped = tq::UnescapeValue(item.value, separator);
    const WipedAtEnd wiped(unescaped, is_secret);
    value = unescaped;
  }
  if (is_secret) value.MarkSecret();
  return value;
}

bool MaskPasswords(std::string& text, tq::Braces braces) {
  std::string masked;
  size_t done = 0;
  for (const ConnectItem& item : tq::ScanItems(text, tq::kItemSeparator, braces)) {
    if (!item.has_value || !TQSqlProfile_IsPasswordKey(TQString(item.key))) continue;
    const size_t start = OffsetIn(text, item.value);
    masked.append(text, done, start - done).append("***");
    done = start + item.value.size();
  }
  text.replace(0, done, masked);
  return done != 0;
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
  const bool is_secret = value.IsSecret() || text_.IsSecret();
  std::string escaped = tq::EscapeValue(value.View(), separator);
  const WipedAtEnd wiped_value(escaped, is_secret);
  // Room for all, so that no copy is left in a block that the text outgrew.
  std::string text;
  text.reserve(text_.GetLength() + key.GetLength() + escaped.size() + 2 * separator.size() + 2);
  text = text_.View();
  const WipedAtEnd wiped_text(text, is_secret);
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
  if (is_secret) text_.MarkSecret();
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
  for (const ConnectItem& item : tq::ScanItems(text_.View(), separator_.View(), tq::Braces::Honour)) {
    if (item.has_value) items.push_back({TQString(item.key), PlainValue(item, separator_.View(), text_.IsSecret())});
  }
  return items;
}

bool TQSqlProfile_IsPasswordKey(const TQString& key) {
  TQString capitals = key;
  capitals.MakeUpper();
  return capitals == "PWD" || capitals.View().ends_with("PASSWORD");
}

// Not every driver knows braces, so what is a password by either reading is masked.
TQSuccess TQSqlProfile_MaskPassword(const TQString& text, TQString& masked) {
  std::string result(text.View());
  bool found = false;
  for (const tq::Braces braces : {tq::Braces::Honour, tq::Braces::Ignore}) found |= MaskPasswords(result, braces);
  masked = result;
  return TQSuccess::If(found);
}
