#pragma once

#include <cstdint>
#include <memory>

#include "corekit/first.h"
#include "corekit/string.h"
#include "sqlprofile/sql_function.h"

class TQArrayTQString;
class TQConfigFile;
class TQFileDescriptor;

// How one database speaks SQL through one network layer: its keywords, its rules for names, its functions and its
// operators. Once it is loaded, any number of threads may ask it.
class TQ_EXPORT TQSqlParameterFile : public TQFirst {
 public:
  // Only functions that may stand in a macro are known by their names.
  enum class FunctionKey : int32_t { SqlName = 0, Name = 1 };
  enum class GroupFilter : int32_t { Scalars = 0, Aggregates = 1, All = 2 };
  // Whether table names take an owner, or a qualifier.
  enum class PrefixMode : int32_t { Yes = 0, No = 1, Other = 2 };
  enum class RefreshColumnsType : int32_t { All = 0, Owner = 1, Qualifier = 2, Table = 3 };
  enum class OuterJoins : int32_t { Odbc = 0, Informix = 1, Default = 2 };

  TQSqlParameterFile(const TQString& rdbms, const TQString& network_layer);
  ~TQSqlParameterFile() override;

  // Replaces all that was read before, so functions and operators that were handed out are gone.
  virtual void Parse(TQConfigFile& file);
  // Parses the file that the layer's data file names. False, with nothing changed, when it is not found or not opened.
  virtual bool Load();

  // The lists are the caller's: FreeFunctionList and FreeOperatorList are a plain delete.
  virtual TQArrayTQString* GetFunctions(FunctionKey key) const;
  virtual TQArrayTQString* GetNumberFunctions(GroupFilter filter, FunctionKey key) const;
  virtual TQArrayTQString* GetCharFunctions(FunctionKey key) const;
  virtual TQArrayTQString* GetDateFunctions(FunctionKey key) const;
  virtual void FreeFunctionList(TQArrayTQString* list) const;

  // Null when there is none.
  virtual const TQSqlFunction* GetFunction(const TQString& name, FunctionKey key) const;
  virtual const TQSqlOperator* GetOperator(const TQString& name) const;

  // The arithmetic operators for operands of a type or, whatever the type, the comparisons.
  virtual TQArrayTQString* GetOperatorTexts(SqlType type, bool arithmetic) const;
  virtual TQArrayTQString* GetArithmeticOperators() const { return GetOperatorTexts(SqlType::Any, true); }
  virtual TQArrayTQString* GetNumberOperators() const { return GetOperatorTexts(SqlType::Number, true); }
  virtual TQArrayTQString* GetCharOperators() const { return GetOperatorTexts(SqlType::Text, true); }
  virtual TQArrayTQString* GetDateOperators() const { return GetOperatorTexts(SqlType::Date, true); }
  virtual TQArrayTQString* GetComparisonOperators() const { return GetOperatorTexts(SqlType::Any, false); }
  virtual void FreeOperatorList(TQArrayTQString* list) const { FreeFunctionList(list); }

  virtual bool IsNameChar(char c) const;
  // Spaces at either end do not count.
  virtual bool IsValidName(const TQString& name) const;
  virtual bool IsValidAlias(const TQString& alias) const { return IsValidName(alias); }
  // Without an accent.
  virtual bool IsLetter(char c) const;

  virtual bool GetGroupByColumn() const { return settings_.group_by_column; }
  virtual bool GetSortByNumber() const { return settings_.sort_by_number; }
  virtual void GetCommaText(TQString& comma) const { comma = settings_.comma; }
  virtual const TQString& GetNetworkLayer() const { return network_layer_; }
  virtual const TQString& GetRdbms() const { return rdbms_; }
  virtual TQString GetSelectKeyword() const { return "@Select"; }
  virtual TQString GetWhereKeyword() const { return "@Where"; }
  virtual TQString GetEscape() const { return "\\"; }
  virtual const TQString& GetConcat() const { return settings_.concat; }
  virtual bool GetExtJoin() const { return settings_.outer_joins; }
  virtual const TQString& GetRightOuter() const { return settings_.right_outer; }
  virtual const TQString& GetLeftOuter() const { return settings_.left_outer; }
  virtual const TQString& GetUnion() const { return settings_.union_keyword; }
  virtual const TQString& GetIntersect() const { return settings_.intersect_keyword; }
  virtual const TQString& GetMinus() const { return settings_.minus_keyword; }
  virtual const TQString& GetComma() const { return settings_.comma; }
  virtual PrefixMode GetOwnerMode() const { return settings_.owner_mode; }
  virtual PrefixMode GetQualifierMode() const { return settings_.qualifier_mode; }
  // A text file in the layer's directory. The caller owns the descriptor; null when the directory is not found.
  virtual TQFileDescriptor* GetStgFile() const { return DescribeTextFile(settings_.strategy_file); }
  virtual const TQString& GetEndSelect() const { return settings_.end_select; }
  virtual bool GetUseBrackets() const { return settings_.use_brackets; }
  virtual bool GetDateWithoutQuote() const { return settings_.date_without_quote; }
  virtual bool GetPathFinderOff() const { return settings_.path_finder_off; }

  // These three read the file again, and take the names as TQRegExp patterns. The first two tell whether the file was
  // read, not whether it has the field: without it, the value stays as it is.
  virtual bool GetValue(const TQString& section, const TQString& label, const TQString& field, TQString& value) const;
  virtual bool GetLongValue(const TQString& section, const TQString& label, const TQString& field,
                            int32_t& value) const;
  virtual bool GetFlagValue(const TQString& section, const TQString& label, const TQString& field) const;

  virtual bool GetNoDistinct() const { return settings_.no_distinct; }
  virtual const TQString& GetYear() const { return settings_.year; }
  virtual const TQString& GetQuarter() const { return settings_.quarter; }
  virtual const TQString& GetMonth() const { return settings_.month; }
  virtual RefreshColumnsType GetRefreshColumnsType() const { return settings_.refresh_columns_type; }
  virtual bool GetCheckOwnerState() const { return settings_.check_owner_state; }
  virtual bool GetCheckQualifierState() const { return settings_.check_qualifier_state; }
  // Like GetStgFile.
  virtual TQFileDescriptor* GetExternSqlFile() const { return DescribeTextFile(settings_.extern_sql_file); }
  virtual bool GetGroupByWithAlias() const { return settings_.group_by_with_alias; }
  virtual bool GetExtJoinInvert() const { return settings_.outer_joins_inverted; }
  virtual bool GetStgRemoveSpace() const { return settings_.strategy_removes_spaces; }
  virtual bool GetCaseSensitive() const { return settings_.case_sensitive; }
  virtual bool GetKeyInfoSupported() const { return settings_.key_info_supported; }
  virtual bool GetBackQuoteSupported() const { return settings_.back_quote_supported; }
  virtual const TQString& GetPrefixSysTable() const { return settings_.system_table_prefix; }
  virtual OuterJoins GetOuterJoinsGeneration() const { return settings_.outer_joins_generation; }
  virtual bool GetExternSortExcludeDistinct() const { return settings_.extern_sort_excludes_distinct; }
  virtual bool GetOuterJoinsComplex() const { return settings_.outer_joins_complex; }

 private:
  class Catalogue;
  class SettingsReader;

  struct Settings {
    TQString left_outer, right_outer, concat, comma, union_keyword, intersect_keyword, minus_keyword, end_select;
    TQString strategy_file, extern_sql_file, system_table_prefix;
    TQString year, quarter, month;
    PrefixMode owner_mode = PrefixMode::No;
    PrefixMode qualifier_mode = PrefixMode::No;
    RefreshColumnsType refresh_columns_type = RefreshColumnsType::Table;
    OuterJoins outer_joins_generation = OuterJoins::Default;
    bool no_distinct = true;
    bool case_sensitive = true;
    bool sort_by_number = false;
    bool group_by_column = false;
    bool group_by_with_alias = false;
    bool outer_joins = false;
    bool outer_joins_inverted = false;
    bool outer_joins_complex = false;
    bool use_brackets = false;
    bool date_without_quote = false;
    bool path_finder_off = false;
    bool check_owner_state = false;
    bool check_qualifier_state = false;
    bool strategy_removes_spaces = false;
    bool key_info_supported = false;
    bool back_quote_supported = false;
    bool extern_sort_excludes_distinct = false;
  };

  TQFileDescriptor* DescribeTextFile(const TQString& base_name) const;

  TQString rdbms_;
  TQString network_layer_;
  std::unique_ptr<Catalogue> catalogue_;
  Settings settings_;
};
