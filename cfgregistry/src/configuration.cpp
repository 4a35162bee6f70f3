/*
 * Turns the application number and the user name of the process into handles to the top sections
 * of the configuration. The initialisation functions store the two names in the shared Registry.
 * The root getters go through GetRoot, which refreshes the user's file and then has the paths
 * built from those names. A handle keeps paths only, so a later change of application or user does
 * not reach the handles given out before. ConfigurationInitialisations drops the registry with the
 * user in it, so the user has to be set after the application.
 */
#include "cfgregistry/configuration.h"

#include "corekit/string.h"
#include "os/code_page.h"
#include "registry.h"

namespace tq::config {
namespace {

constexpr const char* kApplications = "Applications";
constexpr const char* kUsers = "Users";

// Below each of the parents: the own section of an application or a user, over the default one.
Overlay OverDefault(const Overlay& parents, const char* group, const std::string& name) {
  // For the application 7 this gives Applications/7, then Applications/Default. Two parents give
  // four paths, both of the stronger parent first.
  Overlay overlay;
  for (const Path& path : Descend(parents, group)) {
    for (const std::string& member : {name, std::string(kDefaultName)}) overlay.emplace_back(path).push_back(member);
  }
  return overlay;
}

// One empty path as the parent makes the group a top-level section.
Overlay OverDefault(const char* group, const std::string& name) { return OverDefault({Path()}, group, name); }

// Whether the application's section has that name, or gives it as the short name.
bool IsCalled(const Layers& layers, const std::string& application, std::string_view name) {
  if (os::CollateNoCase(application, name) == 0) return true;
  const auto definitions = layers.FindValue({Path{kApplications, application}}, lpShortNameField);
  const auto* short_name = definitions.empty() ? nullptr : definitions.back().node->as_string();
  return short_name && os::CollateNoCase(os::FromUtf8(short_name->get()).text, name) == 0;
}

template <class Locate>
TQRegisterySection GetRoot(Locate locate) {
  return WithRegistry([&](Registry& registry) {
    try {
      // A failed refresh leaves the layers as they were, so it is caught here; the catch in
      // WithRegistry would answer a null section instead.
      registry.layers.RefreshUserFile();
    } catch (const Error& error) {
      // Somebody is editing the file. A running application goes on with the settings that it has.
      SetLastError(error);
    }
    return TQRegisterySection(locate(registry));
  });
}

}  // namespace
}  // namespace tq::config

using namespace tq::config;

TQSuccess ConfigurationInitialisations(uint16_t application_number) {
  // This has to stay outside the lambda: both lock the same mutex, which is not recursive.
  ConfigurationRelease();
  return WithRegistry([&](Registry& registry) {
    registry.application = std::to_string(application_number);
    return TQSuccess::Ok();
  });
}

TQSuccess ConfigUserInitialisations(const TQString& user_name) {
  return WithRegistry([&](Registry& registry) {
    registry.user = user_name.IsEmpty() ? kDefaultName : user_name.View();
    return TQSuccess::Ok();
  });
}

TQSuccess ConfigurationRelease() {
  // WithRegistry would read all the files first, only to have them dropped.
  const std::scoped_lock lock(GetRegistryMutex());
  ForgetRegistry();
  return TQSuccess::Ok();
}

TQRegisterySection TQCfg_GetRootSection() {
  return GetRoot([](const Registry&) { return Overlay{Path{lpConfigSectionName}}; });
}

TQRegisterySection TQPrf_GetRootSection() {
  return GetRoot([](const Registry&) { return Overlay{Path{lpGenPrfSectionName}}; });
}

TQRegisterySection TQCfg_GetApplicationSection() {
  return GetRoot([](const Registry& registry) { return OverDefault(kApplications, registry.application); });
}

TQRegisterySection TQAppl_GetRootSectionFromName(const TQString& name) {
  return GetRoot([&](const Registry& registry) {
    for (const std::string& application : registry.layers.ListNames({Path{kApplications}}, EntryKind::Section)) {
      if (IsCalled(registry.layers, application, name.View())) return OverDefault(kApplications, application);
    }
    return Overlay();
  });
}

TQRegisterySection TQPrfUser_GetRootSection() {
  return GetRoot([](const Registry& registry) { return OverDefault(kUsers, registry.user); });
}

TQRegisterySection TQPrfUser_GetRootSectionFromName(const TQString& name) {
  return GetRoot([&](const Registry& registry) {
    const Overlay overlay = OverDefault(kUsers, std::string(name.View()));
    // The current user is known even without a section, and then sees the defaults. For others
    // only the own path is tested, as an existing Users/Default would make any name known.
    const bool known =
        tq::os::CollateNoCase(registry.user, name.View()) == 0 || registry.layers.HasSection({overlay.front()});
    return known ? overlay : Overlay();
  });
}

TQRegisterySection TQPrfUser_GetApplicationSection() {
  return GetRoot([](const Registry& registry) {
    // For user u and application 7, strongest first: Users/u/Applications/7,
    // Users/u/Applications/Default, Users/Default/Applications/7,
    // Users/Default/Applications/Default.
    return OverDefault(OverDefault(kUsers, registry.user), kApplications, registry.application);
  });
}
