#pragma once

#include <cstdint>
#include <utility>

#include "corekit/first.h"
#include "corekit/string.h"

// An error recorded against an object. Constructing a record enters it in the process's registry, which from then on
// owns it and keeps the newest twenty: a pointer to one is good until the next error is recorded.
//
// Use TQRecordError rather than "new": it makes no record while there is no registry to own it.
class TQ_EXPORT TQError {
 public:
  static constexpr int32_t kNoModule = 0;

  // The owner may be null. The code is a message number in the module's catalogue.
  TQError(TQFirst* owner, int32_t code, int32_t module);
  // The same error, against another object.
  TQError(TQFirst* owner, const TQError& other) : TQError(owner, other.code_, other.module_) {}
  TQError(const TQError&) = delete;
  TQError& operator=(const TQError&) = delete;
  virtual ~TQError();

  // Empty when the module has no catalogue, or the catalogue no such message.
  virtual TQString GetText(int32_t language) const;

  TQFirst* GetOwner() const { return owner_; }
  int32_t GetCode() const { return code_; }
  int32_t GetModule() const { return module_; }

 private:
  TQFirst* owner_;
  int32_t code_;
  int32_t module_;
};

// An error that carries its own text, the same in every language.
class TQ_EXPORT TQErrorText : public TQError {
 public:
  static constexpr int32_t kCode = -1;

  TQErrorText(TQFirst* owner, TQString text) : TQError(owner, kCode, kNoModule), text_(std::move(text)) {}

  TQString GetText(int32_t /*language*/) const override { return text_; }
  void SetText(const TQString& text) { text_ = text; }

 private:
  TQString text_;
};

class TQErrorRegistry;

// Null unless the base library is started.
TQ_EXPORT TQErrorRegistry* TQGetErrorRegistry();

// "Unknown Error", for callers that have nothing better to show. Null unless the base library is started.
TQ_EXPORT const TQString* TQGetDefaultErrorText();

//   TQRecordError(this, kFileLocked, kModule);
//   TQRecordError<TQErrorText>(this, "The disk is full");
template <class Error = TQError, class... Arguments>
void TQRecordError(Arguments&&... arguments) {
  if (TQGetErrorRegistry()) new Error(std::forward<Arguments>(arguments)...);
}
