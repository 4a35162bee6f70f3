#pragma once

#include <memory>

#include "cubestore/function_dictionary.h"
#include "utilkit/dictionary.h"

// What the documents of one agent share. An agent that has the store as its implementation derives from this, and the
// store fills it before it makes the first document. It is inline, so the agent need not link the store.
struct TQ_EXPORT TQLdbAgentState {
  TQLdbAgentState() = default;
  TQLdbAgentState(const TQLdbAgentState&) = delete;
  TQLdbAgentState& operator=(const TQLdbAgentState&) = delete;
  ~TQLdbAgentState() { libraries.DeleteAll(); }

  std::shared_ptr<TQFunctionDictionary> functions = std::make_shared<TQFunctionDictionary>();
  TQDictionaryLPTQFirst libraries;  // the user function libraries, by path
  bool is_built = false;
};
