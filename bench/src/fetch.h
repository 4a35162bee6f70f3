#pragma once

#include "document.h"
#include "measure.h"

namespace tq::bench {

// Times reading the sales from an SQLite file, in blocks: through the SQL manager and its driver, and on ODBC itself.
// Throws when either gets other rows than were written.
Comparison CompareFetch(const Application& application, const Workload::Sales& sales);

}  // namespace tq::bench
