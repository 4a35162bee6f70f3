// Registers names that are taken, and declarations that name nothing.

#include "tqldb/user_functions.h"

static void Clash(void) { TQSetString("clash"); }

void OnInit(void) {
  TQRegisterFunction(Clash, "string UPPER(string)");
  TQRegisterFunction(Clash, "string REVERSE(string)");
  TQRegisterFunction(Clash, "string BARE");
  TQRegisterFunction(Clash, " UNTYPED()");
  TQRegisterFunction(Clash, "  string   SPACED  ()");
}
