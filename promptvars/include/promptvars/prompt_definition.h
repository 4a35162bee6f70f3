#pragma once

#include "corekit/string.h"
#include "promptvars/variable.h"

// A prompt that takes its values from an object of a universe, as TQVariableServer::ReplacePrompts found it.
struct TQPromptDefinition {
  TQString question;
  VariableType type = VariableType::Character;
  TQString class_name;
  TQString object_name;
  bool multi_value = false;
  bool free_entry = true;
};
