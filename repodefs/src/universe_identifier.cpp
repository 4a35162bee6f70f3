/*
 * Keeps a universe identifier, which is a name and two ids, in two forms: as named values of a
 * registry section, and as a plain run in an archive. The preferences methods pick the document
 * preferences section and leave the rest to the section methods. The archive form has no field
 * names, so both stream operators must keep the same order.
 */
#include "repodefs/universe_identifier.h"

#include "cfgregistry/section.h"
#include "cfgregistry/user_preferences.h"
#include "corekit/archive.h"

namespace {

constexpr const char* kNameField = "DefaultUniverseName";
constexpr const char* kRepositoryIdField = "DefaultUniverseRepositoryID";
constexpr const char* kUniverseIdField = "DefaultUniverseID";

}  // namespace

void TQUniverseIdentifier::ReadFromSection(const TQRegisterySection& section) {
  // The parts are filled one after another, so a failure at an id would leave the new name beside
  // old ids. Reset makes the read all or nothing.
  if (!section.GetStringValue(kNameField, name_) || !section.GetLongValue(kRepositoryIdField, repository_id_) ||
      !section.GetLongValue(kUniverseIdField, universe_id_)) {
    Reset();
  }
}

void TQUniverseIdentifier::WriteToSection(TQRegisterySection& section) const {
  section.SetStringValue(kNameField, name_);
  section.SetLongValue(kRepositoryIdField, repository_id_);
  section.SetLongValue(kUniverseIdField, universe_id_);
}

void TQUniverseIdentifier::ReadFromPreferences(TQReportUserPreferences& preferences) {
  ReadFromSection(preferences.GetDocPrefSection());
}

void TQUniverseIdentifier::WriteToPreferences(TQReportUserPreferences& preferences) const {
  WriteToSection(preferences.GetDocPrefSection());
}

TQOutArchive& operator<<(TQOutArchive& archive, const TQUniverseIdentifier& identifier) {
  return archive << identifier.name_ << identifier.repository_id_ << identifier.universe_id_;
}

TQInArchive& operator>>(TQInArchive& archive, TQUniverseIdentifier& identifier) {
  return archive >> identifier.name_ >> identifier.repository_id_ >> identifier.universe_id_;
}
