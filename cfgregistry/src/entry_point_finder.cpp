/*
 * Searches a chain of finders from one finder up to the one without a parent. The base class keeps
 * no sections: each step calls the virtual FindSection again, so an answer follows the
 * configuration as it is at the time of the call.
 */
#include "cfgregistry/entry_point_finder.h"

#include <algorithm>

#include "cfgregistry/configuration.h"
#include "corekit/list.h"
#include "corekit/string.h"

namespace {

// Compares names and reads no value, so a field of any type counts. A null section lists no
// fields.
bool HasField(const TQRegisterySection& section, const TQString& field) {
  TQListTQString fields;
  section.GetFieldList(fields);
  return std::ranges::any_of(fields, [&](const TQString& name) { return name.CompareNoCase(field) == 0; });
}

}  // namespace

TQEntryPointFinder::~TQEntryPointFinder() = default;

TQRegisterySection TQEntryPointFinder::GetTopSection() const {
  const TQEntryPointFinder* parent = GetParentEntryPointFinder();
  return parent ? parent->GetTopSection() : FindSection();
}

TQRegisterySection TQEntryPointFinder::GetParentSection() const {
  const TQEntryPointFinder* parent = GetParentEntryPointFinder();
  return parent ? parent->FindSection() : TQRegisterySection();
}

TQRegisterySection TQEntryPointFinder::UpperFindSection(const TQString& name) const {
  // A null section has no sub-sections, so a finder whose own section is missing just passes the
  // search on to its parent.
  const TQRegisterySection section = FindSection().GetSubSection(name);
  const TQEntryPointFinder* parent = GetParentEntryPointFinder();
  return section.IsNull() && parent ? parent->UpperFindSection(name) : section;
}

TQRegisterySection TQEntryPointFinder::UpperFindSectionForField(const TQString& field) const {
  TQRegisterySection section = FindSection();
  if (HasField(section, field)) return section;
  const TQEntryPointFinder* parent = GetParentEntryPointFinder();
  return parent ? parent->UpperFindSectionForField(field) : TQRegisterySection();
}

TQRegisterySection TQConfigRootEntryPointFinder::FindSection() const { return TQCfg_GetRootSection(); }
