#pragma once

#include "tqldb/instruction.h"

namespace tq {

// Pushes the call's arguments, runs its user function and takes off whatever that left. Fails only when the arguments
// do not fit on the stack.
TQSuccess RunUserFunction(_TQInstruction& call, TQCallContext& context, TQValue& result);

// What the C functions are made of. All are safe outside a call.

// The running call's next argument, computed if need be; empty when it has no more.
TQValue PeekArgument();
TQValue TakeArgument();
void SetResult(TQValue result);
// The text's characters, which last until the running call returns.
const char* LendText(const TQString& text);

}  // namespace tq
