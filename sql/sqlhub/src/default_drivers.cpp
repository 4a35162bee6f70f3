/*
 * Fills the configuration with the sections that driver look-up relies on: under the drivers
 * section one entry per layer with its library, description and served RDBMS names, and under the
 * syntax section one entry per RDBMS. Everything goes through WriteSection, which creates a
 * section and sets its values. The two parent sections are created first, then the Oracle entries,
 * then the Sybase ones. Nothing is rolled back, so a failure leaves the entries written before it.
 */
#include "default_drivers.h"

#include <initializer_list>

#include "cfgregistry/configuration.h"
#include "corekit/string.h"
#include "sqlprofile/sections.h"

namespace tq {
namespace {

struct Value {
  const char* name;
  const char* text;
};

// Stops at the first value that cannot be set. Without values the result depends only on whether
// the section could be created.
bool WriteSection(TQRegisterySection parent, const char* name, std::initializer_list<Value> values = {}) {
  TQRegisterySection section = parent.CreateSubSection(name);
  for (const Value& value : values) {
    if (!section.SetStringValue(value.name, value.text)) return false;
  }
  return !section.IsNull();
}

// The layer's section must exist before the RDBMS names can go below it. Each name becomes an
// empty subsection: for "Oracle OCI V7" these are "Oracle 6" and "Oracle 7".
bool WriteDriver(const char* layer, const char* library, const char* description,
                 std::initializer_list<const char*> rdbms_names) {
  const TQRegisterySection drivers = TQSqlProfile_GetDriversSection();
  if (!WriteSection(drivers, layer, {{"Dll Name", library}, {"Description", description}})) return false;

  const TQRegisterySection served = drivers.GetSubSection(layer).CreateSubSection(TQSqlSyntaxFinder::kSectionName);
  for (const char* rdbms : rdbms_names) {
    if (!WriteSection(served, rdbms)) return false;
  }
  return true;
}

// The && chain ends at the first failure, so if the driver entry fails, neither syntax entry is
// written.
bool WriteOracle() {
  const TQRegisterySection syntax = TQSqlProfile_GetSyntaxSection();
  return WriteDriver("Oracle OCI V7", "OCI.DLL", "SQL*NET OCI V7", {"Oracle 6", "Oracle 7"}) &&
         WriteSection(syntax, "Oracle 6", {{"Description", "SQL Oracle 6"}, {"SQL External File", "oracle6"}}) &&
         WriteSection(syntax, "Oracle 7", {{"Description", "SQL Oracle 7"}, {"SQL External File", "oracle7"}});
}

void WriteSybase() {
  const TQRegisterySection syntax = TQSqlProfile_GetSyntaxSection();
  WriteDriver("Sybase DBLIB", "DBLIB.DLL", "Open Client DBLIB", {"SQL Server"});
  WriteSection(syntax, "SQL Server", {{"Description", "SQL System 10"}});
  WriteSection(syntax, "System 10");
}

}  // namespace

TQSuccess WriteDefaultDrivers() {
  const TQRegisterySection root = TQCfg_GetRootSection().CreateSubSection(TQSqlRootFinder::kSectionName);
  if (!WriteSection(root, TQSqlDriversFinder::kSectionName) || !WriteSection(root, TQSqlSyntaxFinder::kSectionName) ||
      !WriteOracle()) {
    return TQSuccess::Failure();
  }
  WriteSybase();  // has no say in the result
  return TQSuccess::Ok();
}

}  // namespace tq
