#pragma once

#include <cstdint>
#include <string>

#include "cfgregistry/section.h"

// Starting the configuration, and its root sections. docs/configuration.md describes the files.

// The names of the two general roots, and of the value that holds an application's short name.
inline constexpr const char* lpConfigSectionName = "Configuration";
inline constexpr const char* lpGenPrfSectionName = "Preferences";
inline constexpr const char* lpShortNameField = "Short Name";

// Reads the files, and makes the application with that number the running one. Fails when a file is broken.
TQ_EXPORT TQSuccess ConfigurationInitialisations(uint16_t application_number);
// Makes that user's sections the ones that the TQPrfUser_ functions answer.
TQ_EXPORT TQSuccess ConfigUserInitialisations(const TQString& user_name);
// Forgets the files, the application and the user.
TQ_EXPORT TQSuccess ConfigurationRelease();

// For people: what last went wrong in this thread with a file or with a value that it holds, such as
// "/home/ann/.config/tqkernel/settings.toml:12: ...". A value or section that is merely absent is no error.
TQ_EXPORT std::string ConfigurationLastError();

// Asking for a root also takes in what has changed in the user's file. Without a start the roots are those of the
// default application and the default user, and they are null when the files cannot be read.

TQ_EXPORT TQRegisterySection TQCfg_GetRootSection();
TQ_EXPORT TQRegisterySection TQPrf_GetRootSection();

// The running application's own section, over the default application's.
TQ_EXPORT TQRegisterySection TQCfg_GetApplicationSection();
inline TQRegisterySection GetApplicationSection() { return TQCfg_GetApplicationSection(); }
// The same for another application; null when it has no section.
TQ_EXPORT TQRegisterySection TQAppl_GetRootSectionFromName(const TQString& name);

// The current user's own section, over the default user's.
TQ_EXPORT TQRegisterySection TQPrfUser_GetRootSection();
// The same for any user; null for another user who has no section.
TQ_EXPORT TQRegisterySection TQPrfUser_GetRootSectionFromName(const TQString& name);
// The current user's settings for the running application.
TQ_EXPORT TQRegisterySection TQPrfUser_GetApplicationSection();
