#include "sqlprofile/connect_converter.h"

#include <string>
#include <vector>

#include "connect_items.h"
#include "conversion_table.h"
#include "repodefs/rdbms_connect.h"
#include "sqlprofile/sections.h"
#include "text.h"

using tq::ConversionTable;
using Names = ConversionTable::Names;
using Template = ConversionTable::Template;

namespace {

constexpr std::string_view kValueEnd = "<#>";
constexpr size_t kMaxValues = 10;

// Stands for a value that is not known, and for a name that no table knows.
constexpr const char* kPlaceholder = "vapid";
constexpr const char* kPlaceholderText = "vapid<#>vapid<#>vapid<#>";
constexpr const char* kPlaceholderConnect = "USER=vapid;PASSWORD=vapid;DATABASE=vapid;";

TQSuccess Failure(ConversionError error) { return TQSuccess::Failure(static_cast<uint16_t>(error)); }

// Mirrors letters and digits within their ranges, and so undoes itself. It hides a text from a glance, no more.
TQString Substituted(std::string_view text) {
  constexpr std::pair<char, char> kRanges[] = {{'A', 'Z'}, {'a', 'z'}, {'0', '9'}};
  std::string result(text);
  for (char& c : result) {
    for (const auto& [first, last] : kRanges) {
      if (c >= first && c <= last) c = static_cast<char>(first + last - c);
    }
  }
  return TQString(result);
}

// The values of the items that the template names. One that is missing is empty.
std::string JoinValues(const Template& item_names, const TQString& connect) {
  const std::vector<tq::ConnectItem> items = tq::ScanItems(connect.View());
  std::vector<std::string_view> keys = tq::Split(item_names.text.View(), ",");
  keys.resize(std::min<size_t>(keys.size(), item_names.count.value_or(0)));
  std::string text;
  for (const std::string_view key : keys) {
    if (const tq::ConnectItem* item = tq::FindItem(items, key)) text += tq::UnescapeValue(item->value);
    text += kValueEnd;
  }
  return text;
}

// Escaped, to stand in a connect string. A data source that the text names comes first.
std::vector<std::string> SplitValues(const TQString& text, size_t count) {
  std::vector<std::string> values;
  if (const TQSubString source = text.FindBetween("DSN=", ";"); !source.IsNull()) {
    values.push_back(tq::EscapeValue(source.View()));
  }
  for (const std::string_view value : tq::Split(text.View(), kValueEnd)) {
    if (values.size() < std::min(count, kMaxValues)) values.push_back(tq::EscapeValue(value));
  }
  return values;
}

// Puts the next value, or else nothing, for each "%s", and a percent sign for "%%".
TQString Expand(std::string_view form, const std::vector<std::string>& values) {
  TQString text;
  auto next = values.begin();
  while (!form.empty()) {
    const bool is_place = form.starts_with("%s");
    if (!is_place) {
      text += form.front();
    } else if (next != values.end()) {
      text += *next++;
    }
    form.remove_prefix(is_place || form.starts_with("%%") ? 2 : 1);
  }
  return text;
}

// What a definition in the current form is made from.
struct Recipe {
  TQSuccess status;
  Names names;
  Template connect;
  Template parameters;
};

Recipe DefaultRecipe(const std::optional<ConversionTable>& table, ConversionError error) {
  const Template connect{kPlaceholderConnect, 0};
  if (!table) {
    return {Failure(error),
            {ConversionTable::kBuiltInLayer, ConversionTable::kBuiltInRdbms, ""},
            connect,
            {"Shared=4;Name=%s", 1}};
  }
  return {Failure(error), table->GetDefaultNames(), table->FindDefaultConnectTemplate().value_or(connect),
          table->FindDefaultParameterTemplate().value_or(Template{"Shared=4;Name=%s;", 1})};
}

Recipe FindRecipe(std::string_view old_names) {
  const std::optional<ConversionTable> table = ConversionTable::Open(TQSqlProfile_GetConv31FileName);
  if (old_names.starts_with(',')) return DefaultRecipe(table, ConversionError::NoRdbmsName);
  if (!table) return DefaultRecipe(table, ConversionError::NoTable);

  const auto [rdbms, layer] = tq::SplitAt(old_names, ',');
  Names names;
  const bool known = table->Translate(TQString(layer.value_or(rdbms)), TQString(rdbms), names);
  const auto [connect_key, parameter_key] = tq::SplitAt(names.keys.View(), ',');
  const std::optional<Template> connect = table->FindConnectTemplate(TQString(connect_key));
  const std::optional<Template> parameters = table->FindParameterTemplate(TQString(parameter_key.value_or("")));
  if (!known || !connect || !parameters) return DefaultRecipe(table, ConversionError::NoEntry);
  return {TQSuccess::Ok(), names, *connect, *parameters};
}

TQString ExpandWithPlaceholders(const Template& connect) {
  const size_t count = std::min<size_t>(connect.count.value_or(0), kMaxValues);
  return Expand(connect.text.View(), std::vector<std::string>(count, kPlaceholder));
}

void Fill(TQRdbmsConnect& definition, const TQString& layer, const TQString& rdbms, const TQString& connect,
          const TQString& parameters) {
  definition.SetNetworkLayer(layer);
  definition.SetRdbms(rdbms);
  definition.SetConnect(connect);
  definition.SetParameters(parameters);
  definition.SetFlags(0);
}

TQConnectConverter40 ConvertUnknownDefinition() {
  return TQConnectConverter40(
      TQRdbmsConnect(0, kPlaceholder, kPlaceholder, kPlaceholder, kPlaceholder, kPlaceholder, 0));
}

}  // namespace

TQConnectConverter40::TQConnectConverter40(const TQRdbmsConnect& definition) {
  Names names{"SQL*Net Oracle 7.2", "Oracle 7.1", ""};
  std::string text = kPlaceholderText;
  status_ = Failure(ConversionError::NoTable);

  if (const auto table = ConversionTable::Open(TQSqlProfile_GetConv40FileName)) {
    const bool known = table->Translate(definition.GetNetworkLayer(), definition.GetRdbms(), names);
    const std::optional<Template> item_names = table->FindConnectTemplate(names.keys);
    status_ = known && item_names ? TQSuccess::Ok() : Failure(ConversionError::NoEntry);
    if (status_.IsSuccess()) {
      text = JoinValues(*item_names, definition.GetConnect());
    } else {
      names = table->GetDefaultNames();
      // A default without a count is the text itself. One with a count has no values to name.
      const std::optional<Template> fallback = table->FindDefaultConnectTemplate();
      if (fallback && !fallback->count) {
        text = fallback->text.View();
      } else if (fallback && item_names) {
        text.clear();
      }
    }
  }
  network_layer_ = names.network_layer;
  rdbms_ = names.rdbms;
  connect_text_ = Substituted(text);
}

TQSuccess TQConnectConverter40::GetDefaultNetworkLayer(TQString& layer) const {
  if (const TQConnectConverter40 unknown = ConvertUnknownDefinition(); !unknown.status_) layer = unknown.network_layer_;
  return TQSuccess::Ok();
}

TQSuccess TQConnectConverter40::GetDefaultConnectText(TQString& text) const {
  if (const TQConnectConverter40 unknown = ConvertUnknownDefinition(); !unknown.status_) text = unknown.connect_text_;
  return TQSuccess::Ok();
}

int16_t TQConnectConverter40::GetRepositorySupportLevel(const TQString& name) const {
  return ConversionTable::GetSupportLevel(TQSqlProfile_GetConv40FileName, name);
}

TQConnectConverter31::TQConnectConverter31(const TQString& login_name, const TQString& old_names,
                                           const TQString& old_connect_text)
    : login_name_(login_name) {
  const Recipe recipe = FindRecipe(old_names.View());
  status_ = recipe.status;
  network_layer_ = recipe.names.network_layer;
  rdbms_ = recipe.names.rdbms;
  connect_ = !status_ ? ExpandWithPlaceholders(recipe.connect)
                      : Expand(recipe.connect.text.View(),
                               SplitValues(Substituted(old_connect_text.View()), recipe.connect.count.value_or(0)));
  parameters_ = Expand(recipe.parameters.text.View(), {tq::EscapeValue(login_name.View()), std::string(rdbms_.View())});
}

TQSuccess TQConnectConverter31::FillRdbmsConnect(TQRdbmsConnect& definition) const {
  if (status_.IsSuccess()) Fill(definition, network_layer_, rdbms_, connect_, parameters_);
  return TQSuccess::If(status_.IsSuccess());
}

TQSuccess TQConnectConverter31::GetDefaultDefinition(TQRdbmsConnect& definition) const {
  if (const Recipe recipe = FindRecipe(kPlaceholder); !recipe.status) {
    definition.SetLogName(login_name_);
    Fill(definition, recipe.names.network_layer, recipe.names.rdbms, ExpandWithPlaceholders(recipe.connect),
         Expand(recipe.parameters.text.View(), {tq::EscapeValue(login_name_.View())}));
  }
  return TQSuccess::Ok();
}

int16_t TQConnectConverter31::GetRepositorySupportLevel(const TQString& name) const {
  return ConversionTable::GetSupportLevel(TQSqlProfile_GetConv31FileName, name);
}
