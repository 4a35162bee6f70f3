#pragma once

#include <locale.h>

#include <exception>
#include <type_traits>

#include "connection.h"
#include "cursor.h"
#include "sqlhub/driver.h"

struct TQSqlDriverLayer {
  TQString name;
};

struct TQSqlDriverConnection : tq::odbc::Connection {
  using Connection::Connection;
};

struct TQSqlDriverCursor : tq::odbc::Cursor {
  using Cursor::Cursor;
};

namespace tq::odbc {

// ODBC drivers write and read numbers in the C library's locale, which a host may have changed.
class PlainLocale {
 public:
  PlainLocale() : previous_(uselocale(GetPlain())) {}
  PlainLocale(const PlainLocale&) = delete;
  PlainLocale& operator=(const PlainLocale&) = delete;
  ~PlainLocale() { uselocale(previous_); }

 private:
  static locale_t GetPlain() {
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
    return plain;
  }

  locale_t previous_;
};

// Runs one operation of a connection or a cursor. What it throws becomes a failure and the target's diagnostics; an
// operation that returns nothing has succeeded.
TQSuccess Run(auto* target, auto operation) noexcept {
  const PlainLocale locale;
  Diagnostics& diagnostics = target->GetDiagnostics();
  diagnostics.clear();
  try {
    if constexpr (std::is_void_v<decltype(operation())>) {
      operation();
      return TQSuccess::Ok();
    } else {
      return operation();
    }
  } catch (const Error& error) {
    diagnostics.insert(diagnostics.begin(), error.diagnostics.begin(), error.diagnostics.end());
    target->NoteFailure(diagnostics);
  } catch (const std::bad_alloc&) {
    diagnostics.push_front(Describe(kNoMemory));
  } catch (const std::exception&) {
    diagnostics.push_front(Describe(kUnexplained));
  }
  return TQSuccess::Failure();
}

inline TQSuccess TakeDiagnostic(Diagnostics& diagnostics, TQString& state, TQString& text, int32_t& number) {
  if (diagnostics.empty()) return TQSuccess::Failure();
  state = diagnostics.front().state;
  text = diagnostics.front().text;
  number = diagnostics.front().number;
  diagnostics.pop_front();
  return TQSuccess::Ok();
}

// Null without the memory for it.
template <class Object>
Object* Create(auto&&... arguments) noexcept {
  try {
    return new Object{arguments...};
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

TQSuccess Delete(auto* object) {
  delete object;
  return TQSuccess::Ok();
}

}  // namespace tq::odbc
