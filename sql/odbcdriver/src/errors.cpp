/*
 * Builds diagnostics from the library's fixed problems, and throws them as a single-entry Error.
 */
#include "errors.h"

namespace tq::odbc {

Diagnostic Describe(const Problem& problem, std::string_view detail) {
  return {problem.state, kTexts.Format(problem.text, detail)};
}

void Fail(const Problem& problem, std::string_view detail) { throw Error{{Describe(problem, detail)}}; }

}  // namespace tq::odbc
