#pragma once

#include "corekit/first.h"
#include "tqldb/function.h"
#include "tqldb/user_functions.h"

class TQArrayLPTQFirst;
class TQArrayLPVoid;

// The kernel's side of tqldb/user_functions.h: what those functions work on. Each is one pointer for the whole process,
// null at first, and borrowed.

// What TQRegisterFunction appends to the current registration list. It belongs to whoever owns the list.
struct TQ_EXPORT TQFunctionRegistration : TQFirst {
  FunctionKind kind = FunctionKind::User;
  TQFunctionDescriptor::UserFunction address = nullptr;
  char name[TQ_DECLARATION_SIZE] = {};
};

TQ_EXPORT TQArrayLPTQFirst* TQUserLib_GetRegistrationList();
TQ_EXPORT void TQUserLib_SetRegistrationList(TQArrayLPTQFirst* list);
inline void TQUserLib_UseRegistrationList(TQArrayLPTQFirst* list) { TQUserLib_SetRegistrationList(list); }
// Deletes the records when the list is an owning one.
TQ_EXPORT void TQUserLib_ClearRegistrationList();

// A user call sets the first two while it runs, and afterwards puts all three back as they were.
TQ_EXPORT TQCallContext* TQUserLib_GetCurrentContext();
TQ_EXPORT void TQUserLib_SetCurrentContext(TQCallContext* context);
TQ_EXPORT _TQInstruction* TQUserLib_GetCurrentInstruction();
TQ_EXPORT void TQUserLib_SetCurrentInstruction(_TQInstruction* call);
TQ_EXPORT TQArrayLPVoid* TQUserLib_GetCurrentList();
TQ_EXPORT void TQUserLib_SetCurrentList(TQArrayLPVoid* list);

// From the first argument to the last. Fails, and pushes nothing, when they do not all fit.
TQ_EXPORT TQSuccess TQUserLib_PushArguments(const _TQInstruction* call, TQCallContext* context);
TQ_EXPORT TQSuccess TQUserLib_SetCurrentCall(_TQInstruction* call, TQCallContext* context);
// Always succeeds: the getters and setters are safe without a current call.
inline TQSuccess TQUserLib_CheckCurrentCall() { return TQSuccess::Ok(); }
