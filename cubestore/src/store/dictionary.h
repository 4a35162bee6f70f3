#pragma once

#include "cubestore/function_dictionary.h"

class TQDictionaryLPTQFirst;

namespace tq {

// The set operators, and then the functions that give values.
TQ_EXPORT void EnterBuiltinFunctions(TQFunctionDictionary& functions);

// Enters the built-in functions, and then, unless the user's settings forbid it, those of the libraries in the folder
// of user libraries. Each library is kept in `libraries` under its path, and belongs to the caller. A library that
// cannot be loaded is skipped, and so is a name that is taken.
TQ_EXPORT TQSuccess BuildFunctionDictionary(TQFunctionDictionary& functions, TQDictionaryLPTQFirst& libraries);

}  // namespace tq
