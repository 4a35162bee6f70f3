/*
 * Lets a test build calls, run them on a real stack and look at the one value that each leaves.
 * The fixture is itself the dictionary and passes itself to the calls it builds, so it has to live
 * as long as they are used.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "support/values.h"
#include "tqldb/instruction.h"
#include "tqldb/stack.h"

namespace tq::test {

// A stack, and a dictionary that a test fills.
class CallFixture : public testing::Test, public TQDictionaryProvider {
 public:
  CallFixture() { context_.stack = &stack_; }

  const TQFunctionDescriptor* FindFunction(const TQString& name) const override {
    const auto found = functions_.find(name);
    // The pointer leads into the map. Nodes of a std::map stay put, so defining other names later
    // does not invalidate it, and redefining this name changes the descriptor in place.
    return found == functions_.end() ? nullptr : &found->second;
  }
  TQReferenceTable* GetReferenceTable() const override { return references_; }

 protected:
  void Define(const char* name, const TQFunctionDescriptor& function) { functions_.insert_or_assign(name, function); }

  template <class... Arguments>
  std::unique_ptr<_TQInstruction> Call(const char* name, Arguments... arguments) {
    // The number of arguments is given first; the fold over the comma then adds them strictly from
    // left to right.
    auto call = std::make_unique<_TQInstruction>(this, name, sizeof...(arguments));
    (call->AddArgument(std::move(arguments)), ...);
    return call;
  }

  // The one value that executing the call must leave.
  TQValue ResultOf(_TQInstruction& call) {
    const int32_t before = stack_.GetCount();
    status_ = call.Execute(context_);
    EXPECT_EQ(stack_.GetCount(), before + 1);
    TQValue* top = nullptr;
    // Pop hands out a pointer into the stack, so the value is copied before another push can reuse
    // the slot.
    return stack_.Pop(top).IsSuccess() ? *top : TQValue();
  }

  std::map<TQString, TQFunctionDescriptor> functions_;
  // Null means that there is no table. A test with references must set it before it saves or
  // restores a call.
  TQReferenceTable* references_ = nullptr;
  _TQStack stack_;
  TQCallContext context_;
  TQSuccess status_;
};

}  // namespace tq::test
