#include "application.h"

#include "conversions.h"
#include "os/environment.h"

namespace tq::widgets::qt {
namespace {

constexpr char kLastResort[] = "offscreen";

// Qt aborts when none of its platforms can start, so the list ends with one that always does.
std::string ListPlatforms(const std::optional<std::string>& requested) {
  const char* usual = os::GetEnvironmentVariable("WAYLAND_DISPLAY") ? "wayland;xcb" : "xcb";
  return requested.value_or(usual) + ';' + kLastResort;
}

// Names the settings by which Qt looked for the display that it could not open, and where another comes from.
std::string ExplainUnopenedDisplay(const std::optional<std::string>& requested) {
  std::string named;
  const auto name = [&named](const char* variable, const std::optional<std::string>& value) {
    if (value) named += (named.empty() ? "" : " and ") + std::string(variable) + "=\"" + *value + '"';
  };
  if (requested) {
    name("QT_QPA_PLATFORM", requested);
  } else {
    name("WAYLAND_DISPLAY", os::GetEnvironmentVariable("WAYLAND_DISPLAY"));
    name("DISPLAY", os::GetEnvironmentVariable("DISPLAY"));
  }
  return "the display that " + named + " names cannot be opened; xvfb-run gives a program one of its own";
}

}  // namespace

Application::Application(const std::string& name) {
  if (!QCoreApplication::instance()) Start(name);
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) error_ = "the host runs Qt without widgets";
}

void Application::Start(const std::string& name) {
  const std::optional<std::string> requested = os::GetEnvironmentVariable("QT_QPA_PLATFORM");
  arguments_ = {name, "-platform", ListPlatforms(requested)};
  for (std::string& argument : arguments_) argv_.push_back(argument.data());
  argc_ = static_cast<int>(argv_.size());
  argv_.push_back(nullptr);

  // Qt complains at length about each platform that it passes over.
  const QtMessageHandler handler = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  owned_ = std::make_unique<QApplication>(argc_, argv_.data());
  qInstallMessageHandler(handler);

  QApplication::setApplicationName(ToQString(name));
  QApplication::setQuitOnLastWindowClosed(false);
  if (QApplication::platformName() == kLastResort && !requested.value_or("").starts_with(kLastResort)) {
    error_ = ExplainUnopenedDisplay(requested);
  }
}

}  // namespace tq::widgets::qt
