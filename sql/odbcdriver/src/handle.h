#pragma once

#include <sql.h>
#include <sqlext.h>

#include <string>

#include "conversions.h"
#include "errors.h"

namespace tq::odbc {

// Owns an ODBC environment, connection or statement.
class Handle {
 public:
  // Warnings go to the list, which outlives the handle. An environment has no parent.
  Handle(SQLSMALLINT type, const Handle* parent, Diagnostics& warnings);
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { SQLFreeHandle(type_, handle_); }

  SQLHANDLE Get() const { return handle_; }

  // Takes the result of a call on this handle. Throws for a failure; false for SQL_NO_DATA.
  bool Check(SQLRETURN result) const { return result == SQL_SUCCESS || CheckUnusual(result); }
  // Calls an ODBC function with this handle as its first argument, and checks the result.
  bool Call(auto function, auto... arguments) const { return Check(function(handle_, arguments...)); }

  // For a call whose last arguments are a buffer, its size and a length to set.
  TQString ReadText(auto function, auto... arguments) const {
    return ToString(FromDatabase(ReadUtf8([&](SQLCHAR* buffer, SQLSMALLINT size, SQLSMALLINT* length) {
      Call(function, arguments..., buffer, size, length);
    })));
  }

  Diagnostics ReadDiagnostics() const;

 private:
  // Some drivers hand a text out only once, so there is room for the longest from the start.
  static std::string ReadUtf8(auto read) {
    std::string text(kLongestText, '\0');
    SQLSMALLINT length = 0;
    read(reinterpret_cast<SQLCHAR*>(text.data()), kLongestText, &length);
    text.resize(text.find('\0'));
    return text;
  }

  bool CheckUnusual(SQLRETURN result) const;

  static constexpr SQLSMALLINT kLongestText = 16000;

  SQLSMALLINT type_;
  SQLHANDLE handle_ = SQL_NULL_HANDLE;
  Diagnostics& warnings_;
};

// ODBC passes numbers where it declares pointers, and takes no text as const.
inline SQLPOINTER AsPointer(intptr_t value) { return reinterpret_cast<SQLPOINTER>(value); }
inline SQLCHAR* AsChars(const std::string& text) { return reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.c_str())); }

}  // namespace tq::odbc
