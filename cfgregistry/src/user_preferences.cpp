/*
 * Shares one preferences object among its users: the first Init creates it, the last Release
 * destroys it, and a mutex guards the count. The section is looked up anew on each call, so the
 * answers follow a change of the current user.
 */
#include "cfgregistry/user_preferences.h"

#include <memory>
#include <mutex>

#include "cfgregistry/configuration.h"
#include "corekit/process_slot.h"
#include "corekit/string.h"

namespace {

std::mutex preferences_mutex;
TQProcessSlot<TQReportUserPreferences> preferences;
int32_t preferences_users = 0;

// The shipped defaults have it, so it takes no write to reach.
TQRegisterySection FindDocumentSection() { return TQPrfUser_GetRootSection().GetSubSection("Document Preferences"); }

}  // namespace

// The reference is to a member, which the next call overwrites.
TQRegisterySection& TQReportUserPreferences::GetDocPrefSection() { return document_section_ = FindDocumentSection(); }

bool TQReportUserPreferences::GetAutoImportUniverses() const {
  uint32_t on = 0;
  FindDocumentSection().GetLongValue("AutoImportUniverses", on);
  return on != 0;
}

TQReportUserPreferences* InitReportUserPreferences() {
  const std::scoped_lock lock(preferences_mutex);
  if (preferences_users++ == 0) preferences.Reset(std::make_unique<TQReportUserPreferences>());
  return preferences.Get();
}

void ReleaseReportUserPreferences() {
  const std::scoped_lock lock(preferences_mutex);
  // A Release too many leaves the count at 0.
  if (preferences_users > 0 && --preferences_users == 0) preferences.Reset();
}
