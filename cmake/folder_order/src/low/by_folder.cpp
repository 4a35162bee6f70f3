/*
 * Reaches the header by its folder, in quotes, through the include path.
 */
#include "high/answer.h"

int ByFolder() { return kAnswer; }
