#pragma once

#include <string>
#include <vector>

#include "dialect.h"
#include "sqlprofile/connect_string.h"

namespace tq::odbc {

inline constexpr const char* kDriverKey = "DRIVER";
inline constexpr const char* kSourceKey = "DSN";
inline constexpr const char* kDatabaseKey = "DATABASE";
inline constexpr const char* kServerKey = "SERVER";
inline constexpr const char* kPortKey = "PORT";
inline constexpr const char* kUserKey = "USER";
inline constexpr const char* kPasswordKey = "PASSWORD";

// The items of a login text. Keys ignore case, the first item with a key counts, and ODBC's UID and PWD are USER and
// PASSWORD.
class Login {
 public:
  explicit Login(const TQString& text) { AddMissing(text); }

  // Takes those items of a text whose keys are new.
  void AddMissing(const TQString& text);

  // An empty item and a missing one are the same.
  TQString Get(const char* key) const;
  void Set(const char* key, const TQString& value);

  // That of the driver that is named. Without a driver or a data source, a server means PostgreSQL, and none SQLite.
  const Dialect& GetDialect() const;

  TQString GetText() const;
  // In UTF-8, with the dialect's driver and defaults. Throws when ODBC cannot express it.
  std::string GetOdbcText() const;

  void HidePasswords(TQString& message) const;

 private:
  using Item = TQConnectString::Item;

  const Item* Find(const char* key) const;
  bool NamesSource() const;

  std::vector<Item> items_;
};

}  // namespace tq::odbc
