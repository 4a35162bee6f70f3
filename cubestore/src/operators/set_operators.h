#pragma once

#include "cubestore/function_dictionary.h"

// A set operator rebuilds the frame that owns its formula from one or two others. It copies no cells: it works out
// lists of row numbers, which the owner keeps in hidden index columns, and gives the owner columns that read the
// operands through those.
//
// Each reads all its arguments and all the cells that it needs before it changes the owner. So a wrong argument, which
// fails with the code WrongArgument, leaves the owner as it was. Any other failure leaves it invalid.
namespace tq {

struct SetCall;

void EnterSetOperators(TQFunctionDictionary& functions);

TQSuccess Sort(const SetCall& call);
TQSuccess Selection(const SetCall& call);
TQSuccess SelectionEquals(const SetCall& call);
TQSuccess SelectionNotEmpty(const SetCall& call);
TQSuccess Union(const SetCall& call);
TQSuccess Intersection(const SetCall& call);
TQSuccess Minus(const SetCall& call);
TQSuccess Projection(const SetCall& call);
TQSuccess Product(const SetCall& call);
TQSuccess Division(const SetCall& call);
TQSuccess Join(const SetCall& call);
TQSuccess JoinFull(const SetCall& call);

}  // namespace tq
