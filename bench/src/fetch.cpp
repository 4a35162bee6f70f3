#include "fetch.h"

#include <malloc.h>
#include <sql.h>
#include <sqlext.h>

#include <string_view>

#include "database.h"
#include "sqlhub/connection.h"
#include "sqlhub/cursor.h"
#include "sqlhub/manager.h"

namespace tq::bench {
namespace {

using Sales = Workload::Sales;

constexpr double kFetchBound = 1.15;
// The two sides differ by a few percent, and a slow spell of the machine lasts as long as a run of a second or two:
// more runs than a job's, so that one such spell moves the medians less.
constexpr int kFetchRuns = 11;
constexpr char kQuery[] = "select id, customer, region, product, qty, price from sales";
// What the kernel's driver asks for too.
constexpr char kOdbcItems[] = "DRIVER=SQLite3;BigInt=1;FKSupport=1;NoWCHAR=1;";

// The buffers of one fetch, which both sides bind.
class Block {
 public:
  struct Buffer {
    SqlBufferType type;
    SQLSMALLINT odbc_type;
    void* values;
    TQSqlLength width;
    std::vector<TQSqlLength> lengths = std::vector<TQSqlLength>(kRowsPerBlock);
  };

  explicit Block(const Sales& expected) : expected_(expected) {}

  // Calls bind(column number, buffer) for each.
  template <class Bind>
  void BindAll(Bind bind) {
    uint16_t number = 0;
    for (Buffer& buffer : buffers_) bind(++number, buffer);
  }

  // Holds the rows that were fetched against those that are due.
  void Take(size_t count) {
    bool same = count <= expected_.GetRowCount() - taken_;
    for (size_t i = 0; same && i < count; ++i, ++taken_) {
      same = rows_.id[i] == expected_.id[taken_] && rows_.customer[i] == expected_.customer[taken_] &&
             std::string_view(rows_.region[i].data()) == expected_.region[taken_].data() &&
             std::string_view(rows_.product[i].data()) == expected_.product[taken_].data() &&
             rows_.qty[i] == expected_.qty[taken_] && rows_.price[i] == expected_.price[taken_];
    }
    Require(same, "fetching what was written");
  }
  void Finish() const { Require(taken_ == expected_.GetRowCount(), "fetching every row"); }

 private:
  static Buffer BufferOf(std::vector<int32_t>& cells) {
    return {SqlBufferType::Int32, SQL_C_SLONG, cells.data(), sizeof(int32_t)};
  }
  static Buffer BufferOf(std::vector<double>& cells) {
    return {SqlBufferType::Double, SQL_C_DOUBLE, cells.data(), sizeof(double)};
  }
  static Buffer BufferOf(std::vector<Text>& cells) {
    return {SqlBufferType::Text, SQL_C_CHAR, cells.data(), sizeof(Text)};
  }

  const Sales& expected_;
  size_t taken_ = 0;
  Sales rows_{kRowsPerBlock};
  std::vector<Buffer> buffers_ = {BufferOf(rows_.id),      BufferOf(rows_.customer), BufferOf(rows_.region),
                                  BufferOf(rows_.product), BufferOf(rows_.qty),      BufferOf(rows_.price)};
};

double TimeThroughManager(const std::string& login, Block block) {
  TQSqlManager manager;
  TQSqlNetworkLayer* layer = nullptr;
  TQSqlConnection* connection = nullptr;
  TQSqlCursor* cursor = nullptr;
  Require(manager.GetNetworkLayer(layer, "ODBC"), "loading the driver");
  Require(manager.GetConnection(connection, TQString(login), layer), login);
  Require(TQSqlIsDone(connection->Connect()), login);
  Require(manager.GetCursor(cursor, connection), "getting a cursor");
  Require(TQSqlIsDone(cursor->Open()), "opening a cursor");
  const double time = Time([&] {
    Require(cursor->ExecDirect(kQuery), kQuery);
    Require(cursor->SetOption1(SqlCursorOption::RowsPerFetch, kRowsPerBlock), "asking for blocks");
    block.BindAll([&](uint16_t number, Block::Buffer& buffer) {
      Require(cursor->BindCol(number, buffer.type, buffer.values, buffer.width, buffer.lengths.data()), "binding");
    });
    for (uint32_t count = 0; cursor->Fetch(count).IsSuccess();) block.Take(count);
  });
  block.Finish();
  manager.ReleaseCursor(cursor);
  manager.ReleaseConnection(connection);
  manager.ReleaseNetworkLayer(layer);
  return time;
}

void RequireOdbc(SQLRETURN status) { Require(SQL_SUCCEEDED(status), "a call of ODBC"); }

SQLCHAR* OdbcText(const char* text) { return reinterpret_cast<SQLCHAR*>(const_cast<char*>(text)); }

double TimeOnOdbc(const std::string& login, Block block) {
  SQLHANDLE environment = nullptr;
  SQLHANDLE connection = nullptr;
  SQLHANDLE statement = nullptr;
  RequireOdbc(SQLAllocHandle(SQL_HANDLE_ENV, nullptr, &environment));
  RequireOdbc(SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0));
  RequireOdbc(SQLAllocHandle(SQL_HANDLE_DBC, environment, &connection));
  RequireOdbc(SQLDriverConnect(connection, nullptr, OdbcText((kOdbcItems + login).c_str()), SQL_NTS, nullptr, 0,
                               nullptr, SQL_DRIVER_NOPROMPT));
  RequireOdbc(SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement));
  SQLULEN count = 0;
  const double time = Time([&] {
    RequireOdbc(SQLExecDirect(statement, OdbcText(kQuery), SQL_NTS));
    RequireOdbc(SQLSetStmtAttr(statement, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(kRowsPerBlock), 0));
    RequireOdbc(SQLSetStmtAttr(statement, SQL_ATTR_ROWS_FETCHED_PTR, &count, 0));
    block.BindAll([&](uint16_t number, Block::Buffer& buffer) {
      RequireOdbc(SQLBindCol(statement, number, buffer.odbc_type, buffer.values, buffer.width, buffer.lengths.data()));
    });
    while (SQLFetch(statement) == SQL_SUCCESS) block.Take(count);
  });
  block.Finish();
  SQLFreeHandle(SQL_HANDLE_STMT, statement);
  SQLDisconnect(connection);
  SQLFreeHandle(SQL_HANDLE_DBC, connection);
  SQLFreeHandle(SQL_HANDLE_ENV, environment);
  return time;
}

}  // namespace

Comparison CompareFetch(const Application& application, const Sales& sales) {
  const std::string path = application.GetFreshPath("sales.db");
  Database(path).Append(sales);
  const std::string login = "DATABASE=" + path + ';';
  // The two are close, so they take turns: whatever else the machine does then slows both. The ODBC driver spends
  // much of its time in malloc, so neither starts from the heap that the other left.
  std::vector<double> own_times;
  std::vector<double> odbc_times;
  for (int run = 0; run < kFetchRuns; ++run) {
    malloc_trim(0);
    own_times.push_back(TimeThroughManager(login, Block(sales)));
    malloc_trim(0);
    odbc_times.push_back(TimeOnOdbc(login, Block(sales)));
  }
  return {"fetch", Median(own_times), Median(odbc_times), kFetchBound};
}

}  // namespace tq::bench
