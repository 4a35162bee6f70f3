/*
 * Holds nothing but the class definition macro for TQListULong.
 */
#include "utilkit/list.h"

TQ_DEFINE_CLASS(TQListULong, TQFirst);
