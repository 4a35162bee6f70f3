/*
 * Brackets search the include path without trying this file's own folder.
 */
#include <high/answer.h>

int InBrackets() { return kAnswer; }
