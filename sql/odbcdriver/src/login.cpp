#include "login.h"

#include <algorithm>

#include "conversions.h"
#include "errors.h"
#include "os/secret_memory.h"

namespace tq::odbc {
namespace {

TQString ToOdbcKey(const TQString& key) {
  return key.CompareNoCase(kUserKey) == 0 ? "UID" : key.CompareNoCase(kPasswordKey) == 0 ? "PWD" : key;
}

bool IsSameKey(const TQString& a, const TQString& b) { return ToOdbcKey(a).CompareNoCase(ToOdbcKey(b)) == 0; }

TQString InBraces(TQString value) {
  value.Replace("}", "}}");
  return '{' + value + '}';
}

// Whatever the value holds, it stays one value.
TQString ToOdbcValue(const TQConnectString::Item& item, const Dialect& dialect) {
  const bool has_separator = item.value.Find(';') != TQString::kNotFound;
  if (!dialect.takes_braces) {
    if (has_separator) Fail(kSeparatorInValue, item.key.View());
    return item.value;
  }
  // Outside braces, PostgreSQL's driver would take a "%" or a "+" in a password for an escape.
  const bool needs_braces = has_separator || item.value.View().starts_with('{') || IsSameKey(item.key, kPasswordKey);
  return needs_braces ? InBraces(item.value) : item.value;
}

}  // namespace

void Login::AddMissing(const TQString& text) {
  for (const Item& item : TQConnectString(text).GetItems()) {
    if (!item.value.IsEmpty() && !Find(item.key)) items_.push_back(item);
  }
}

TQString Login::Get(const char* key) const {
  const Item* item = Find(key);
  return item ? item->value : TQString();
}

void Login::Set(const char* key, const TQString& value) {
  if (value == Get(key)) return;
  std::erase_if(items_, [key](const Item& item) { return IsSameKey(item.key, key); });
  if (!value.IsEmpty()) items_.push_back({key, value});
}

const Dialect& Login::GetDialect() const {
  if (Find(kDriverKey) || NamesSource()) return FindDialect(Get(kDriverKey).View());
  return Find(kServerKey) ? kPostgres : kSqlite;
}

TQString Login::GetText() const {
  TQString text;
  for (const Item& item : items_) {
    if (item.value.View().starts_with('{')) {
      text += item.key + '=' + InBraces(item.value) + ';';
    } else {
      TQConnectString escaped;
      escaped.SetValue(item.key, item.value);
      text += escaped.GetText();
    }
  }
  return text;
}

std::string Login::GetOdbcText() const {
  const Dialect& dialect = GetDialect();
  // SQLite would take a missing name for a database that vanishes with the connection.
  Require(dialect.has_server || !Get(kDatabaseKey).IsEmpty(), kNoDatabaseNamed);

  Login complete = *this;
  if (!Find(kDriverKey) && !NamesSource()) complete.Set(kDriverKey, dialect.odbc_driver);
  complete.AddMissing(dialect.default_items);
  // Each character takes up to three bytes in UTF-8, the braces and the separators a few more: with room for all at
  // once, no block that the text outgrew keeps a password.
  constexpr size_t kMostBytesOfACharacter = 3, kMostBytesAround = 8;
  size_t room = 0;
  for (const Item& item : complete.items_) {
    room += (item.key.GetLength() + 2 * item.value.GetLength()) * kMostBytesOfACharacter + kMostBytesAround;
  }
  std::string text;
  text.reserve(room);
  for (const Item& item : complete.items_) {
    Require(item.key.Find(';') == TQString::kNotFound, kBadArgument);
    std::string value = ToDatabase(ToOdbcValue(item, dialect));
    text.append(ToDatabase(ToOdbcKey(item.key))).append("=").append(value).append(";");
    os::WipeBytes(value.data(), value.size());
  }
  return text;
}

void Login::HidePasswords(TQString& message) const {
  for (const Item& item : items_) {
    if (TQSqlProfile_IsPasswordKey(item.key)) message.Replace(item.value, "***");
  }
}

const Login::Item* Login::Find(const char* key) const {
  const auto found = std::ranges::find_if(items_, [key](const Item& item) { return IsSameKey(item.key, key); });
  return found == items_.end() ? nullptr : &*found;
}

bool Login::NamesSource() const { return Find(kSourceKey) || Find("FILEDSN"); }

}  // namespace tq::odbc
