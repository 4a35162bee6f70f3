/*
 * Runs single formula texts against a small store and compares their results. Expect passes each
 * example to Run, which sets the text of one formula, executes it at the given row and pops the
 * value from the stack. The status of the latest execution stays in status_ for the test to look
 * at.
 */
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>

#include "store/dictionary.h"
#include "support/started_formats.h"
#include "support/test_store.h"
#include "support/values.h"
#include "tqldb/stack.h"

namespace tq::test {

// A store with the built-in functions, in which single formulas are run.
class FunctionFixture : public testing::Test {
 protected:
  struct Example {
    const char* formula;
    TQValue result;
  };

  FunctionFixture() {
    // The store already shares this dictionary, so it sees the functions entered now.
    EnterBuiltinFunctions(*functions_);
    store_.AddFrame("scratch", {});
  }

  // As a formula of the frame, at that row. Keeps the status.
  TQValue Run(const char* text, const char* frame = "scratch", uint32_t row = 0) {
    TQFormula* formula = nullptr;
    store_.Frame(frame).AddFormula("under test", formula);
    EXPECT_TRUE(formula->SetText(text).IsSuccess()) << text;
    TQEvaluationContext context = formula->GetContext();
    context.row = row;
    status_ = formula->Execute(&context);
    // Execution may move the row while it works but has to put it back.
    EXPECT_EQ(context.row, row) << text;
    // Exactly one value is expected even from a failed formula. Popping it leaves the stack empty
    // for the next run.
    EXPECT_EQ(context.stack->GetCount(), 1) << text;
    TQValue* result = nullptr;
    return context.stack->Pop(result).IsSuccess() ? *result : TQValue();
  }

  void Expect(std::initializer_list<Example> examples, const char* frame = "scratch", uint32_t row = 0) {
    for (const auto& [formula, result] : examples) EXPECT_THAT(Run(formula, frame, row), IsValue(result)) << formula;
  }

  std::optional<StartedFormats> formats_{std::in_place};
  std::shared_ptr<TQFunctionDictionary> functions_ = std::make_shared<TQFunctionDictionary>();
  // Built from functions_, so it must be declared after it.
  TestStore store_{functions_};
  TQSuccess status_;
};

}  // namespace tq::test
