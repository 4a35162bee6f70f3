#pragma once

#include <system_error>

namespace tq::containers {

// The name of SQLite's own way to the disk, with a stop on the way: every open, read, write, resize, sync and removal
// that it makes is first put to the replacement of os's file calls, so that tests can make SQLite's calls fail as
// they make os's. The files are read and written exactly as without it, but for one thing: a database that is being
// written has the writes of pages that follow one another gathered, a run of them to each call. What is gathered goes
// to the file before any other call on it, and at the end of each transaction.
const char* GetInterceptedVfsName();

// Why the last file call of this thread that failed did so, in the system's terms, or nothing when none has since the
// last time that this was asked.
std::error_code TakeFileCallFailure();

}  // namespace tq::containers
