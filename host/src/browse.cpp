// The three-pane window on a document: the user arranges columns and totals, and sees what the store computes from
// them. The document does not change.

#include <string>

#include "application.h"
#include "browse_window.h"
#include "command_error.h"
#include "commands.h"
#include "document.h"
#include "os/code_page.h"

namespace tq::host {

void RunBrowse(Arguments arguments) {
  const Application application;
  const Document document(arguments[0], Document::Mode::Read);
  const std::string& program = GetProgramName();
  const Windows windows(Windows::Need::Required, program + " frame computes what it arranges, with PROJECTION, and " +
                                                     program + " show prints it");
  BrowseWindow window(document.GetStore(), os::FromUtf8(arguments[0]).text);
  if (!window.Show()) throw CommandError("cannot create the window");
  window.Wait();
}

}  // namespace tq::host
