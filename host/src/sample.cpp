/*
 * Builds a throwaway folder with a one-table SQLite database in it and hands out connections to
 * that file. The folder is a member, so it exists before the constructor's body sets TQ_HOME and
 * writes the database, and its destructor removes the contents once the sample goes.
 */
#include "sample.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>

#include "command_error.h"
#include "connections.h"
#include "text.h"

namespace tq::host {
namespace {

constexpr char kDatabase[] = "sample.db";

constexpr char kScript[] = R"(
  CREATE TABLE sales(day DATE, country TEXT, city TEXT, product TEXT, quantity INTEGER, price REAL);
  INSERT INTO sales VALUES
    ('1996-11-18', 'Switzerland', 'Bern',   'Lamp',   4,  24.5),
    ('1996-12-02', 'France',      'Paris',  'Desk',   1, 310),
    ('1997-01-13', 'Switzerland', 'Zürich', 'Chair',  6,  89),
    ('1997-02-04', 'France',      'Lyon',   'Lamp',  11,  24.5),
    ('1997-02-21', 'Switzerland', 'Genève', 'Desk',   2, 310),
    ('1997-03-10', 'Germany',     'Köln',   'Chair',  4,  89),
    ('1997-04-08', 'Switzerland', 'Zürich', 'Lamp',   9,  24.5),
    ('1997-05-15', 'France',      'Lyon',   'Desk',   3, 310),
    ('1997-06-11', 'Germany',     'Köln',   'Lamp',   2,  24.5);
)";

}  // namespace

Sample::TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "tqhost-XXXXXX") {
  // mkdtemp replaces the six X's within the string itself, so from here on the path is the real
  // one. A throw here leaves no constructed folder, and so the destructor does not run.
  if (!mkdtemp(path.data())) throw CommandError("cannot create the folder " + path);
}

Sample::TemporaryFolder::~TemporaryFolder() {
  // With an error code to fill, remove_all reports through it instead of throwing, which would end
  // the program if it happened in a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

Sample::Sample() {
  setenv("TQ_HOME", folder_.path.c_str(), /*replace=*/1);

  sqlite3* database = nullptr;
  int result = sqlite3_open(GetPath(kDatabase).c_str(), &database);
  if (result == SQLITE_OK) result = sqlite3_exec(database, kScript, nullptr, nullptr, nullptr);
  // Closed whether or not the script ran, since SQLite usually gives a handle even when opening
  // fails. The message below needs just the result code, so it can still be had after this.
  sqlite3_close(database);
  if (result != SQLITE_OK) throw CommandError("cannot make the sample database", sqlite3_errstr(result));
}

TQRdbmsConnect Sample::GetConnection() const { return MakeConnection(ToKernel("DATABASE=" + GetPath(kDatabase))); }

}  // namespace tq::host
