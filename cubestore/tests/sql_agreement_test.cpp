// The set operators against SQLite, on random frames. Texts are in one case, since only SQL tells the cases apart.

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <random>

#include "function_fixture.h"

namespace tq::test {
namespace {

using enum ColumnType;

// Holds the same random rows twice, in an in-memory SQLite database and in a frame of the store,
// and compares a formula's rows with a query's as lines of text. AddTable has to run first for the
// tables a question names. The test parameter seeds the generator, so a case repeats with the same
// rows.
class SqlAgreement : public FunctionFixture, public testing::WithParamInterface<int> {
 protected:
  struct Question {
    const char* formula;
    const char* query;
  };

  SqlAgreement() {
    sqlite3* database = nullptr;
    sqlite3_open(":memory:", &database);
    database_.reset(database);
  }

  // Only a column whose name starts with "n" has empty cells.
  void AddTable(const std::string& name, const std::vector<TestColumn>& columns, int row_count) {
    std::string names;
    for (const TestColumn& column : columns) names += (names.empty() ? "" : ",") + std::string(column.name);
    // The columns get no declared type, so SQLite keeps each value as its literal was written
    // instead of converting it.
    Query("create table " + name + "(" + names + ")");
    TestRows rows(static_cast<size_t>(row_count));
    for (std::vector<TQValue>& row : rows) {
      std::string literals;
      for (const TestColumn& column : columns) {
        // The first draw happens only for names with "n" and empties about one cell in six;
        // NextValue then draws again. Adding or reordering draws changes the rows that a seed
        // gives.
        row.push_back(column.name[0] == 'n' && random_() % 6 == 0 ? TQValue() : NextValue(column.type));
        literals += (literals.empty() ? "" : ",") + ToLiteral(row.back());
      }
      Query("insert into " + name + " values(" + literals + ")");
    }
    store_.AddFrame(name.c_str(), columns, rows);
  }

  // Compares line by line, so a query has to fix its order or, like the plain selections, rely on
  // SQLite scanning F in the order of its inserts.
  void ExpectSameOrder(std::initializer_list<Question> questions) {
    for (const auto& [formula, query] : questions) EXPECT_EQ(Derive(formula), Query(query)) << formula;
  }

  // Sorting both sides drops the order but not duplicates: a row returned twice on one side alone
  // still fails.
  void ExpectSameRows(std::initializer_list<Question> questions) {
    for (const auto& [formula, query] : questions) EXPECT_EQ(Sorted(Derive(formula)), Sorted(Query(query))) << formula;
  }

 private:
  static std::string ToText(const TQValue& value) { return std::string(static_cast<TQString>(value).View()); }

  static std::string ToLiteral(const TQValue& value) {
    // Texts can be quoted without escaping because NextValue puts no quote into them.
    return value.IsEmpty() ? "null" : value.IsString() ? "'" + ToText(value) + "'" : ToText(value);
  }

  static Lines Sorted(Lines lines) {
    std::ranges::sort(lines);
    return lines;
  }

  static TQValue ReadCell(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
      case SQLITE_NULL:
        return {};
      case SQLITE_TEXT:
        return reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      // Integers and reals both come back as double, so a count and a sum take the same way to
      // text.
      default:
        return sqlite3_column_double(statement, column);
    }
  }

  // Quarters, so that sums are exact in any order.
  TQValue NextValue(ColumnType type) {
    // Only twelve values, so that duplicates and matches between tables are frequent: numbers run
    // from -5 to 6, doubles from -501.25 to (11 - 5) * 100.25 = 601.5.
    const auto number = static_cast<int32_t>(random_() % 12);
    if (type == String) return ("some text " + std::to_string(number)).c_str();
    return type == Double ? TQValue((number - 5) * 100.25) : TQValue(number - 5);
  }

  Lines Derive(const char* formula) {
    store_->DeleteFrame("result");
    TQFrame& frame = store_.Derive("result", formula);
    // The SQL answers have no such column, so it must go before the rows are read.
    frame.RemoveColumn("__ProjectionCount");
    return ReadRows(frame);
  }

  // Also runs create and insert, which yield no rows. If preparing fails, the statement stays
  // null, and stepping null reports misuse, so the loop ends at once.
  Lines Query(const std::string& query) {
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(database_.get(), query.c_str(), -1, &statement, nullptr), SQLITE_OK) << query;
    Lines rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
      std::string& row = rows.emplace_back();
      for (int i = 0; i < sqlite3_column_count(statement); ++i)
        row += (i > 0 ? "|" : "") + ToText(ReadCell(statement, i));
    }
    // sqlite3_close refuses to close a database that still has an unfinalized statement.
    sqlite3_finalize(statement);
    return rows;
  }

  std::mt19937 random_{static_cast<uint32_t>(GetParam())};
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database_{nullptr, sqlite3_close};
};

TEST_P(SqlAgreement, GivesTheSameRows) {
  AddTable("F", {{"k"}, {"t", String, StorageKind::Indexed}, {"nd", Double}, {"ns", String}}, GetParam());
  // For 600, G gets 600 / 30 + 3 = 23 rows; for 0, F is empty while G still has 3.
  AddTable("G", {{"k"}, {"t", String}, {"nv"}}, GetParam() / 30 + 3);
  AddTable("H", {{"k"}}, 3);

  // SQLite ranks null below every value, while SORT puts empties last ascending and first
  // descending, hence the explicit nulls clauses.
  ExpectSameOrder({
      {"SORT(F,'D',/nd,'A',/t,'D',/k,'A',/ns)",
       "select * from F order by nd desc nulls first, t, k desc, ns nulls last"},
      {"SELECTION(F,AND(LESS(F/k[],2),EQUAL(F/ns[],F/t[])))", "select * from F where k < 2 and ns = t"},
      {"SELECTION_EQUALS(F,/k,3,/t,\"some text 4\")", "select * from F where k = 3 and t = 'some text 4'"},
      {"PROJECTION(F,/ns,/k)", "select distinct ns, k from F order by ns nulls last, k"},
      {"PROJECTION(SORT(F,'A',/ns),/ns,/nd,\"SUM\",/k,\"AVERAGE\",/t,\"COUNT\")",
       "select ns, sum(nd), avg(k), count(*) from F group by ns order by ns nulls last"},
      {"PROJECTION(SORT(F,'A',/t,'D',/k),/t,/k,/nd,\"MIN\",/ns,\"MAX\")",
       "select t, k, min(nd), max(ns) from F group by t, k order by t, k desc"},
      {"INTERSECTION(F,G)", "select k, t from F intersect select k, t from G order by k, t"},
      {"MINUS(PROJECTION(F,/k,/t),G)", "select k, t from F except select k, t from G order by k, t"},
  });
  // As k and t are never null, "not in" cannot turn unknown here. nv can be null, so the division
  // compares it with "is", which lets null match null.
  ExpectSameRows({
      {"UNION(F,G)", "select k, t from F union select k, t from G"},
      {"UNION(G,F,G/nv,F/k,G/t,F/ns)", "select nv, t from G union select k, ns from F"},
      {"MINUS(F,G)", "select * from F where (k, t) not in (select k, t from G)"},
      {"PRODUCT(G,H)", "select * from G, H"},
      {"DIVISION(UNION(F,F,F/t,F/t,F/k,F/k),H)",
       "select distinct t from F a where not exists (select k from H except select k from F b where b.t = a.t)"},
      {"DIVISION(G,H)",
       "select distinct t, nv from G a where not exists "
       "(select k from H except select k from G b where b.t = a.t and b.nv is a.nv)"},
      {"JOIN_FULL(F,G)", "select * from F join G using (k, t)"},
      {"JOIN_FULL(F,G,'+','-')", "select * from F left join G using (k, t)"},
      {"JOIN_FULL(F,G,'+','+')", "select * from F full join G using (k, t)"},
      {"JOIN_FULL(H,G,H/k,G/nv,0)", "select G.k, t from H join G on H.k = nv"},
  });
}

// The number of rows is the seed too.
INSTANTIATE_TEST_SUITE_P(Rows, SqlAgreement, testing::Values(0, 1, 40, 129, 130, 600, 4500));

}  // namespace
}  // namespace tq::test
