#pragma once

#include <span>
#include <string_view>

#include "syntax/call_text.h"

namespace tq {

// Whether any of the values, which are parts of the statement in their order, ends a literal, a quoted name or a
// comment that began before it. The rest of such a value would be read as SQL: '%' OR 1=1 --'%'.
bool BreaksOut(std::string_view statement, std::span<const Span> values);

}  // namespace tq
