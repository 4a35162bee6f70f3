/*
 * Finds the registry sections of the SQL settings by a chain of finders. Each finder asks its
 * parent for a section and takes a subsection of that: the SQL root lies below the configuration
 * root, and the syntax and drivers sections both lie below the SQL root. The section functions
 * build a new finder at each call.
 */
#include "sqlprofile/sections.h"

#include "failure.h"

namespace {

// Reads a setting of the SQL root; when it is missing, the trace gets the name of the setting.
TQSuccess GetTableName(const char* setting, TQString& name) {
  if (!TQSqlProfile_GetRootSection().GetStringValue(setting, name)) {
    return tq::ReportMissing(tq::Missing::Setting, setting);
  }
  return TQSuccess::Ok();
}

}  // namespace

TQSqlRootFinder::TQSqlRootFinder() : TQEntryPointFinder(std::make_shared<TQConfigRootEntryPointFinder>()) {}
TQRegisterySection TQSqlRootFinder::FindSection() const { return GetParentSection().GetSubSection(kSectionName); }

TQSqlSyntaxFinder::TQSqlSyntaxFinder() : TQEntryPointFinder(std::make_shared<TQSqlRootFinder>()) {}
TQRegisterySection TQSqlSyntaxFinder::FindSection() const { return GetParentSection().GetSubSection(kSectionName); }

TQSqlDriversFinder::TQSqlDriversFinder() : TQEntryPointFinder(std::make_shared<TQSqlRootFinder>()) {}
TQRegisterySection TQSqlDriversFinder::FindSection() const { return GetParentSection().GetSubSection(kSectionName); }

TQRegisterySection TQSqlProfile_GetRootSection() { return TQRegisterySection(TQSqlRootFinder()); }
TQRegisterySection TQSqlProfile_GetSyntaxSection() { return TQRegisterySection(TQSqlSyntaxFinder()); }
TQRegisterySection TQSqlProfile_GetDriversSection() { return TQRegisterySection(TQSqlDriversFinder()); }

TQSuccess TQSqlProfile_GetConv31FileName(TQString& name) { return GetTableName("Conv31FileName", name); }
TQSuccess TQSqlProfile_GetConv40FileName(TQString& name) { return GetTableName("Conv40FileName", name); }
