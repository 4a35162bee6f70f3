#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "os/export.h"

namespace tq::os {

inline constexpr std::string_view kStringTableExtension = ".strings";

// The numbered texts of one component in one language. A library ships them as data/language/<base name>.strings, a
// UTF-8 file with one text a line:
//
//   # A comment.
//   16800 = Connections
//   16826 = Two lines,\nthe second after a\ttab
//   22931 = "Quotes keep the blanks at either end: "
//
// The escapes are \n, \r, \t, \" and \\. Texts are handed out in code page 1252. Any thread may use a table.
class TQ_EXPORT StringTable {
 public:
  // Those who load the same path share one table. Null, with the reason in `problem`, when the file cannot be read or
  // has a line that is malformed, repeats a number or does not fit the code page.
  static std::shared_ptr<const StringTable> Load(const std::string& path, std::string* problem = nullptr);

  // Searches every table that somebody still holds, the latest loaded first.
  static std::optional<std::string> FindInAny(uint16_t id);

  std::optional<std::string> Find(uint16_t id) const;

 private:
  std::map<uint16_t, std::string> texts_;
};

}  // namespace tq::os
