/*
 * Turns a resource name into a path: "a.dialog" is looked for under /language in the library
 * folder, while a name that starts with "/" stays as it is.
 */
#include "widgetkit/resource.h"

#include "os/environment.h"

namespace tq::widgets {

std::string FindResource(std::string_view name) {
  return (name.starts_with('/') ? "" : os::GetLibraryFolder() + "/language/") + std::string(name);
}

}  // namespace tq::widgets
