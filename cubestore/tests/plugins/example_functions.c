// An example of a user function library. docs/formulas.md says how to build and install one.

#include <stdlib.h>
#include <string.h>

#include "tqldb/user_functions.h"

// GROSS(net, percent). The arguments come last first.
static void Gross(void) {
  double net;
  double percent;
  TQGetDouble(&percent);
  TQGetDouble(&net);
  TQSetDouble(net + net * percent / 100);
}

// REVERSE(text). An argument can be looked at before it is taken.
static void Reverse(void) {
  int type;
  TQGetType(&type);
  if (type != TQ_USER_STRING) {
    TQSetEmpty();
    return;
  }

  const char* text;
  TQGetString(&text);
  const size_t length = strlen(text);
  char* reversed = calloc(length + 1, 1);
  if (!reversed) {
    TQSetError();
    return;
  }
  for (size_t i = 0; i < length; ++i) reversed[i] = text[length - 1 - i];
  TQSetString(reversed);
  free(reversed);
}

void OnInit(void) {
  TQRegisterFunction(Gross, "double GROSS(double net, double percent)");
  TQRegisterFunction(Reverse, "string REVERSE(string text)");
}
