#pragma once

#include <string_view>

class TQString;

namespace tq {

// Replaces each "$P$." by the prefix and a dot, or by nothing when the prefix is empty. False, changing nothing, when
// that would put more than a name into the SQL, or make it too long.
bool InsertOwnerPrefix(TQString& sql, std::string_view prefix);

}  // namespace tq
