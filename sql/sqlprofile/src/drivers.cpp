/*
 * Looks up the installed network layers and what their data files say about them. The installed
 * layers are the subsections of the drivers section in the registry; each gives the directory and
 * name of a data file, which is read into a Block whenever a call needs it. A language file, also
 * read on demand, maps other names to layers and layers to display names. No result is kept here
 * between calls.
 */
#include "sqlprofile/drivers.h"

#include <memory>
#include <utility>

#include "corekit/array.h"
#include "corekit/file_manager.h"
#include "corekit/language.h"
#include "corekit/list.h"
#include "failure.h"
#include "indexed_file.h"
#include "sqlprofile/sections.h"
#include "text.h"

using tq::Block;
using tq::Missing;
using tq::ReportMissing;

namespace {

constexpr const char* kDefaultsSection = "DEFAULTS";
constexpr const char* kSyntaxSection = "SQL Syntax";
constexpr const char* kLevelField = "DriverLevel";
// The five lowest bits together (1 + 2 + 4 + 8 + 16), so a driver without a level passes each mask
// up to 31.
constexpr uint16_t kDefaultLevel = 31;
constexpr uint16_t kLevelOfFoundDrivers = 1;

TQRegisterySection SectionOf(const TQString& layer) { return TQSqlProfile_GetDriversSection().GetSubSection(layer); }

// A name that does not resolve fails at the next step, which then reports it.
TQString Resolved(const TQString& name) {
  TQString layer;
  TQSqlProfile_ResolveLayer(name, layer);
  return layer;
}

std::optional<Block> ReadLanguageFile() {
  const TQString* suffix = TQGetCurrLangSuffix();
  return tq::IndexDriverData(DirectoryId::Language, "driver" + (suffix ? *suffix : TQString()));
}

std::optional<Block> ReadDataFile(const TQString& layer) {
  TQFile* file = nullptr;
  if (!TQSqlProfile_OpenDriverFile(file, layer)) return std::nullopt;
  return tq::IndexFile(*std::unique_ptr<TQFile>(file));
}

// The part of the rdbms goes before DEFAULTS, field by field: what is missing there, be it one
// field or the whole part, is looked up in DEFAULTS.
std::optional<TQString> FindForRdbms(const Block& data, const TQString& rdbms, const char* field) {
  const std::optional<TQString> own = data.Part(rdbms).Find(field);
  return own ? own : data.Part(kDefaultsSection).Find(field);
}

bool HasLevel(const std::optional<TQString>& level_text, uint16_t mask) {
  uint16_t level = kDefaultLevel;
  if (level_text) level_text->GetNumber(level);
  // Each bit of the mask has to be set: level 5 passes mask 4 but not mask 6, as 5 & 6 is 4. Mask
  // 0 lets each level pass.
  return (level & mask) == mask;
}

// Expects a resolved layer, since the data file is opened under that very name. The directory is
// already set when the file name turns out to be missing.
bool FindFileName(const TQString& layer, const TQString& rdbms, const char* field, TQDirectory& directory,
                  TQString& file) {
  if (!TQSqlProfile_GetDriverDirectory(layer, directory)) return false;
  const std::optional<Block> data = ReadDataFile(layer);
  const std::optional<TQString> name = data ? FindForRdbms(*data, rdbms, field) : std::nullopt;
  if (name) file = *name;
  return name.has_value();
}

struct DriverNames {
  TQString display_name;
  TQString rdbms;
};

DriverNames NamesOf(const TQString& layer, const std::optional<Block>& language) {
  const auto entry = language ? language->Part("drivers").Find(TQSqlProfile_MakeKey(layer)) : std::nullopt;
  if (!entry) return {layer, ""};
  const auto [display_name, rdbms] = tq::SplitAt(entry->View(), ',');
  return {TQString(display_name), TQString(rdbms.value_or(""))};
}

}  // namespace

// An installed layer stands for itself, and the language file is not read for it. Any other name
// is taken for an alias.
TQSuccess TQSqlProfile_ResolveLayer(const TQString& name, TQString& layer) {
  const TQRegisterySection drivers = TQSqlProfile_GetDriversSection();
  if (drivers.IsNull()) return TQSuccess::Failure();
  TQListTQString installed;
  drivers.GetSubSectionList(installed);
  if (installed.Find(name)) {
    layer = name;
    return TQSuccess::Ok();
  }

  const std::optional<Block> language = ReadLanguageFile();
  const auto candidates = language ? language->Part("alias").Find(TQSqlProfile_MakeKey(name)) : TQString();
  if (!candidates) return TQSuccess::Failure();
  // The order in the entry decides: with "A,B,C" and only B and C installed, layer becomes B.
  // After a failure it holds the last candidate tried.
  for (const std::string_view candidate : tq::Split(candidates->View(), ",")) {
    layer = candidate;
    if (installed.Find(layer)) return TQSuccess::Ok();
  }
  return TQSuccess::Failure();
}

// Makes a name fit for a lookup, where names are patterns: "SQL*Net 2.0" becomes "SQL\*Net_2\.0".
// Without the backslashes the star would repeat the L before it, and the dot would match other
// characters too.
TQString TQSqlProfile_MakeKey(const TQString& name) {
  TQString key = name;
  key.Replace("*", "\\*");
  key.Replace(".", "\\.");
  key.ReplaceChar(' ', '_');
  return key;
}

TQSuccess TQSqlProfile_OpenDriverFile(TQFile*& file, const TQString& layer) {
  // A file that is already open is only rewound, and layer is not looked at, so a caller has to
  // close it before turning to another layer.
  if (file) {
    file->SeekToStart();
    return TQSuccess::Ok();
  }
  const TQRegisterySection section = SectionOf(layer);
  TQString name;
  TQDirectory directory;
  if (!section.GetStringValue("Data File Name", name) || !section.GetTQDirectoryValue("Directory", directory)) {
    return ReportMissing(Missing::DataFile, layer);
  }
  std::unique_ptr<TQFile> opened(TQFileManager().CreateReadFile(directory, name, FileKind::DriverData));
  if (!opened || !opened->Open()) return ReportMissing(Missing::DataFile, layer);
  // Goes to the caller only once it is open; after a failure file is still null.
  // TQSqlProfile_CloseDriverFile deletes it.
  file = opened.release();
  return TQSuccess::Ok();
}

TQSuccess TQSqlProfile_CloseDriverFile(TQFile*& file) {
  // Null afterwards, so that closing twice does no harm and the next open starts with a new file.
  delete std::exchange(file, nullptr);
  return TQSuccess::Ok();
}

TQSuccess TQSqlProfile_GetDriverDirectory(const TQString& name, TQDirectory& directory) {
  const TQString layer = Resolved(name);
  if (!SectionOf(layer).GetTQDirectoryValue("Directory", directory)) return ReportMissing(Missing::Setting, layer);
  return TQSuccess::Ok();
}

TQSuccess TQSqlProfile_GetSqlParameterFile(const TQString& name, const TQString& rdbms, TQDirectory& directory,
                                           TQString& file) {
  if (FindFileName(Resolved(name), rdbms, "SQL Parameter File", directory, file)) return TQSuccess::Ok();
  return ReportMissing(Missing::ParameterFile, name + ',' + rdbms);
}

TQSuccess TQSqlProfile_GetSqlExternalFile(const TQString& name, const TQString& rdbms, TQDirectory& directory,
                                          TQString& file) {
  const TQString layer = Resolved(name);
  if (FindFileName(layer, rdbms, "SQL External File", directory, file)) return TQSuccess::Ok();
  return ReportMissing(Missing::ExternalFile, layer + ',' + rdbms);
}

TQSuccess TQSqlProfile_GetSqlSyntaxValue(const TQString& layer, const TQString& key, TQString& value) {
  const std::optional<Block> data = ReadDataFile(layer);
  const std::optional<TQString> found = data ? data->Part(kSyntaxSection).Find(key) : std::nullopt;
  if (found) value = *found;
  return TQSuccess::If(found.has_value());
}

TQSuccess TQSqlProfile_GetDriverDescription(const TQString& layer, TQString& description) {
  return SectionOf(layer).GetStringValue("Description", description);
}

TQSuccess TQSqlProfile_GetNetworkLayers(TQListTQString& layers, uint16_t level_mask) {
  const TQRegisterySection drivers = TQSqlProfile_GetDriversSection();
  TQListTQString installed;
  drivers.GetSubSectionList(installed);
  for (const TQString& layer : installed) {
    // A layer whose data file cannot be read is left out, without making the call fail.
    const std::optional<Block> data = ReadDataFile(layer);
    if (data && HasLevel(data->Part(kDefaultsSection).Find(kLevelField), level_mask)) layers.AddTail(layer);
  }
  return TQSuccess::If(!drivers.IsNull());
}

TQSuccess TQSqlProfile_GetRdbmsNames(const TQString& name, TQListTQString& rdbms_names, uint16_t level_mask) {
  const TQString layer = Resolved(name);
  const Block data = ReadDataFile(layer).value_or(Block());
  const Block& syntax = data.Part(kSyntaxSection);
  // Part gives a block without a name when the section is missing or the file was not read. A
  // section that is there but empty succeeds and adds no names.
  if (syntax.name.IsEmpty()) return ReportMissing(Missing::RdbmsNames, layer);
  for (const Block::Field& rdbms : syntax.fields) {
    if (HasLevel(FindForRdbms(data, rdbms.name, kLevelField), level_mask)) rdbms_names.AddTail(rdbms.name);
  }
  return TQSuccess::Ok();
}

// The arrays run in parallel: one index stands for one driver in all three, provided they come in
// with equal lengths.
TQSuccess TQSqlProfile_ListDrivers(TQArrayTQString& layers, TQArrayTQString& display_names,
                                   TQArrayTQString& rdbms_names, uint16_t level_mask) {
  TQListTQString found;
  if (!TQSqlProfile_GetNetworkLayers(found, level_mask)) return TQSuccess::Failure();
  const std::optional<Block> language = ReadLanguageFile();
  for (const TQString& layer : found) {
    const DriverNames names = NamesOf(layer, language);
    layers.Add(layer);
    display_names.Add(names.display_name);
    rdbms_names.Add(names.rdbms);
  }
  return TQSuccess::Ok();
}

TQSuccess TQSqlProfile_FindDriver(const TQString& display_name, TQString& layer, TQString& rdbms) {
  TQArrayTQString layers, display_names, rdbms_names;
  TQSqlProfile_ListDrivers(layers, display_names, rdbms_names, kLevelOfFoundDrivers);
  const int32_t index = display_names.Find(display_name);
  if (index < 0) return TQSuccess::Failure();
  layer = layers[index];
  rdbms = rdbms_names[index];
  return TQSuccess::Ok();
}

TQSuccess TQSqlProfile_SplitDriver(const TQString& layer, TQString& display_name, TQString& rdbms) {
  const DriverNames names = NamesOf(layer, ReadLanguageFile());
  display_name = names.display_name;
  rdbms = names.rdbms;
  return TQSuccess::Ok();
}
