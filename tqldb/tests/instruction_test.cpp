/*
 * Tests the stack and the calls that run on it: how many values a call leaves, how failures show
 * and what survives saving and restoring. Two small handlers serve as functions: Sum computes a
 * result, while PushArguments leaves its arguments on the stack. Tests that need a call's value go
 * through ResultOf, which also checks that exactly one was left.
 */
#include <algorithm>
#include <vector>

#include "call_fixture.h"
#include "support/streams.h"

namespace tq::test {
namespace {

// Relies on the result coming in empty, since empty + x is x. An error among the arguments sticks,
// because += keeps an error on its left side.
TQSuccess Sum(_TQInstruction& call, TQCallContext& context, TQValue& result) {
  for (const TQValue& argument : call.GetArguments()) result += _TQInstruction::EvaluateArgument(argument, context);
  return TQSuccess::Ok();
}

TQSuccess PushArguments(_TQInstruction& call, TQCallContext& context) {
  for (const TQValue& argument : call.GetArguments()) context.stack->Push(argument);
  return TQSuccess::Ok();
}

struct Table final : TQReferenceTable {
  // An object gets the next free index when it is first asked for and keeps it, so saving one
  // object twice gives the same index.
  int32_t GetReferenceIndex(TQReferable* object) override {
    if (std::ranges::find(objects, object) == objects.end()) objects.push_back(object);
    return static_cast<int32_t>(std::ranges::find(objects, object) - objects.begin());
  }
  // Null for an index past the end is what makes ReadReference register a pending reference.
  // Negative indexes must be sorted out before the call, as ReadReference does.
  TQReferable* GetReference(int32_t index) const override {
    return index < std::ssize(objects) ? objects[static_cast<size_t>(index)] : nullptr;
  }
  void AddPending(int32_t index, const TQObjectRef& reference) override { pending[index] = reference; }

  std::vector<TQReferable*> objects;
  std::map<int32_t, TQObjectRef> pending;
};

class Instruction : public CallFixture {
 protected:
  Instruction() { Define("SUM", {Sum, true}); }
};

TEST(Stack, HoldsThreeHundredValues) {
  _TQStack stack;
  TQValue* slot = nullptr;
  EXPECT_FALSE(stack.Pop(slot).IsSuccess());
  for (int32_t i = 1; i <= 300; ++i) ASSERT_TRUE(stack.Push(i).IsSuccess());
  EXPECT_FALSE(stack.Push(0).IsSuccess());
  EXPECT_FALSE(stack.Reserve(slot).IsSuccess());
  EXPECT_FALSE(stack.GetFreeSlot(slot).IsSuccess());
  ASSERT_TRUE(stack.Pop(slot).IsSuccess());
  ASSERT_TRUE(stack.Reserve(slot).IsSuccess());
  // Reserve hands out the slot that was just popped without clearing it, so the last value pushed
  // successfully, 300, is still there.
  EXPECT_THAT(*slot, IsValue(300));
}

TEST_F(Instruction, LeavesOneValueWhateverAHandlerDoes) {
  Define("PUSH", {PushArguments, false});
  // PUSH leaves 100 and 10, of which only the top one counts, so the sum is 1 + (2 + 3) + 10 = 16.
  // Without arguments it leaves nothing, and Invalid stands in for the value.
  EXPECT_THAT(ResultOf(*Call("SUM", 1, Call("SUM", 2, 3), Call("PUSH", 100, 10))), IsValue(16));
  EXPECT_THAT(ResultOf(*Call("PUSH")), IsValue(ValueError::Invalid));
}

TEST_F(Instruction, ASetOperatorIsNoValue) {
  Define("SET", TQFunctionDescriptor::SetOperator(PushArguments));
  // Run on its own, a set operator leaves nothing on the stack, so ResultOf, which expects one
  // value, does not fit here.
  EXPECT_TRUE(Call("SET")->Execute(context_).IsSuccess());
  EXPECT_EQ(stack_.GetCount(), 0);
  // As an argument it counts as Invalid even though its handler pushed 1, and Sum passes that
  // error on.
  EXPECT_THAT(ResultOf(*Call("SUM", Call("SET", 1))), IsValue(ValueError::Invalid));
}

TEST_F(Instruction, AnUnknownFunctionGivesAnErrorAndKeepsItsName) {
  _TQInstruction call(this);
  EXPECT_FALSE(call.SetName("GONE").IsSuccess());
  call.SetArgCount(5);
  EXPECT_THAT(ResultOf(call), IsValue(ValueError::Invalid));
  EXPECT_FALSE(status_.IsSuccess());
  // The saved count is 0 and not 5, because no argument was actually added.
  EXPECT_EQ(SavedBytes(call), Bytes("0400 'GONE' 00000000"));
}

TEST_F(Instruction, AFullStackFailsTheCall) {
  while (stack_.Push(0).IsSuccess()) continue;
  TQValue result;
  EXPECT_FALSE(Call("SUM", 1)->Execute(context_).IsSuccess());
  // The result is set even though the call fails, so a caller that ignores the status sees an
  // error instead of an empty value.
  EXPECT_FALSE(Call("SUM", 1)->Evaluate(context_, result).IsSuccess());
  EXPECT_THAT(result, IsValue(ValueError::Invalid));
}

// Each run starts two more, so a limit on depth alone would allow about 2^n runs for n levels; the
// first failure has to end them all. The handler's own result of 1 and its Ok must not hide that
// failure.
TEST_F(Instruction, ACallThatRunsItselfTwiceEndsAtOnce) {
  const auto twice = [](_TQInstruction& call, TQCallContext& context, TQValue& result) {
    call.Evaluate(context, result);
    call.Evaluate(context, result);
    result = 1;
    return TQSuccess::Ok();
  };
  Define("TWICE", {+twice, false});
  EXPECT_THAT(ResultOf(*Call("TWICE")), IsValue(ValueError::Invalid));
  // The aborted run must leave nothing behind that would stop the next ordinary call.
  EXPECT_THAT(ResultOf(*Call("SUM", 1)), IsValue(1));
}

TEST_F(Instruction, ComesBackWithItsCallsAndReferences) {
  TQReferable first;
  TQReferable second;
  Table table;
  // Set before saving, because a call gets its table from the dictionary provider.
  references_ = &table;
  const std::string bytes =
      SavedBytes(*Call("SUM", Call("SUM", 7), TQValue(&first), TQValue(&second), TQValue(TQObjectRef())));
  EXPECT_EQ(bytes, Bytes("0300 'SUM' 04000000 0C00 0300 'SUM' 01000000 0500 07000000"
                         "0D00 00000000 0D00 01000000 0D00 FFFFFFFF"));

  // Now the table knows only the first object: index 0 resolves at once, while index 1 has to come
  // back as pending.
  table.objects = {&first};
  _TQInstruction call(this);
  ASSERT_TRUE(RestoreFrom(bytes, call));
  // Binds the table's copy after the reading is done; the restored argument must follow, which the
  // check of arguments[2] shows.
  table.pending.at(1).Bind(&second);
  const std::span<const TQValue> arguments = call.GetArguments();
  ASSERT_EQ(arguments.size(), 4U);
  EXPECT_THAT(ResultOf(*arguments[0].GetInstruction()), IsValue(7));
  EXPECT_EQ(arguments[1].GetObject(), &first);
  EXPECT_EQ(arguments[2].GetObject(), &second);
  EXPECT_EQ(arguments[3].GetObject(), nullptr);
  EXPECT_TRUE(call.IsPure());
}

TEST_F(Instruction, RefusesHugeCountsAndEndlessNesting) {
  _TQInstruction call(this);
  EXPECT_FALSE(RestoreFrom(Bytes("0000 FFFFFF7F 0000"), call));
  EXPECT_FALSE(RestoreFrom(Bytes("0000 FFFFFFFF"), call));
  // Builds a chain of the given number of calls: all but the innermost have one argument, the next
  // call. For 3 levels the wrapper is written twice before the call without arguments.
  const auto nested = [](int levels) {
    std::string bytes;
    while (--levels > 0) bytes += Bytes("0000 01000000 0C00");
    return bytes + Bytes("0000 00000000");
  };
  EXPECT_FALSE(RestoreFrom(nested(50000), call));
  // The limit itself is still allowed. The same call object was refused three times before, so a
  // failed restore must leave it usable.
  EXPECT_TRUE(RestoreFrom(nested(_TQInstruction::kMaxNesting), call));
}

}  // namespace
}  // namespace tq::test
