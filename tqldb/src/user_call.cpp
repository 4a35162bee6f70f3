/*
 * Runs the functions of user libraries, which have no parameters and so reach their call through
 * process-wide slots. RunUserFunction pushes the arguments, points the slots at the call, runs the
 * function, and then restores slots and stack. Meanwhile PopArgument takes arguments from the top,
 * the last one first, and SetResult and LendText store into the RunningCall. When a context was
 * set by hand and there is no RunningCall, results go onto the stack and a lent text into one
 * static string.
 */
#include "user_call.h"

#include <memory>
#include <vector>

#include "corekit/process_slot.h"
#include "tqldb/stack.h"
#include "tqldb/user_library.h"
#include "utilkit/object_array.h"

namespace {

struct RunningCall {
  int32_t floor = 0;  // what lies on the stack below this is not the call's to take
  // This stands when the function calls no setter, or is not run at all.
  TQValue result = ValueError::Invalid;
  std::vector<TQString> lent_texts{};
};

TQProcessSlot<RunningCall> running_call;
TQProcessSlot<TQCallContext> current_context;
TQProcessSlot<_TQInstruction> current_instruction;
TQProcessSlot<TQArrayLPVoid> current_list;
TQProcessSlot<TQArrayLPTQFirst> registration_list;

// Sets a slot until the end of the scope.
template <class T>
class SlotScope {
 public:
  SlotScope(TQProcessSlot<T>& slot, T* object) : slot_(slot), previous_(slot.Get()) { slot.Set(object); }
  SlotScope(const SlotScope&) = delete;
  SlotScope& operator=(const SlotScope&) = delete;
  // A nested argument may run another user function, and the outer one must then find its own call
  // again.
  ~SlotScope() { slot_.Set(previous_); }

 private:
  TQProcessSlot<T>& slot_;
  T* previous_;
};

_TQStack* CurrentStack() {
  const TQCallContext* context = current_context.Get();
  return context ? context->stack : nullptr;
}

// Pops the next argument, and gives its slot, in which a nested call has been replaced by its result.
const TQValue* PopArgument() {
  _TQStack* stack = CurrentStack();
  const RunningCall* call = running_call.Get();
  TQValue* slot = nullptr;
  // With a floor of 4 and two arguments the count starts at 6, and the third pop finds 4 and gives
  // null. Without a running call, only an empty stack ends the arguments.
  if (!stack || (call && stack->GetCount() <= call->floor) || !stack->Pop(slot)) return nullptr;
  *slot = _TQInstruction::EvaluateArgument(TQValue(*slot), *current_context.Get());
  // The slot already counts as free, so a nested call may have used it while it ran; that is why
  // the argument was copied first. Callers must read it before they push anything else.
  return slot;
}

}  // namespace

namespace tq {

TQSuccess RunUserFunction(_TQInstruction& call, TQCallContext& context, TQValue& result) {
  // The floor is taken before the arguments are pushed. Run has made sure that there is a stack.
  RunningCall running{.floor = context.stack->GetCount()};
  const TQFunctionDescriptor::UserFunction function = call.GetDescriptor()->user_function;
  const bool runs = function && TQUserLib_PushArguments(&call, &context).IsSuccess();
  if (runs) {
    const SlotScope running_scope(running_call, &running);
    const SlotScope context_scope(current_context, &context);
    const SlotScope instruction_scope(current_instruction, &call);
    // The list stays the same for now; this scope only undoes a change made during the call.
    const SlotScope list_scope(current_list, current_list.Get());
    function();
    // Drops the arguments that were not taken, whose nested calls are thus never computed.
    context.stack->Truncate(running.floor);
  }
  result = std::move(running.result);
  // An error that the function set still counts as success here, since it travels in the result.
  return runs ? TQSuccess::Ok() : TQFailure(ValueError::Invalid);
}

TQValue PeekArgument() {
  const TQValue* argument = PopArgument();
  if (!argument) return {};
  // What goes back is the computed value, so the next getter does not run a nested call a second
  // time.
  CurrentStack()->Push(*argument);
  return *argument;
}

TQValue TakeArgument() {
  const TQValue* argument = PopArgument();
  return argument ? *argument : TQValue();
}

void SetResult(TQValue result) {
  if (RunningCall* call = running_call.Get()) {
    // A later result replaces an earlier one, whereas without a running call each is pushed.
    call->result = std::move(result);
  } else if (_TQStack* stack = CurrentStack()) {
    stack->Push(result);
  }
}

const char* LendText(const TQString& text) {
  // For a caller that set the current call by hand, a text lasts until the next one is lent.
  static TQString last_text;
  RunningCall* call = running_call.Get();
  return call ? call->lent_texts.emplace_back(text) : (last_text = text);
}

}  // namespace tq

void TQRegisterFunction(void (*function)(), const char* declaration) {
  TQArrayLPTQFirst* list = registration_list.Get();
  if (!list || !function || !declaration) return;
  const std::string_view text = declaration;
  if (text.size() >= TQ_DECLARATION_SIZE) return;
  auto registration = std::make_unique<TQFunctionRegistration>();
  registration->address = function;
  // The copy writes no NUL. The name starts out zeroed and the text has at most 511 characters, so
  // one always follows.
  text.copy(registration->name, text.size());
  list->Add(registration.release());
}

TQArrayLPTQFirst* TQUserLib_GetRegistrationList() { return registration_list.Get(); }

void TQUserLib_SetRegistrationList(TQArrayLPTQFirst* list) { registration_list.Set(list); }

void TQUserLib_ClearRegistrationList() {
  if (TQArrayLPTQFirst* list = registration_list.Get()) list->DeleteAll();
}

TQCallContext* TQUserLib_GetCurrentContext() { return current_context.Get(); }

void TQUserLib_SetCurrentContext(TQCallContext* context) { current_context.Set(context); }

_TQInstruction* TQUserLib_GetCurrentInstruction() { return current_instruction.Get(); }

void TQUserLib_SetCurrentInstruction(_TQInstruction* call) { current_instruction.Set(call); }

TQArrayLPVoid* TQUserLib_GetCurrentList() { return current_list.Get(); }

void TQUserLib_SetCurrentList(TQArrayLPVoid* list) { current_list.Set(list); }

TQSuccess TQUserLib_PushArguments(const _TQInstruction* call, TQCallContext* context) {
  if (!call || !context || !context->stack) return TQSuccess::Failure();
  _TQStack& stack = *context->stack;
  // Added in 64 bits, so that a large argument count cannot wrap. Checking before the first push
  // leaves nothing to undo.
  if (int64_t{call->GetArgCount()} + stack.GetCount() > _TQStack::kCapacity) return TQSuccess::Failure();
  for (const TQValue& argument : call->GetArguments()) stack.Push(argument);
  return TQSuccess::Ok();
}

TQSuccess TQUserLib_SetCurrentCall(_TQInstruction* call, TQCallContext* context) {
  // No RunningCall is set up here, so outside a user call the getters have no floor to stop at.
  current_context.Set(context);
  current_instruction.Set(call);
  return TQSuccess::Ok();
}
