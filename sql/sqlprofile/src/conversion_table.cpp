#include "conversion_table.h"

#include "text.h"

namespace tq {
namespace {

constexpr const char* kDefaultSection = "Default";

}  // namespace

std::optional<ConversionTable> ConversionTable::Open(TQSuccess (*get_name)(TQString&)) {
  TQString name;
  if (!get_name(name)) return std::nullopt;
  std::optional<Block> file = IndexDriverData(DirectoryId::Program, name);
  return file ? std::optional(ConversionTable(std::move(*file))) : std::nullopt;
}

int16_t ConversionTable::GetSupportLevel(TQSuccess (*get_name)(TQString&), const TQString& name) {
  const std::optional<ConversionTable> table = Open(get_name);
  if (!table) return -1;
  int16_t level = 0;
  table->Find("RepositorySupportLevel", name).value_or("").GetNumber(level);
  return level;
}

bool ConversionTable::Translate(const TQString& layer, const TQString& rdbms, Names& names) const {
  const std::optional<TQString> layer_entry = Find("NetworkLayer", layer);
  const std::optional<TQString> rdbms_entry = Find("RdbmsName", rdbms);
  const auto [new_layer, keys] = SplitAt(layer_entry ? layer_entry->View() : "", ',');
  const auto [new_rdbms, layer_of_rdbms] = SplitAt(rdbms_entry ? rdbms_entry->View() : "", ',');
  names = {TQString(layer_of_rdbms.value_or(new_layer)), TQString(new_rdbms), TQString(keys.value_or(""))};
  return layer_entry && rdbms_entry;
}

ConversionTable::Names ConversionTable::GetDefaultNames() const {
  return {Find(kDefaultSection, "NetworkLayer").value_or(kBuiltInLayer),
          Find(kDefaultSection, "RdbmsName").value_or(kBuiltInRdbms), ""};
}

std::optional<ConversionTable::Template> ConversionTable::FindConnectTemplate(const TQString& key) const {
  return FindTemplate("ConnectionString", key);
}

std::optional<ConversionTable::Template> ConversionTable::FindParameterTemplate(const TQString& key) const {
  return FindTemplate("ParameterString", key);
}

std::optional<ConversionTable::Template> ConversionTable::FindDefaultConnectTemplate() const {
  return FindConnectTemplate(Find(kDefaultSection, "ConnectString").value_or(""));
}

std::optional<ConversionTable::Template> ConversionTable::FindDefaultParameterTemplate() const {
  return FindParameterTemplate(Find(kDefaultSection, "ParamString").value_or(""));
}

std::optional<TQString> ConversionTable::Find(const char* section, TQString name) const {
  name.Replace("*", "\\*");
  return file_.Part(section).Find(name);
}

std::optional<ConversionTable::Template> ConversionTable::FindTemplate(const char* section, const TQString& key) const {
  const std::optional<TQString> entry = Find(section, key);
  if (!entry) return std::nullopt;
  const auto [number, text] = SplitAt(entry->View(), ',');
  if (!text) return Template{*entry, std::nullopt};
  uint16_t count = 0;
  TQString(number).GetNumber(count);
  return Template{TQString(*text), count};
}

}  // namespace tq
