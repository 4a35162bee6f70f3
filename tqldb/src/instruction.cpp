/*
 * Computes the calls of a formula on the stack of a TQCallContext, and stores call trees in
 * archives. Execute and Evaluate both go through Run, which chooses between the descriptor's
 * evaluator, its handler and a user function; the first pushes the result, the second hands it
 * over. Nested calls enter Run again through EvaluateArgument, so the stack's call_depth_ counts
 * the levels of all of them. Reaching kMaxCallDepth sets unwinding_, and calls are then refused
 * until the outermost one has returned.
 */
#include "tqldb/instruction.h"

#include <algorithm>

#include "corekit/object_archive.h"
#include "tqldb/stack.h"
#include "user_call.h"

TQ_DEFINE_CREATABLE_CLASS(_TQInstruction, TQFirst);

namespace {

// One level of a tree that this thread is reading or writing. A level too many fails the archive.
class StreamLevel {
 public:
  explicit StreamLevel(TQArchive& archive) {
    // The depth goes up even when the archive fails, because the destructor takes it down again in
    // both cases.
    if (++depth_ > _TQInstruction::kMaxNesting) archive.Fail();
  }
  StreamLevel(const StreamLevel&) = delete;
  StreamLevel& operator=(const StreamLevel&) = delete;
  ~StreamLevel() { --depth_; }

 private:
  static inline thread_local int32_t depth_ = 0;
};

TQSuccess Refuse(TQValue& result) {
  result.SetError(ValueError::Invalid);
  return TQFailure(ValueError::Invalid);
}

// Takes the handler's result off the stack, together with anything else that it left there.
TQSuccess RunHandler(_TQInstruction& call, TQCallContext& context, TQValue& result) {
  _TQStack& stack = *context.stack;
  // The result must lie above this mark. With a floor of 5 and a count of 8 afterwards, the eighth
  // value is the result and the count goes back to 5.
  const int32_t floor = stack.GetCount();
  const TQSuccess status = call.GetDescriptor()->handler(call, context);
  TQValue* top = nullptr;
  // Without the comparison, a handler that pushed nothing would hand over a value that belongs to
  // its caller.
  if (stack.GetCount() <= floor || !stack.Pop(top)) return Refuse(result);
  result = std::move(*top);
  stack.Truncate(floor);
  return status;
}

}  // namespace

TQInstruction::~TQInstruction() { DeleteArguments(); }

void TQInstruction::DeleteArguments() {
  // A TQValue does not own its instruction, so nested calls are freed here, each deleting its own
  // arguments in turn. Other types give null, which delete ignores.
  for (const TQValue& argument : arguments_) delete argument.GetInstruction();
  arguments_.clear();
}

_TQInstruction::_TQInstruction(TQDictionaryProvider* provider, const char* name, uint32_t count) : provider_(provider) {
  SetName(name);
  SetArgCount(count);
}

TQSuccess _TQInstruction::Init() {
  descriptor_ = nullptr;
  provider_ = nullptr;
  pure_ = true;
  DeleteArguments();
  return TQSuccess::Ok();
}

TQSuccess _TQInstruction::SetName(const TQString& name) {
  name_ = name;
  // The lookup needs the provider, so that must be set before the name. An unknown name is kept
  // all the same, and Write still stores it.
  descriptor_ = provider_ && !name.IsEmpty() ? provider_->FindFunction(name) : nullptr;
  pure_ = descriptor_ && descriptor_->kind == FunctionKind::BuiltIn && descriptor_->pure;
  return TQSuccess::If(descriptor_ != nullptr);
}

TQSuccess _TQInstruction::SetArgCount(uint32_t count) {
  // The count only reserves room, and the cap keeps a huge one from allocating. It neither adds
  // arguments nor limits them.
  arguments_.reserve(std::min<uint32_t>(count, _TQStack::kCapacity));
  return TQSuccess::Ok();
}

TQSuccess _TQInstruction::AddArgument(TQValue* argument) {
  // The caller's value is taken over and deleted here, while a nested call inside it passes to
  // arguments_.
  const std::unique_ptr<TQValue> owned(argument);
  if (owned) AddArgument(std::move(*owned));
  return TQSuccess::If(owned != nullptr);
}

TQSuccess _TQInstruction::SetDictionary(TQDictionaryProvider* provider) {
  // This does not look the function up again; the descriptor stays as it was until the next
  // SetName.
  provider_ = provider;
  return TQSuccess::Ok();
}

TQSuccess _TQInstruction::Execute(TQCallContext& context) {
  if (descriptor_ && descriptor_->is_set_operator) {
    // It counts as a level only inside a function. Elsewhere each row that it computes starts from the top.
    if (!context.stack || context.stack->call_depth_ == 0) return descriptor_->handler(*this, context);
    ++context.stack->call_depth_;
    const TQSuccess status = descriptor_->handler(*this, context);
    --context.stack->call_depth_;
    return status;
  }
  TQValue result;
  const TQSuccess status = Run(context, result);
  // A failed call pushes its error value too, so the caller finds a result whatever the status,
  // unless there is no room.
  return context.stack && context.stack->Push(result).IsSuccess() ? status : TQFailure(ValueError::Invalid);
}

TQSuccess _TQInstruction::Evaluate(TQCallContext& context, TQValue& result) {
  // The caller's value may be a scratch one that a nested read uses too.
  TQValue value;
  const TQSuccess status = Run(context, value);
  result = std::move(value);
  return status;
}

TQValue _TQInstruction::EvaluateArgument(const TQValue& argument, TQCallContext& context) {
  TQValue result;
  if (argument.GetType() != ValueType::Instruction) {
    result = argument;
  } else if (_TQInstruction* call = argument.GetInstruction()) {
    // The status can be dropped, since the failure travels in the value as an error.
    call->Run(context, result);
  } else {
    Refuse(result);
  }
  return result;
}

TQSuccess _TQInstruction::Run(TQCallContext& context, TQValue& result) {
  if (!descriptor_ || descriptor_->is_set_operator || !context.stack) return Refuse(result);
  _TQStack& stack = *context.stack;
  // A formula that reads itself twice would take for ever if the second read were still tried.
  if (stack.call_depth_ >= kMaxCallDepth) stack.unwinding_ = true;
  // A full stack refuses just this call; unlike too great a depth, it does not start the
  // unwinding.
  if (stack.unwinding_ || stack.count_ == _TQStack::kCapacity) return Refuse(result);

  ++stack.call_depth_;
  TQSuccess status;
  if (descriptor_->evaluator) [[likely]] {
    status = descriptor_->evaluator(*this, context, result);
  } else if (descriptor_->handler) {
    status = RunHandler(*this, context, result);
  } else {
    status = tq::RunUserFunction(*this, context, result);
  }
  --stack.call_depth_;

  if (!stack.unwinding_) [[likely]]
    return status;
  // Levels still inside another call keep the flag up; the outermost, back at depth 0, clears it
  // for the next formula. Each of them gives Invalid, whatever it had computed.
  stack.unwinding_ = stack.call_depth_ != 0;
  return Refuse(result);
}

void _TQInstruction::Restore(TQArchiveReader& archive) { Read(archive); }

void _TQInstruction::Save(TQArchiveWriter& archive) const { Write(archive); }

void _TQInstruction::Read(TQInArchive& archive) {
  const StreamLevel level(archive);
  DeleteArguments();
  SetName(archive.ReadValue<TQString>());
  TQReferenceTable* references = provider_ ? provider_->GetReferenceTable() : nullptr;
  // The loop ends at the first failure, so a damaged count does not fill the list with empty
  // arguments.
  for (int32_t left = archive.ReadCount(); left > 0 && !archive.HasFailed(); --left) {
    // The value is in arguments_ before it is read, so DeleteArguments will find any nested call
    // that it receives.
    arguments_.emplace_back().Read(archive, references, provider_);
  }
}

void _TQInstruction::Write(TQOutArchive& archive) const {
  const StreamLevel level(archive);
  // This also ends the recursion when the level was one too many.
  if (archive.HasFailed()) return;
  archive << name_ << GetArgCount();
  TQReferenceTable* references = provider_ ? provider_->GetReferenceTable() : nullptr;
  for (const TQValue& argument : arguments_) argument.Write(archive, references);
}
