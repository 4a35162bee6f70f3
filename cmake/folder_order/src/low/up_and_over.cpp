/*
 * The path starts at this file's folder, so needs no include path.
 */
#include "../high/answer.h"

int UpAndOver() { return kAnswer; }
