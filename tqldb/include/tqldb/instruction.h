#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "corekit/first.h"
#include "corekit/string.h"
#include "tqldb/function.h"
#include "tqldb/value.h"

// Reads a row of words one at a time. Like TQClearWord, it belongs to the interface without a use in the kernel.
struct TQWordCursor {
  // The word under the cursor; the cursor moves on to the next.
  uint32_t operator++(int) { return *word++; }

  const uint32_t* word = nullptr;
};

// A function's name and its arguments.
class TQ_EXPORT TQInstruction : public TQFirst {
 public:
  TQInstruction() = default;
  TQInstruction(const TQInstruction&) = delete;
  TQInstruction& operator=(const TQInstruction&) = delete;
  // Deletes the nested calls.
  ~TQInstruction() override;

  virtual TQSuccess SetName(const TQString& name) = 0;
  // Announces how many arguments will be added. Only those that really are count.
  virtual TQSuccess SetArgCount(uint32_t count) = 0;
  // Takes over a value made with "new", and the nested call in it. Fails for null.
  virtual TQSuccess AddArgument(TQValue* argument) = 0;

  const TQString& GetName() const { return name_; }
  uint32_t GetArgCount() const { return static_cast<uint32_t>(arguments_.size()); }
  // Until the next argument is added.
  std::span<const TQValue> GetArguments() const { return arguments_; }

 protected:
  void DeleteArguments();

  TQString name_;
  std::vector<TQValue> arguments_;
};

// One call of a compiled formula, and so the root of a tree of calls. It finds its function once, when it is named or
// read. A tree and the stack that it runs on serve one thread at a time.
class TQ_EXPORT _TQInstruction final : public TQInstruction {
  TQ_DECLARE_CLASS();

  // How deep the calls of one tree may lie within each other. A deeper tree can be neither saved nor read.
  static constexpr int32_t kMaxNesting = 256;
  // How many calls may be running on one stack, those of the computed cells that they read included. With one more,
  // every one of them gives ValueError::Invalid.
  static constexpr int32_t kMaxCallDepth = 1000;

  _TQInstruction() = default;
  // The provider is borrowed, and used only in SetName, Restore and Save.
  explicit _TQInstruction(TQDictionaryProvider* provider) : provider_(provider) {}
  _TQInstruction(TQDictionaryProvider* provider, const char* name, uint32_t count);

  // Forgets the function, the provider and the arguments.
  TQSuccess Init();

  // The name, the number of arguments, then each as TQValue::Write has it. An unknown function is no fault of a stream.
  void Restore(TQArchiveReader& archive) override;
  void Save(TQArchiveWriter& archive) const override;
  void Read(TQInArchive& archive);
  void Write(TQOutArchive& archive) const;

  // Fails when the provider has no such function. The name is kept, and the call then gives ValueError::Invalid.
  TQSuccess SetName(const TQString& name) override;
  TQSuccess SetArgCount(uint32_t count) override;
  TQSuccess AddArgument(TQValue* argument) override;
  // Takes over the nested call, if the value is one.
  void AddArgument(TQValue argument) { arguments_.push_back(std::move(argument)); }
  void AddArgument(std::unique_ptr<_TQInstruction> call) { AddArgument(TQValue(call.release())); }
  virtual TQSuccess SetDictionary(TQDictionaryProvider* provider);

  // Runs the call and leaves exactly one value on the context's stack; a set operator leaves none. Fails without a
  // value when the stack is full. Otherwise the status is the function's, and always a success for a user function.
  virtual TQSuccess Execute(TQCallContext& context);
  // The same, but hands the value over and leaves the stack as it was. There always is one: a set operator, which is
  // not run, or a full stack gives ValueError::Invalid. This is the way to compute a cell or to fold a constant.
  TQSuccess Evaluate(TQCallContext& context, TQValue& result);
  // A nested call's result, or else the argument itself.
  static TQValue EvaluateArgument(const TQValue& argument, TQCallContext& context);

  virtual TQSuccess Reserved1(int32_t) { return TQSuccess::Failure(); }
  virtual TQSuccess Reserved2(int32_t) { return TQSuccess::Failure(); }
  virtual TQSuccess Reserved3(int32_t, int32_t) { return TQSuccess::Failure(); }

  // Null for an unknown function.
  const TQFunctionDescriptor* GetDescriptor() const { return descriptor_; }
  TQDictionaryProvider* GetDictionary() const { return provider_; }
  // Starts as the function's own flag. A compiler clears it for a call whose arguments are not all constant.
  bool IsPure() const { return pure_; }
  void SetPure(bool pure) { pure_ = pure; }

 private:
  TQSuccess Run(TQCallContext& context, TQValue& result);

  const TQFunctionDescriptor* descriptor_ = nullptr;
  TQDictionaryProvider* provider_ = nullptr;
  bool pure_ = true;
};
