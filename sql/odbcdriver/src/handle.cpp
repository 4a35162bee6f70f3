/*
 * Allocates ODBC handles and sorts the results of calls on them into true, false for no data, or a
 * thrown Error. CheckUnusual reads the records at once, because the next call on the handle
 * discards them.
 */
#include "handle.h"

#include "os/code_page.h"

namespace tq::odbc {

Handle::Handle(SQLSMALLINT type, const Handle* parent, Diagnostics& warnings) : type_(type), warnings_(warnings) {
  const SQLRETURN result = SQLAllocHandle(type, parent ? parent->handle_ : SQL_NULL_HANDLE, &handle_);
  // ODBC leaves the diagnostics of a failed allocation on the parent, so its Check throws them.
  // Without a parent, kNoMemory has to do.
  if (parent && !SQL_SUCCEEDED(result)) parent->Check(result);
  Require(SQL_SUCCEEDED(result), kNoMemory);
}

Diagnostics Handle::ReadDiagnostics() const {
  // A block of rows can leave a warning for each of its values.
  constexpr SQLSMALLINT kMostRecords = 20;

  Diagnostics diagnostics;
  for (SQLSMALLINT record = 1; record <= kMostRecords; ++record) {
    SQLCHAR state[SQL_SQLSTATE_SIZE + 1] = {};
    SQLINTEGER number = 0;
    SQLRETURN result = SQL_NO_DATA;
    const std::string text = ReadUtf8([&](SQLCHAR* buffer, SQLSMALLINT size, SQLSMALLINT* length) {
      result = SQLGetDiagRec(type_, handle_, record, state, &number, buffer, size, length);
    });
    if (!SQL_SUCCEEDED(result)) break;
    // A message with a "?" in it is better than none.
    diagnostics.push_back({reinterpret_cast<const char*>(state), TQString(os::FromUtf8(text).text), number});
  }
  return diagnostics;
}

bool Handle::CheckUnusual(SQLRETURN result) const {
  if (result == SQL_NO_DATA) return false;
  Diagnostics diagnostics = ReadDiagnostics();
  if (result == SQL_SUCCESS_WITH_INFO) {
    warnings_.insert(warnings_.end(), diagnostics.begin(), diagnostics.end());
    return true;
  }
  // A failure may leave no record, as SQL_INVALID_HANDLE does, and an Error without diagnostics
  // would tell the caller nothing.
  Require(!diagnostics.empty(), kUnexplained);
  throw Error{std::move(diagnostics)};
}

}  // namespace tq::odbc
