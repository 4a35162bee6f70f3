/*
 * Shows help through the viewer that the host has set. Without a viewer, or if it returns false,
 * the summary or a fixed sentence appears as a message.
 */
#include "widgetkit/help.h"

#include "host_hook.h"
#include "widgetkit/message.h"
#include "widgetkit/window.h"

namespace tq::widgets {
namespace {

constexpr char kNoHelp[] = "No help is available for this window.";

HostHook<HelpViewer> help_viewer;

}  // namespace

void SetHelpViewer(HelpViewer viewer) { help_viewer.Set(std::move(viewer)); }

void ShowHelp(uint32_t help_id, const std::string& summary, Window* parent) {
  // A copy, so the viewer may set another one while it runs.
  const HelpViewer viewer = help_viewer.Get();
  if (viewer && viewer(help_id)) return;
  ShowMessage(
      {.title = parent ? parent->GetTitle() : "", .text = summary.empty() ? kNoHelp : summary, .parent = parent});
}

}  // namespace tq::widgets
