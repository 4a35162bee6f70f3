/*
 * Turns a server's lists, variables and names into vectors of strings that a test can compare
 * whole, and builds variables from such vectors.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "promptvars/variable_server.h"

namespace tq::test {

using Texts = std::vector<std::string>;

inline Texts TextsOf(const TQListTQString& list) {
  Texts texts;
  for (const TQString& text : list) texts.emplace_back(text.View());
  return texts;
}

inline Texts ValuesOf(const TQStdVariable& variable) { return TextsOf(variable.GetValues()); }

inline Texts ValuesOf(const TQVariableServer& server, const char* name) {
  const TQStdVariable* variable = server.Find(name);
  // A name that the server does not know gives "(missing)", which tells it from a variable without
  // values, whose vector is empty.
  return variable ? ValuesOf(*variable) : Texts{"(missing)"};
}

inline Texts NamesIn(const TQVariableServer& server) {
  TQListTQString names;
  server.CollectNames(names, false);
  return TextsOf(names);
}

// Multi-value when it is given several.
inline TQStdVariable MakeVariable(const Texts& values, VariableType type = VariableType::Character) {
  TQStdVariable variable;
  variable.SetDataType(type);
  variable.SetMultiValue(values.size() > 1);
  for (const std::string& value : values) variable.AddValue(TQString(value));
  return variable;
}

inline TQStdVariable& Define(TQVariableServer& server, const char* name, const Texts& values = {},
                             VariableType type = VariableType::Character) {
  // The reference returned comes from Find and not from the temporary given to Add, so a test can
  // go on to change the variable that the server has.
  EXPECT_TRUE(server.Add(name, MakeVariable(values, type)).IsSuccess()) << name;
  return *server.Find(name);
}

}  // namespace tq::test
