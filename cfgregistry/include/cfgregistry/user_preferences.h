#pragma once

#include "cfgregistry/section.h"

// The current user's preferences for documents.
class TQ_EXPORT TQReportUserPreferences {
 public:
  // "Document Preferences" of whoever is the current user now. The object owns the handle.
  TQRegisterySection& GetDocPrefSection();

  // Whether universes that are newer in the repository are imported without being asked for.
  bool GetAutoImportUniverses() const;

 private:
  TQRegisterySection document_section_;
};

// The process's preferences object, never null. It lives until every Init has been matched by a Release.
TQ_EXPORT TQReportUserPreferences* InitReportUserPreferences();
TQ_EXPORT void ReleaseReportUserPreferences();
