/*
 * Reads the SQL parameter file that belongs to a rdbms and a network layer, and answers questions
 * about its functions, operators and settings. Load finds and opens the file through the driver's
 * data, and Parse indexes it once and builds the catalogue and the settings from that index.
 * Functions and operators are then answered from memory, whereas GetValue and the two methods
 * built on it open the file again at each call.
 */
#include "sqlprofile/parameter_file.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "cfgregistry/language_file.h"
#include "corekit/array.h"
#include "corekit/config_file.h"
#include "corekit/file_manager.h"
#include "corekit/hash_map.h"
#include "indexed_file.h"
#include "os/code_page.h"
#include "sqlprofile/drivers.h"
#include "text.h"

using tq::Block;

namespace {

constexpr const char* kArithmeticSigns[] = {"+", "*", "-", "/"};
constexpr const char* kComparisons[] = {"SUP",        "INF",       "EQUAL",       "DIFF",    "STRICT_SUP",
                                        "STRICT_INF", "BETWEEN",   "NOT_BETWEEN", "IN_LIST", "NOT_IN_LIST",
                                        "MATCH",      "NOT_MATCH", "NULL",        "NOT_NULL"};
constexpr std::string_view kNotInNames = "\t !%'()*+,-/<=>[]|";

char Initial(const TQString& text) { return tq::os::ToUpper(text.GetAt(0)); }

// Null when the file is not named, not found or not opened.
std::unique_ptr<TQFile> OpenParameterFile(const TQString& layer, const TQString& rdbms) {
  TQDirectory directory;
  TQString name;
  if (!TQSqlProfile_GetSqlParameterFile(layer, rdbms, directory, name)) return nullptr;
  const std::unique_ptr<TQFileDescriptor> found(TQ_GetFileDescFromCurrLang(name, FileKind::SqlParameters, directory));
  std::unique_ptr<TQFile> file(found ? TQFileManager().CreateReadFile(*found) : nullptr);
  return file && file->Open().IsSuccess() ? std::move(file) : nullptr;
}

}  // namespace

// The functions and the operators.
class TQSqlParameterFile::Catalogue {
 public:
  Catalogue() = default;
  // A function's label only has to have a name, as the function itself is called by its NAME
  // field; an operator is known by its label.
  explicit Catalogue(const Block& file) {
    for (const Block& entry : file.Part("FUNCTIONS").parts) AddFunction(entry);
    for (const Block& entry : file.Part("OPERATORS").parts) AddOperator(entry);
  }

  const TQSqlFunction* FindFunction(const TQString& name, FunctionKey key) const {
    const TQSqlFunction* function = nullptr;
    Functions(key).Lookup(name, function);
    return function;
  }

  // Without a match the list is empty, not null. It belongs to the caller, who gives it back
  // through FreeFunctionList.
  TQArrayTQString* ListFunctions(FunctionKey key, auto wanted) const {
    auto* names = new TQArrayTQString;
    for (const auto& [name, function] : Functions(key)) {
      if (wanted(*function)) names->Add(name);
    }
    return names;
  }

  const TQSqlOperator* FindOperator(const TQString& name) const {
    const auto found = operators_.find(name);
    return found == operators_.end() ? nullptr : &found->second;
  }

 private:
  // Hosts show the lists of functions in the order of the kernel's dictionaries.
  using FunctionMap = TQHashMap<TQString, const TQSqlFunction*, TQTextKey>;

  const FunctionMap& Functions(FunctionKey key) const { return key == FunctionKey::Name ? by_name_ : by_sql_name_; }

  // Of two with one SQL name the first counts; of two with one name, the last.
  void AddFunction(const Block& entry) {
    if (entry.name.IsEmpty()) return;
    const TQSqlFunction& function = functions_.emplace_back(
        TQSqlFunction::Definition{entry.Text("NAME"), entry.Text("TRAD"), entry.Text("HELP"), entry.Text("TYPE"),
                                  entry.Text("IN_MACRO"), entry.Text("GROUP"), entry.Text("SQL")});
    const TQString& sql_name = function.GetSqlName();
    if (!sql_name.IsEmpty() && !FindFunction(sql_name, FunctionKey::SqlName)) by_sql_name_[sql_name] = &function;
    // A function that is not marked IN_MACRO=Y can be found by its SQL name, but not by its name.
    if (function.IsInMacro() && !function.GetName().IsEmpty()) by_name_[function.GetName()] = &function;
  }

  void AddOperator(const Block& entry) {
    if (entry.name.IsEmpty()) return;
    uint16_t arity = 0;
    entry.Text("ARITY").GetNumber(arity);
    operators_.insert_or_assign(entry.name, TQSqlOperator(entry.name, entry.Text("SQL"), arity));
  }

  // A deque, because the maps point to its elements, and adding at the end leaves those where they
  // are; a vector would move them as it grows.
  std::deque<TQSqlFunction> functions_;
  FunctionMap by_sql_name_;
  FunctionMap by_name_;
  std::unordered_map<TQString, TQSqlOperator> operators_;
};

// Turns two labels of the index into the settings. It refers to blocks of that index and must not
// outlive it. A missing section or label is an empty block, so its texts come out empty.
class TQSqlParameterFile::SettingsReader {
 public:
  explicit SettingsReader(const Block& file)
      : general_(file.Part("RDBMS").Part("GENERAL")), dates_(file.Part("DATE").Part("SQL")) {}

  Settings Read() const {
    // The flags have two defaults: no_distinct and case_sensitive hold unless the value begins
    // with N, the others only when it begins with Y. Case does not matter, so "yes" counts as Y.
    return {
        .left_outer = general_.Text("LEFT_OUTER"),
        .right_outer = general_.Text("RIGHT_OUTER"),
        .concat = general_.Text("CONCAT"),
        .comma = general_.Text("COMMA"),
        .union_keyword = general_.Text("UNION"),
        .intersect_keyword = general_.Text("INTERSECT"),
        .minus_keyword = general_.Text("MINUS"),
        .end_select = general_.Text("END_SELECT"),
        .strategy_file = FileName("STG"),
        .extern_sql_file = FileName("EXTERN_SQL_FILE"),
        .system_table_prefix = general_.Text("PREFIX_SYS_TABLE"),
        .year = dates_.Text("YEAR"),
        .quarter = dates_.Text("QUARTER"),
        .month = dates_.Text("MONTH"),
        .owner_mode = Prefix("OWNER"),
        .qualifier_mode = Prefix("QUALIFIER"),
        .refresh_columns_type = Refresh(),
        .outer_joins_generation = Joins(),
        .no_distinct = !IsNo("NO_DISTINCT"),
        .case_sensitive = !IsNo("CASE_SENSITIVE"),
        .sort_by_number = IsYes("SORT_BY_NO"),
        .group_by_column = IsYes("GROUPBYCOL"),
        .group_by_with_alias = IsYes("GROUPBY_WITH_ALIAS"),
        .outer_joins = IsYes("EXT_JOIN"),
        .outer_joins_inverted = IsYes("EXT_JOIN_INVERT"),
        .outer_joins_complex = IsYes("OUTERJOINS_COMPLEX"),
        .use_brackets = IsYes("USE_BRACKETS"),
        .date_without_quote = IsYes("DATE_WITHOUT_QUOTE"),
        .path_finder_off = IsYes("PATH_FINDER_OFF"),
        .check_owner_state = IsYes("CHECK_OWNER_STATE"),
        .check_qualifier_state = IsYes("CHECK_QUALIFIER_STATE"),
        .strategy_removes_spaces = IsYes("STG_REMOVE_SPACE"),
        .key_info_supported = IsYes("KEY_INFO_SUPPORTED"),
        .back_quote_supported = IsYes("BACK_QUOTE_SUPPORTED"),
        .extern_sort_excludes_distinct = IsYes("EXTERN_SORT_EXCLUDE_DISTINCT"),
    };
  }

 private:
  bool IsYes(const char* key) const { return Initial(general_.Text(key)) == 'Y'; }
  bool IsNo(const char* key) const { return Initial(general_.Text(key)) == 'N'; }

  // The index trims values on the left only, so a blank at the end of the line would otherwise
  // become part of the file name.
  TQString FileName(const char* key) const {
    TQString name = general_.Text(key);
    name.Trim();
    return name;
  }

  // An absent key means No, just as N does, while a key with some other text, such as OWNER=X,
  // gives Other. Find is needed to tell these apart, since Text gives an empty string for an
  // absent key.
  PrefixMode Prefix(const char* key) const {
    return IsYes(key) ? PrefixMode::Yes : IsNo(key) || !general_.Find(key) ? PrefixMode::No : PrefixMode::Other;
  }

  RefreshColumnsType Refresh() const {
    const char initial = Initial(general_.Text("REFRESH_COLUMNS_TYPE"));
    return initial == 'A'   ? RefreshColumnsType::All
           : initial == 'O' ? RefreshColumnsType::Owner
           : initial == 'Q' ? RefreshColumnsType::Qualifier
                            : RefreshColumnsType::Table;
  }

  OuterJoins Joins() const {
    const TQString style = general_.Text("OUTERJOINS_GENERATION");
    return style == "ODBC" ? OuterJoins::Odbc : style == "INFORMIX" ? OuterJoins::Informix : OuterJoins::Default;
  }

  const Block& general_;
  const Block& dates_;
};

// Reads nothing yet. The empty catalogue lets the lookups before Load run without a null check and
// find nothing.
TQSqlParameterFile::TQSqlParameterFile(const TQString& rdbms, const TQString& network_layer)
    : rdbms_(rdbms), network_layer_(network_layer), catalogue_(std::make_unique<Catalogue>()) {}

// Defined here because deleting the catalogue needs its full type, which only this file has.
TQSqlParameterFile::~TQSqlParameterFile() = default;

// Replaces the former catalogue, so pointers that GetFunction and GetOperator gave out before are
// no longer valid. The index lasts only for this call; the catalogue and the settings keep their
// own copies of the texts.
void TQSqlParameterFile::Parse(TQConfigFile& file) {
  const Block index = tq::IndexFile(file);
  catalogue_ = std::make_unique<Catalogue>(index);
  settings_ = SettingsReader(index).Read();
}

bool TQSqlParameterFile::Load() {
  const std::unique_ptr<TQFile> file = OpenParameterFile(network_layer_, rdbms_);
  // The catalogue and the settings stay as they were when the file cannot be opened.
  if (!file) return false;
  TQConfigFile text(file.get(), tq::kReadBufferSize);
  Parse(text);
  return true;
}

TQArrayTQString* TQSqlParameterFile::GetFunctions(FunctionKey key) const {
  return catalogue_->ListFunctions(key, [](const TQSqlFunction&) { return true; });
}

TQArrayTQString* TQSqlParameterFile::GetNumberFunctions(GroupFilter filter, FunctionKey key) const {
  return catalogue_->ListFunctions(key, [filter](const TQSqlFunction& function) {
    // A function counts as either an aggregate or a scalar, and All takes both. The type has to be
    // Number in each case, so a group function that gives a date is not listed.
    const GroupFilter group = function.IsGroup() ? GroupFilter::Aggregates : GroupFilter::Scalars;
    return function.GetType() == SqlType::Number && (filter == GroupFilter::All || filter == group);
  });
}

TQArrayTQString* TQSqlParameterFile::GetCharFunctions(FunctionKey key) const {
  return catalogue_->ListFunctions(key, [](const auto& function) { return function.GetType() == SqlType::Text; });
}

TQArrayTQString* TQSqlParameterFile::GetDateFunctions(FunctionKey key) const {
  return catalogue_->ListFunctions(key, [](const auto& function) { return function.GetType() == SqlType::Date; });
}

void TQSqlParameterFile::FreeFunctionList(TQArrayTQString* list) const { delete list; }

const TQSqlFunction* TQSqlParameterFile::GetFunction(const TQString& name, FunctionKey key) const {
  return catalogue_->FindFunction(name, key);
}

const TQSqlOperator* TQSqlParameterFile::GetOperator(const TQString& name) const {
  return catalogue_->FindOperator(name);
}

TQArrayTQString* TQSqlParameterFile::GetOperatorTexts(SqlType type, bool arithmetic) const {
  auto* texts = new TQArrayTQString;
  // The type counts for arithmetic only: Number gives the four signs, Text the concatenation, Any
  // both, and other types nothing. For comparisons the list holds the SQL of those operators that
  // the file defines, in the order of kComparisons.
  if (!arithmetic) {
    for (const char* name : kComparisons) {
      if (const TQSqlOperator* comparison = GetOperator(name)) texts->Add(comparison->GetSql());
    }
    return texts;
  }
  if (type == SqlType::Any || type == SqlType::Number) {
    for (const char* sign : kArithmeticSigns) texts->Add(sign);
  }
  // The concatenation may be a sign that is already listed: with "+" for it, Any still gives four
  // texts, while Text gives "+" alone.
  if ((type == SqlType::Any || type == SqlType::Text) && texts->Find(settings_.concat) < 0)
    texts->Add(settings_.concat);
  return texts;
}

bool TQSqlParameterFile::IsNameChar(char c) const { return kNotInNames.find(c) == std::string_view::npos; }

// Blanks around the name do not count, but one inside does: " MY_TABLE " passes and "MY TABLE"
// does not. An empty name passes, as it has no character to object to.
bool TQSqlParameterFile::IsValidName(const TQString& name) const {
  TQString trimmed = name;
  trimmed.Trim();
  return std::ranges::all_of(trimmed.View(), [this](char c) { return IsNameChar(c); });
}

bool TQSqlParameterFile::IsLetter(char c) const { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// True says that the file was opened, not that the field was found. The file is read again here
// because the index of Parse is not kept.
bool TQSqlParameterFile::GetValue(const TQString& section, const TQString& label, const TQString& field,
                                  TQString& value) const {
  const std::unique_ptr<TQFile> file = OpenParameterFile(network_layer_, rdbms_);
  if (file) TQConfigFile(file.get(), tq::kReadBufferSize).GetFieldValue(section, label, field, value, true);
  return file != nullptr;
}

bool TQSqlParameterFile::GetLongValue(const TQString& section, const TQString& label, const TQString& field,
                                      int32_t& value) const {
  TQString text;
  const bool read = GetValue(section, label, field, text);
  // An empty text leaves value alone, so a caller can set a default beforehand. The return value
  // does not tell the two cases apart.
  if (!text.IsEmpty()) text.GetNumber(value);
  return read;
}

bool TQSqlParameterFile::GetFlagValue(const TQString& section, const TQString& label, const TQString& field) const {
  TQString text;
  return GetValue(section, label, field, text) && Initial(text) == 'Y';
}

// Null when the driver's directory is not known. The file itself is not opened here.
TQFileDescriptor* TQSqlParameterFile::DescribeTextFile(const TQString& base_name) const {
  TQDirectory directory;
  if (!TQSqlProfile_GetDriverDirectory(network_layer_, directory)) return nullptr;
  return TQFileManager().CreateFileDescriptor(directory, base_name, FileKind::Text);
}
