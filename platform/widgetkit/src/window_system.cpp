/*
 * Loads the back end from a plug-in and keeps it installed while the WindowSystem lives. The
 * constructor looks for a display, loads the library and calls its factory; if a step fails,
 * backend_ stays null, error_ says why and the current back end is left in place.
 */
#include "widgetkit/window_system.h"

#include "os/environment.h"
#include "os/library.h"
#include "widgetkit/backend.h"

namespace tq::widgets {
namespace {

constexpr char kPlugin[] = "widgetkit_qt";

bool NamesDisplay() {
  // QT_QPA_PLATFORM counts as well, since it can name a Qt platform that needs no display, such as
  // offscreen.
  return os::GetEnvironmentVariable("DISPLAY") || os::GetEnvironmentVariable("WAYLAND_DISPLAY") ||
         os::GetEnvironmentVariable("QT_QPA_PLATFORM");
}

Backend* CreateBackend(const std::string& application_name, std::string& error) {
  if (!NamesDisplay()) {
    error =
        "there is no display, as neither DISPLAY nor WAYLAND_DISPLAY is set; xvfb-run gives a program one of its own";
    return nullptr;
  }
  // The code stays mapped when this lets go of it.
  os::Library plugin;
  const os::LoaderError failure = plugin.Load(kPlugin, os::GetLibraryFolder());
  auto* create = reinterpret_cast<CreateBackendFunction*>(plugin.FindEntryPoint(kCreateBackend));
  if (create) return create(application_name, error);
  // A library that loads but lacks the entry point leaves no loader error, so that case words its
  // own.
  error = failure ? failure.text : std::string(kPlugin) + " lacks " + kCreateBackend;
  return nullptr;
}

}  // namespace

WindowSystem::WindowSystem(const std::string& application_name) {
  backend_.reset(CreateBackend(application_name, error_));
  if (backend_) previous_ = SetBackend(backend_.get());
}

WindowSystem::~WindowSystem() {
  // The members go after this body has run, so the previous back end is in place again before
  // backend_ is destroyed.
  if (backend_) SetBackend(previous_);
}

}  // namespace tq::widgets
