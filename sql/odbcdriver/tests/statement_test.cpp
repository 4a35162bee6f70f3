#include <atomic>
#include <thread>

#include "database_fixture.h"
#include "sqlhub/catalogue.h"
#include "utilkit/time.h"
#include "utilkit/time_zone.h"

namespace tq::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Statement : public DatabaseTest {
 protected:
  void BindInput(uint16_t number, SqlBufferType buffer_type, SqlDataType type, auto& value, TQSqlLength* length) {
    ASSERT_DOES(cursor_,
                BindParameter(number, SqlDirection::In, buffer_type, type, 0, 0, &value, sizeof value, length));
  }

  TQString EndlessQuery() const { return "SELECT count(*) FROM (" + Numbers(INT32_MAX) + ") AS t"; }
};

TEST_P(Statement, ReadsItsParametersAtEachExecution) {
  Execute("CREATE TABLE t (n BIGINT, d DOUBLE PRECISION, s TEXT, day DATE)");
  int64_t number = 1LL << 40;
  double real = 2.5;
  char text[] = "it's \xE9 and more";
  TQSqlLength text_length = 6;
  TQSqlTimestamp day{2024, 3, 1};
  ASSERT_DOES(cursor_, Prepare("INSERT INTO t VALUES (?, ?, ?, ?)"));
  BindInput(1, SqlBufferType::Int64, SqlDataType::BigInt, number, nullptr);
  BindInput(2, SqlBufferType::Double, SqlDataType::Unknown, real, nullptr);
  BindInput(3, SqlBufferType::Text, SqlDataType::VarChar, text, &text_length);
  BindInput(4, SqlBufferType::Timestamp, SqlDataType::Date, day, nullptr);
  for (const TQSqlLength length : {TQSqlLength{6}, kSqlNull, TQSqlLength{0}}) {
    text_length = length;
    ASSERT_DOES(cursor_, Exec());
    ++number;
  }
  int64_t changed = 0;
  ASSERT_DOES(cursor_, RowCount(changed));
  EXPECT_EQ(changed, 1);

  ASSERT_DOES(cursor_, Free(SqlFree::Bindings));
  EXPECT_THAT(Select("SELECT n, d, s FROM t WHERE day = '2024-03-01' ORDER BY n"),
              ElementsAre("1099511627776|2.5|it's \xE9", "1099511627777|2.5|NULL", "1099511627778|2.5|"));
  ASSERT_DOES(cursor_, ExecDirect("DELETE FROM t WHERE n = 0"));
  ASSERT_DOES(cursor_, RowCount(changed));
  EXPECT_EQ(changed, 0);
}

TEST_P(Statement, GivesTheDatabasesOwnErrorAndGoesOn) {
  EXPECT_THAT(Select("SELECT * FROM nowhere"), ElementsAre(HasSubstr("nowhere")));
  EXPECT_THAT(Select(TQString("SELECT 1\0 + 1", 13)), ElementsAre(HasSubstr("NUL")));
  EXPECT_THAT(Select("SELECT 1"), ElementsAre("1"));
  EXPECT_EQ(ErrorsOf(*cursor_), "");
  EXPECT_TRUE(cursor_->MoreResults().IsThirdState());
}

TEST_P(Statement, MayEndInALineComment) {
  struct Case {
    const char* statement;
    const char* value;
    bool is_for_postgres_only = false;
  } const cases[] = {
      {"SELECT 1 -- x", "1"},
      {"SELECT 2 --", "2"},
      {"SELECT 3 -- x\n-- y", "3"},
      {"SELECT '--'", "--"},
      {"SELECT 'it''s -- a text' -- x", "it's -- a text"},
      {"SELECT 'a\n--b' /* -- */", "a\n--b"},
      {"SELECT \"n\" FROM (SELECT 4 AS \"n\") AS \"--\" -- x", "4"},
      {"SELECT $$it's$$ -- x", "it's", true},
      {"SELECT $q$ $$ ' $q$ -- x", " $$ ' ", true},
      {"SELECT E'\\'' -- x", "'", true},
      {"SELECT 5 /* /* */ ' */ -- x", "5", true},
  };
  for (const Case& c : cases) {
    if (c.is_for_postgres_only && IsSqlite()) continue;
    EXPECT_THAT(Select(c.statement), ElementsAre(c.value)) << c.statement;
    ASSERT_DOES(cursor_, Prepare(c.statement));
    ASSERT_DOES(cursor_, Exec());
    EXPECT_THAT(ReadRows(*cursor_), ElementsAre(c.value)) << c.statement;
  }
}

TEST_P(Statement, DescribesItsColumns) {
  Execute("CREATE TABLE t (\"pr\xE9nom\" VARCHAR(20), n BIGINT, d DECIMAL(5, 2), day DATE)");
  Execute("INSERT INTO t VALUES ('a', 1, 0.5, '2024-01-01')");
  Execute("SELECT t.*, count(*) AS total, CAST(d AS DOUBLE PRECISION) AS \"t.real\" FROM t GROUP BY 1, 2, 3, 4");
  using enum SqlDataType;
  const std::pair<const char*, SqlDataType> expected[] = {
      {"pr\xE9nom", VarChar}, {"n", BigInt}, {"d", Decimal}, {"day", Date}, {"total", BigInt}, {"t.real", Double}};
  TQString name;
  SqlDataType type = Unknown;
  uint32_t size = 0;
  int16_t scale = 0;
  SqlNullability nullability{};
  for (uint16_t column = 1; column <= std::size(expected); ++column) {
    ASSERT_DOES(cursor_, DescribeCol(column, name, type, size, scale, nullability));
    EXPECT_STREQ(name, expected[column - 1].first);
    EXPECT_EQ(type == Float ? Double : type == Numeric ? Decimal : type, expected[column - 1].second) << name;
    EXPECT_TRUE(column != 1 || size == 20) << size;
  }
  EXPECT_FALSE(cursor_->DescribeCol(7, name, type, size, scale, nullability).IsSuccess());

  char label[7];
  TQSqlLength length = 0;
  ASSERT_DOES(cursor_, ColAttributes1(1, SqlColumnText::Label, label, sizeof label, length));
  EXPECT_STREQ(label, "pr\xE9nom");
  EXPECT_TRUE(TQSqlIsWarning(cursor_->ColAttributes1(1, SqlColumnText::Label, label, sizeof label - 1, length)));
  EXPECT_EQ(length, kSqlCut);
  int64_t width = 0;
  ASSERT_DOES(cursor_, ColAttributes2(1, SqlColumnNumber::DisplaySize, width));
  EXPECT_EQ(width, 20);
}

TEST_P(Statement, ListsTheCatalogue) {
  Execute("CREATE TABLE shop (id INTEGER PRIMARY KEY, name TEXT)");
  Execute("CREATE TABLE sale (shop INTEGER REFERENCES shop (id))");
  Execute("CREATE VIEW shown AS SELECT * FROM shop");

  ASSERT_DOES(cursor_, ExecTables("", "", "sh%", "TABLE,VIEW"));
  EXPECT_THAT(ReadRows(*cursor_, {SqlTableField::Table, SqlTableField::Kind}), ElementsAre("shop|TABLE", "shown|VIEW"));
  ASSERT_DOES(cursor_, ExecColumns("", "", "shop", ""));
  EXPECT_THAT(ReadRows(*cursor_, {SqlColumnField::Column}), ElementsAre("id", "name"));
  ASSERT_DOES(cursor_, ExecPrimaryKeys("", "", "shop"));
  EXPECT_THAT(ReadRows(*cursor_, {SqlPrimaryKeyField::Column, SqlPrimaryKeyField::Position}), ElementsAre("id|1"));
  ASSERT_DOES(cursor_, ExecForeignKeys("", "", "", "", "", "sale"));
  EXPECT_THAT(ReadRows(*cursor_, {SqlForeignKeyField::PrimaryTable, SqlForeignKeyField::ForeignColumn}),
              ElementsAre("shop|shop"));
  ASSERT_DOES(cursor_, ExecProcedures("", "", "none_such"));
  EXPECT_THAT(ReadRows(*cursor_), ElementsAre());
}

TEST_P(Statement, CanBeBrokenOffFromAnotherThread) {
  std::atomic<bool> ended = false;
  std::jthread breaker([&] {
    while (!ended) {
      cursor_->Break();
      std::this_thread::yield();
    }
  });
  const Rows rows = Select(EndlessQuery());
  ended = true;
  breaker.join();
  EXPECT_THAT(rows, ElementsAre(HasSubstr("HY008")));
}

TEST_P(Statement, ReadsTheDatabasesClockWithoutLosingItsRows) {
  Execute(Numbers(2));
  TQTime now;
  ASSERT_DOES(cursor_, GetRdbmsDate(now, TQTimeZone::GetGMT()));
  EXPECT_FALSE(now == TQTime());
  EXPECT_THAT(ReadRows(*cursor_), ElementsAre("1", "2"));
}

TEST_P(Statement, TakesATimeOutOnlyWhereItWorks) {
  EXPECT_EQ(cursor_->SetOption1(SqlCursorOption::QueryTimeOut, 60).IsSuccess(), !IsSqlite());
  if (!IsSqlite()) {
    EXPECT_THAT(Select("SHOW statement_timeout"), ElementsAre("1min"));
  }
}

INSTANTIATE_FOR_BOTH(Statement);

class Procedure : public Statement {};

TEST_P(Procedure, IsListedAndWritesItsOutputs) {
  Execute(
      "CREATE FUNCTION greet(IN who TEXT, OUT greeting TEXT, OUT n INTEGER) AS 'SELECT who || ''!'', 7' LANGUAGE sql");
  ASSERT_DOES(cursor_, ExecProcedureColumns("", "", "greet", ""));
  EXPECT_THAT(ReadRows(*cursor_, {SqlProcedureColumnField::Column, SqlProcedureColumnField::Direction}),
              ElementsAre("who|1", "greeting|4", "n|4"));

  char who[] = "Ren\xE9";
  char greeting[16];
  int32_t number = 0;
  TQSqlLength who_length = 4, length = 0;
  BindInput(1, SqlBufferType::Text, SqlDataType::VarChar, who, &who_length);
  ASSERT_DOES(cursor_, BindParameter(2, SqlDirection::Out, SqlBufferType::Text, SqlDataType::VarChar, 0, 0, greeting,
                                     sizeof greeting, &length));
  ASSERT_DOES(cursor_, BindParameter(3, SqlDirection::Out, SqlBufferType::Int32, SqlDataType::Integer, 0, 0, &number,
                                     sizeof number, nullptr));
  Execute("{call greet(?, ?, ?)}");
  EXPECT_EQ(std::string(greeting, length), "Ren\xE9!");
  EXPECT_EQ(number, 7);
}

TEST_P(Procedure, GoesThroughSeveralResults) {
  EXPECT_THAT(Select("SELECT 1; SELECT 2, 3"), ElementsAre("1"));
  ASSERT_DOES(cursor_, MoreResults());
  EXPECT_THAT(ReadRows(*cursor_), ElementsAre("2|3"));
}

INSTANTIATE_FOR(Procedure, Database::PostgreSQL);

}  // namespace
}  // namespace tq::test
