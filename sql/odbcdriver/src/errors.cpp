#include "errors.h"

#include "utilkit/resource_string.h"

namespace tq::odbc {

TQString LoadText(uint16_t id) { return TQLoadResourceString(id, "odbcdriver"); }

Diagnostic Describe(const Problem& problem, std::string_view detail) {
  TQString text;
  text.Sprintf(LoadText(problem.text_id), detail);
  return {problem.state, text};
}

void Fail(const Problem& problem, std::string_view detail) { throw Error{{Describe(problem, detail)}}; }

}  // namespace tq::odbc
