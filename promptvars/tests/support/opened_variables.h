#pragma once

#include <gtest/gtest.h>

#include "promptvars/process.h"
#include "widgetkit/event.h"

namespace tq::test {

// Keeps the library open while it lives, in a base library that is started and outlives it.
class OpenedVariables {
 public:
  OpenedVariables() { EXPECT_TRUE(TQVariables_Open().IsSuccess()); }
  OpenedVariables(const OpenedVariables&) = delete;
  OpenedVariables& operator=(const OpenedVariables&) = delete;
  ~OpenedVariables() { TQVariables_Close(); }

  TQVariableServer& GetServer() const { return *TQVariableServer::GetProcessServer(); }
};

// The controls of the prompt dialogs, for a ScriptedUser. Questions come in the order of their names.
constexpr widgets::ControlId QuestionLabel(int row) { return 28303 + 2 * row; }
constexpr widgets::ControlId AnswerField(int row) { return 28304 + 2 * row; }
inline constexpr widgets::ControlId kQuestionsScrollBar = 100;
inline constexpr widgets::ControlId kValuesButton = 28302;
inline constexpr widgets::ControlId kAllowedValuesList = 28312;

}  // namespace tq::test
