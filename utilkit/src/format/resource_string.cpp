#include "utilkit/resource_string.h"

#include "os/environment.h"
#include "os/string_table.h"

using tq::os::StringTable;

TQString TQLoadResourceString(uint16_t id, const char* library) {
  std::optional<std::string> text = StringTable::FindInAny(id);
  if (!text) {
    // Not kept loaded, or it would hide the texts of components that were loaded before it.
    const auto own_texts = StringTable::Load(tq::os::GetLibraryFolder() + "/language/" + library + ".strings");
    if (own_texts) text = own_texts->Find(id);
  }
  return TQString(text.value_or(""));
}
