#pragma once

#include <cstdint>
#include <vector>

#include "corekit/first.h"
#include "corekit/string.h"

// The type of a function or of an argument. A parameter file writes them as N, A, C (arguments only) and D.
enum class SqlType : uint16_t { Any = 0, Number = 1, Text = 2, Condition = 3, Date = 4 };

// One function that a database offers.
class TQ_EXPORT TQSqlFunction : public TQFirst {
 public:
  // The fields of its entry in a parameter file.
  struct Definition {
    TQString name;
    TQString translations;
    TQString help;
    TQString type;
    TQString in_macro;
    TQString group;
    TQString sql;
  };

  explicit TQSqlFunction(const Definition& definition);

  // What stands before the parenthesis in the template, without ODBC's "{fn ".
  virtual const TQString& GetSqlName() const { return sql_name_; }
  // Each "$" in it is an argument, and the letter that follows gives the type.
  virtual const TQString& GetSqlTemplate() const { return sql_template_; }
  virtual const TQString& GetHelp() const { return help_; }
  virtual const TQString& GetName() const { return name_; }
  // Whether it is an aggregate.
  virtual bool IsGroup() const { return group_; }
  virtual bool IsInMacro() const { return in_macro_; }
  virtual SqlType GetType() const { return type_; }
  virtual uint16_t GetArgumentCount() const { return static_cast<uint16_t>(argument_types_.size()); }
  // Beyond the last, these give an empty text and Any.
  virtual TQString GetTranslation(uint16_t index) const;
  virtual SqlType GetArgumentType(uint16_t index) const;

 private:
  TQString sql_name_;
  TQString name_;
  TQString help_;
  TQString sql_template_;
  SqlType type_;
  bool group_;
  bool in_macro_;
  std::vector<SqlType> argument_types_;
  std::vector<TQString> translations_;
};

// One comparison that a database offers.
class TQ_EXPORT TQSqlOperator : public TQFirst {
 public:
  TQSqlOperator(const TQString& name, const TQString& sql, uint16_t arity) : name_(name), sql_(sql), arity_(arity) {}

  virtual const TQString& GetName() const { return name_; }
  virtual const TQString& GetSql() const { return sql_; }
  virtual uint16_t GetArity() const { return arity_; }

 private:
  TQString name_;
  TQString sql_;
  uint16_t arity_;
};
