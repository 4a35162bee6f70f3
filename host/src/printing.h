#pragma once

#include "cubestore/store.h"

// Tables on the standard output, with a heading first.

namespace tq::host {

enum class Layout { Aligned, TabSeparated };

// Aligned on a terminal, and tab-separated anywhere else.
Layout GetOutputLayout();

// An empty value prints as nothing. A backslash, a tab, a line end and the other control characters are escaped as in
// C, so that a row is one line and no cell can steer the terminal.
void PrintFrame(const TQFrame& frame, Layout layout);

// A row for each frame, with its name, its size and its formula.
void PrintFrameList(TQLDB& store, Layout layout);

}  // namespace tq::host
