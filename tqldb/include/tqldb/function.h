#pragma once

#include <cstdint>
#include <utility>

#include "corekit/first.h"
#include "corekit/string.h"

class TQReferenceTable;
class TQValue;
class _TQInstruction;
class _TQStack;

// What a call runs in. The formula layer derives its evaluation context from this, and its handlers cast back.
struct TQ_EXPORT TQCallContext : TQFirst {
  _TQStack* stack = nullptr;
};

enum class FunctionKind : int32_t { BuiltIn = 1, User = 2 };

// One entry of a function dictionary. It must outlive the calls that were bound to it.
struct TQ_EXPORT TQFunctionDescriptor : TQFirst {
  // Leaves its result on the context's stack.
  using Handler = TQSuccess (*)(_TQInstruction& call, TQCallContext& context);
  // Hands its result straight back, which spares nested calls the stack. The result comes in empty.
  using Evaluator = TQSuccess (*)(_TQInstruction& call, TQCallContext& context, TQValue& result);
  // Takes its arguments and gives its result through tqldb/user_functions.h.
  using UserFunction = void (*)();

  TQFunctionDescriptor(Handler function, bool is_pure) : handler(function), pure(is_pure) {}
  TQFunctionDescriptor(Evaluator function, bool is_pure) : evaluator(function), pure(is_pure) {}
  TQFunctionDescriptor(UserFunction function, TQString registered_text)
      : kind(FunctionKind::User), user_function(function), declaration(std::move(registered_text)) {}

  // A handler that rebuilds the context's frame and leaves no value.
  static TQFunctionDescriptor SetOperator(Handler function) {
    TQFunctionDescriptor descriptor(function, false);
    descriptor.is_set_operator = true;
    return descriptor;
  }

  FunctionKind kind = FunctionKind::BuiltIn;
  // One of these three is set.
  Handler handler = nullptr;
  Evaluator evaluator = nullptr;
  UserFunction user_function = nullptr;
  // The result depends on the arguments alone, so a compiler may fold the call.
  bool pure = false;
  bool is_set_operator = false;
  TQString declaration;
};

// What a call needs of the document that it belongs to.
class TQ_EXPORT TQDictionaryProvider {
 public:
  // Null for an unknown name.
  virtual const TQFunctionDescriptor* FindFunction(const TQString& name) const = 0;
  // For the stream that is being read or written. May be null.
  virtual TQReferenceTable* GetReferenceTable() const = 0;

 protected:
  ~TQDictionaryProvider() = default;
};
