#pragma once

namespace tq::containers {

// The name of SQLite's own way to the disk, with a stop on the way: every open, read, write, resize, sync and removal
// that it makes is first put to the replacement of os's file calls, so that tests can make SQLite's calls fail as
// they make os's. The files are read and written exactly as without it.
const char* GetInterceptedVfsName();

}  // namespace tq::containers
