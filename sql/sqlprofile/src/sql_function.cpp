/*
 * Takes a function's definition apart: the SQL name and the argument types come from its SQL
 * template, the translations from a text split at the same "$" mark.
 */
#include "sqlprofile/sql_function.h"

#include <span>

#include "text.h"

namespace {

constexpr std::string_view kArgumentMark = "$";

SqlType TypeOfLetter(std::string_view letter) {
  return letter == "A" ? SqlType::Text : letter == "N" ? SqlType::Number : letter == "D" ? SqlType::Date : SqlType::Any;
}

}  // namespace

TQSqlFunction::TQSqlFunction(const Definition& definition)
    : name_(definition.name),
      help_(definition.help),
      sql_template_(definition.sql),
      type_(TypeOfLetter(definition.type.View())),
      group_(definition.group == "Y"),
      in_macro_(definition.in_macro == "Y") {
  // "{fn LEFT($A,$N)}" is cut at the bracket; without "{fn " the name is LEFT. The marks then give
  // Text and Number.
  const auto [callee, arguments] = tq::SplitAt(sql_template_.View(), '(');
  sql_name_ = callee;
  sql_name_ -= "{fn ";

  const std::vector<std::string_view> pieces = tq::Split(arguments.value_or(callee), kArgumentMark);
  // The first piece lies before the first mark and is no argument. Split gives at least one piece,
  // so skipping it is in range.
  for (const std::string_view piece : std::span(pieces).subspan(1)) {
    argument_types_.push_back(piece.starts_with('C') ? SqlType::Condition : TypeOfLetter(piece.substr(0, 1)));
  }
  for (const std::string_view text : tq::Split(definition.translations.View(), kArgumentMark)) {
    translations_.emplace_back(text);
  }
}

TQString TQSqlFunction::GetTranslation(uint16_t index) const {
  return index < translations_.size() ? translations_[index] : TQString();
}

SqlType TQSqlFunction::GetArgumentType(uint16_t index) const {
  return index < argument_types_.size() ? argument_types_[index] : SqlType::Any;
}
