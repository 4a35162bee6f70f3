/*
 * Times the jobs on the store beside an SQLite database and the plain code of Floors, and checks
 * that results agree. kQueries describes the query jobs as data; RunQuery turns an entry into a
 * timed run, in which a Result makes the frame or column and takes it away again, so that runs
 * start alike. CompareWithSqlite and CompareWithFloors share these pieces, while append, save and
 * load have functions of their own. Checks follow the timing, since they read what the last runs
 * of the database and the plain code left.
 */
#include "jobs.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <iterator>
#include <optional>

#include "database.h"
#include "floors.h"

namespace tq::bench {
namespace {

using Sales = Workload::Sales;

constexpr double kAppendBound = 0.20;
constexpr double kFileBound = 0.60;
// Sums of doubles vary in their last bits with the order of adding, and the database may add in
// another order. The group query alone uses this; the others keep a tolerance of 0.
constexpr double kSumTolerance = 1e-9;

// A job that gives a result. Its formula defines the frame "r", or else a column of "sales".
struct Query {
  const char* name;
  double bound;
  const char* formula;
  // What is scanned and read back, in the order of the columns that sql selects, as the two tables
  // are compared. For a column job the first is also the name that the new column gets.
  Names columns;
  const char* sql;
  bool is_column = false;
  const char* source = nullptr;  // defines the frame "s", for the formula to read
  double tolerance = 0;
  bool (*tie)(const Sales&, size_t a, size_t b) = nullptr;  // of a sort: whether two rows have the same keys
};

// Stands by itself because TimeSortByPrice runs it too. It has to come before kQueries, which
// copies it while being initialized.
const Query kSortByPrice = {
    .name = "sort1",
    .bound = 0.08,
    .formula = "SORT(sales,'A',sales/price)",
    .columns = {"id"},
    .sql = "select id from sales order by price",
    .tie = [](const Sales& sales, size_t a, size_t b) { return sales.price[a] == sales.price[b]; },
};

// Each name must be one that Floors::Get knows, or that throws. Where tie is set, id has to be the
// first column, as Agree takes row numbers from there.
const Query kQueries[] = {
    {
        .name = "compute",
        .bound = 0.30,
        .formula = "MULTIPLY(sales/qty[],sales/price[])",
        .columns = {"amount"},
        .sql = "select qty * price from sales",
        .is_column = true,
    },
    {
        .name = "select",
        .bound = 0.40,
        .formula = "SELECTION(sales,LESS(sales/price[],100))",
        .columns = {"id"},
        .sql = "select id from sales where price < 100",
    },
    kSortByPrice,
    {
        .name = "sort2",
        .bound = 0.10,
        .formula = "SORT(sales,'A',sales/region,'D',sales/price)",
        .columns = {"id"},
        .sql = "select id from sales order by region, price desc",
        .tie = [](const Sales& sales, size_t a,
                  size_t b) { return sales.region[a] == sales.region[b] && sales.price[a] == sales.price[b]; },
    },
    {
        .name = "sorttext",
        .bound = 0.13,
        .formula = "SORT(sales,'A',sales/product)",
        .columns = {"id"},
        .sql = "select id from sales order by product",
        .tie = [](const Sales& sales, size_t a, size_t b) { return sales.product[a] == sales.product[b]; },
    },
    {
        .name = "group",
        .bound = 0.06,
        .formula = R"(PROJECTION(s,s/region,s/price,"SUM"))",
        .columns = {"region", "price"},
        .sql = "select region, sum(price) from sales group by region",
        .source = "SORT(sales,'A',sales/region)",
        .tolerance = kSumTolerance,
    },
    {
        .name = "join",
        .bound = 0.20,
        .formula = "JOIN_FULL(sales,customers)",
        .columns = {"id", "credit"},
        .sql = "select id, credit from sales join customers using (customer)",
    },
};

// In the order in which the database gives the columns of its own sales table, since the two are
// compared whole.
const Names kSalesColumns = {"id", "customer", "region", "product", "qty", "price"};

// A query's result is in the document while this lives, and leaves nothing behind for the next run to use.
class Result {
 public:
  // The source comes first, because the formula reads the frame "s". The scan is part of the
  // constructor, so RunQuery counts it in the time.
  Result(Document& document, const Query& query) : document_(document), query_(query) {
    if (query.source) document.Derive("s", query.source);
    if (query.is_column) {
      document.Compute(GetFrame(), query.columns.front(), query.formula);
    } else {
      document.Derive(GetFrame(), query.formula);
    }
    document.Scan(GetFrame(), query.columns);
  }
  // A copy would remove the same frame or column a second time.
  Result(const Result&) = delete;
  Result& operator=(const Result&) = delete;

  // Undoes the constructor from the end: what the formula made goes before the frame "s" that it
  // was made from.
  ~Result() {
    if (query_.is_column) {
      document_.RemoveColumn(GetFrame(), query_.columns.front());
    } else {
      document_.DeleteFrame(GetFrame());
    }
    if (query_.source) document_.DeleteFrame("s");
  }

  Table Read() const { return document_.Read(GetFrame(), query_.columns); }

 private:
  // A column job adds to "sales" itself, so its cleanup removes that one column and keeps the
  // frame.
  const char* GetFrame() const { return query_.is_column ? "sales" : "r"; }

  Document& document_;
  const Query& query_;
};

// One run of the query on the store, which answers its time and leaves nothing behind.
auto RunQuery(Document& document, const Query& query) {
  // The closure holds references to the document and the query, so both must outlive it.
  return [&] {
    // Declared outside the timed call, so that the result is taken away after the time is known.
    std::optional<Result> result;
    return Time([&] { result.emplace(document, query); });
  };
}

// Leaves its result in the table "r".
double TimeQuery(Database& database, const Query& query) {
  return MedianOfRuns([&] {
    // Dropping the last table is left out of the time. The table of the final run stays, for
    // CompareWithSqlite to read.
    database.Execute("drop table if exists r");
    return Time([&] { database.Execute(std::string("create temp table r as ") + query.sql); });
  });
}

auto RunAppend(const Application& application, const Sales& sales) {
  return [&] {
    // A new document for each run, so that every append meets an empty one; making and destroying
    // it is not timed.
    Document document(application);
    return Time([&] { document.Append(sales); });
  };
}

double TimeAppend(const Sales& sales) {
  return MedianOfRuns([&] {
    Database database;
    return Time([&] { database.Append(sales); });
  });
}

// The store's append in turns with plain code's copy, which throws when it differs from the workload.
std::array<double, 2> TimeAppendBesideFloor(const Application& application, const Workload& workload,
                                            const Floors& floors) {
  const Floors::Job copy = floors.Get("append");
  const std::array<double, 2> times = MediansInTurns(RunAppend(application, workload.sales), copy.run);
  // Has to follow the runs, as there is no copy to check before them.
  copy.result();
  return times;
}

struct FileTimes {
  double save = 0;
  double load = 0;
  double floor = 0;  // of writing a file of the same size
  std::string path;
};

FileTimes TimeSaveAndLoad(const Application& application, const Workload& workload, const Floors& floors) {
  FileTimes times;
  // Each run saves a newly filled document to a path of its own and notes it in times.path, so the
  // path left at the end is that of the last file saved. Filling the document is not timed.
  const auto save = [&] {
    Document document(application);
    document.Append(workload.sales);
    document.Append(workload.customers);
    times.path = application.GetFreshPath("sales.ldb");
    return Time([&] { document.Save(times.path); });
  };
  // The store saves first in each turn, so the file whose size plain code writes is there.
  const Floors::Job write =
      floors.GetSave(application.GetFreshPath("plain.bin"), [&] { return std::filesystem::file_size(times.path); });
  const auto [save_time, write_time] = MediansInTurns(save, write.run);
  times.save = save_time;
  times.floor = write_time;
  // Loads the file of the last save, so it has to come after the saves. The document is destroyed
  // after the time is taken.
  times.load = MedianOfRuns([&] {
    std::optional<Document> document;
    return Time([&] { document.emplace(application, times.path); });
  });
  return times;
}

// Rows with equal keys may come in either order, so for a sort the ids are compared place by place
// through tie. With prices 5, 5, 7, the ids 0, 1, 2 and 1, 0, 2 agree, but 0, 2, 1 does not, as 5
// meets 7. An id is used directly as an index into the sales, so it must be the number of its row,
// from 0.
bool Agree(const Query& query, const Sales& sales, const Table& own, const Table& other) {
  const auto row_of = [](const Cell& id) { return static_cast<size_t>(std::get<double>(id)); };
  const auto tie = [&](size_t a, size_t b) { return query.tie(sales, a, b); };
  return HaveSameRows(own, other, query.tolerance) &&
         (!query.tie || std::ranges::equal(own.front(), other.front(), tie, row_of, row_of));
}

}  // namespace

std::vector<Comparison> CompareWithSqlite(const Application& application, const Workload& workload) {
  const Floors floors(workload);
  const auto [own_append_time, append_floor_time] = TimeAppendBesideFloor(application, workload, floors);
  const double append_time = TimeAppend(workload.sales);
  std::vector<Comparison> jobs = {{"append", own_append_time, append_time, kAppendBound, append_floor_time}};

  Document document(application);
  document.Append(workload.sales);
  document.Append(workload.customers);
  Database database;
  database.Append(workload.sales);
  database.Append(workload.customers);
  for (const Query& query : kQueries) {
    const Floors::Job floor = floors.Get(query.name);
    const auto [own_time, floor_time] = MediansInTurns(RunQuery(document, query), floor.run);
    const double other_time = TimeQuery(database, query);
    jobs.push_back({query.name, own_time, other_time, query.bound, floor_time});
    // The timed runs left nothing in the document, so the query runs once more to be read.
    const Table own = Result(document, query).Read();
    Require(Agree(query, workload.sales, own, database.Read("r")), std::string("agreeing on ") + query.name);
    // Stricter than the check against the database: cells and their order must be equal. The plain
    // sorts are stable, so the store has to give ties in row order too.
    Require(own == floor.result(), std::string("agreeing with plain code on ") + query.name);
  }

  const FileTimes file = TimeSaveAndLoad(application, workload, floors);
  // Save and load are set against the database's time to append the sales. Load has no plain
  // counterpart.
  jobs.push_back({"save", file.save, append_time, kFileBound, file.floor});
  jobs.push_back({"load", file.load, append_time, kFileBound});
  Require(Document(application, file.path).Read("sales", kSalesColumns) == database.Read("sales"),
          "loading what was appended");
  return jobs;
}

// Needs no database: the other time and the bound are not given. Of the results, only the plain
// copy of the append is checked.
std::vector<Comparison> CompareWithFloors(const Application& application, const Workload& workload) {
  const Floors floors(workload);
  const auto [own_append_time, append_floor_time] = TimeAppendBesideFloor(application, workload, floors);
  std::vector<Comparison> jobs = {{.job = "append", .own_time = own_append_time, .floor_time = append_floor_time}};
  Document document(application);
  document.Append(workload.sales);
  document.Append(workload.customers);
  for (const Query& query : kQueries) {
    const auto [own_time, floor_time] = MediansInTurns(RunQuery(document, query), floors.Get(query.name).run);
    jobs.push_back({.job = query.name, .own_time = own_time, .floor_time = floor_time});
  }
  const FileTimes file = TimeSaveAndLoad(application, workload, floors);
  jobs.push_back({.job = "save", .own_time = file.save, .floor_time = file.floor});
  jobs.push_back({.job = "load", .own_time = file.load});
  return jobs;
}

std::vector<const char*> ListQueries() {
  std::vector<const char*> names;
  // The names are string literals, so the pointers stay valid for the whole program.
  for (const Query& query : kQueries) names.push_back(query.name);
  return names;
}

std::function<double()> GetQueryRun(Document& document, std::string_view name) {
  // Compares the text of the names, not their pointers, as one side is a string_view. The run
  // keeps a reference to the entry found, which lasts as long as the program, and to the document,
  // which the caller must keep.
  const auto query = std::ranges::find(kQueries, name, &Query::name);
  Require(query != std::end(kQueries), "finding the job " + std::string(name));
  return RunQuery(document, *query);
}

double TimeSortByPrice(const Application& application, const Sales& sales) {
  // This document holds the sales alone, without the customers, as the sort reads nothing else.
  Document document(application);
  document.Append(sales);
  return MedianOfRuns(RunQuery(document, kSortByPrice));
}

}  // namespace tq::bench
