// examples/functions/gross_functions.c
#include <tqldb/user_functions.h>

// GROSS(net, percent). The arguments come last first.
static void Gross(void) {
  double net;
  double percent;
  TQGetDouble(&percent);
  TQGetDouble(&net);
  TQSetDouble(net + net * percent / 100);
}

void OnInit(void) { TQRegisterFunction(Gross, "double GROSS(double net, double percent)"); }
