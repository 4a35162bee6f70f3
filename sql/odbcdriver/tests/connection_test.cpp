/*
 * Tests what a connection promises: transactions, options, quoting, information about itself,
 * storing and loading, and the forms and failures of a login. The Connection suite runs on both
 * databases and the Login suite on PostgreSQL, while the DriverTest cases make their connections
 * without the database fixture. Most cases work through the fixture's connection_ and cursor_. A
 * login test that queries a connection of its own first points cursor_ at a cursor on it, because
 * Select and Execute use that member.
 */
#include <map>

#include "database_fixture.h"
#include "support/postgres_cluster.h"
#include "support/sandbox.h"
#include "support/streams.h"

namespace tq::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Connection : public DatabaseTest {};

TEST_P(Connection, KeepsOnlyWhatIsCommitted) {
  // Created while each statement still commits by itself; otherwise the rollback below would take
  // the table away too.
  Execute("CREATE TABLE t (n INTEGER)");
  ASSERT_DOES(connection_, SetOption1(SqlConnectionOption::AutoCommit, 0));
  Execute("INSERT INTO t VALUES (1)");
  ASSERT_DOES(connection_, Transaction(SqlTransactionEnd::Rollback));
  Execute("INSERT INTO t VALUES (2)");
  ASSERT_DOES(connection_, Transaction(SqlTransactionEnd::Commit));
  // Neither committed nor rolled back, so disconnecting must discard it. Of the three rows only 2
  // is left.
  Execute("INSERT INTO t VALUES (3)");

  ASSERT_DOES(connection_, Disconnect());
  ASSERT_DOES(connection_, Connect());
  // Disconnecting has closed the cursor, and Select gives the error as its only row. The cursor
  // must be opened again after the connection is back.
  EXPECT_THAT(Select("SELECT n FROM t"), ElementsAre(HasSubstr("not open")));
  ASSERT_DOES(cursor_, Open());
  EXPECT_THAT(Select("SELECT n FROM t"), ElementsAre("2"));
}

TEST_P(Connection, ReadOnlyRefusesChangesAndOutlastsADisconnect) {
  Execute("CREATE TABLE t (n INTEGER)");
  ASSERT_DOES(connection_, SetOption1(SqlConnectionOption::ReadOnly, 1));
  ASSERT_DOES(connection_, Disconnect());
  ASSERT_DOES(connection_, Connect());
  ASSERT_DOES(cursor_, Open());
  EXPECT_FALSE(cursor_->ExecDirect("INSERT INTO t VALUES (1)").IsSuccess());
  // Turning the option off works on the open connection, so the same insert succeeds without
  // another connect.
  ASSERT_DOES(connection_, SetOption1(SqlConnectionOption::ReadOnly, 0));
  Execute("INSERT INTO t VALUES (1)");
}

TEST_P(Connection, QuotesAnyTextSoThatItComesBack) {
  // With this setting off, PostgreSQL takes a backslash in a plain literal as an escape, so the
  // quoting has to hold in that mode too.
  if (!IsSqlite()) Execute("SET standard_conforming_strings = off");
  // The last text has a parameter marker and an ODBC escape in braces, both of which must stay
  // mere text inside the literal.
  for (const char* text : {"", "it's", "\\'; DROP TABLE t; --", "a\\b ? {fn x} \xE9"}) {
    TQString literal = text;
    ASSERT_DOES(connection_, QuoteValue(literal));
    EXPECT_THAT(Select("SELECT " + literal), ElementsAre(text));
  }
  // Each quote mark is doubled, so one more than half of the greatest length no longer fits. If
  // the limit were 100, the 51 marks would become 102.
  TQString too_long('\'', TQString::kMaxLength / 2 + 1);
  EXPECT_FALSE(connection_->QuoteValue(too_long).IsSuccess());
}

TEST_P(Connection, TellsAboutItselfButNotItsPassword) {
  TQString value;
  ASSERT_DOES(connection_, GetInfo(SqlInfo::ProductName, value));
  EXPECT_STREQ(value, IsSqlite() ? "SQLite" : "PostgreSQL");
  ASSERT_DOES(connection_, GetInfo(SqlInfo::IdentifierQuote, value));
  EXPECT_STREQ(value, "\"");
  ASSERT_DOES(connection_, GetOption2(SqlConnectionTextOption::Catalogue, value));
  // Setting the catalogue that is already in use succeeds, and naming another one is refused.
  ASSERT_DOES(connection_, SetOption2(SqlConnectionTextOption::Catalogue, value));
  EXPECT_FALSE(connection_->SetOption2(SqlConnectionTextOption::Catalogue, "elsewhere").IsSuccess());

  struct Variables final : TQSqlVariableSink, std::map<std::string, std::string> {
    TQSuccess SetVariable(const TQString& name, const TQString& text) override {
      // A name that comes twice is not inserted again, which makes the sink report failure and the
      // test fail.
      return TQSuccess::If(emplace(name.View(), text.View()).second);
    }
  } variables;
  ASSERT_DOES(connection_, FillVarServer(variables));
  EXPECT_EQ(variables.at("DBUSER"), IsSqlite() ? "" : PostgresCluster::kUser);

  MemoryWriter stored;
  ASSERT_DOES(connection_, Save(&stored.medium));
  EXPECT_THAT(stored.GetBytes(), Not(HasSubstr("DATABASE")));
  // Made with an empty login, so the connect at the end can succeed only by what has been loaded.
  // The whole form is loaded after the two refused ones, into the same connection.
  TQSqlConnection* copy = NewConnection("");
  MemoryReader cut(stored.GetBytes().substr(0, 9)), whole(stored.GetBytes());
  // A login is scrambled in whole blocks.
  MemoryReader unscrambled(Bytes("03000000 'ann' 0000"));
  EXPECT_FALSE(copy->Load(&cut.medium).IsSuccess() || copy->Load(&unscrambled.medium).IsSuccess());
  ASSERT_DOES(copy, Load(&whole.medium));
  ASSERT_DOES(copy, Connect());
}

INSTANTIATE_FOR_BOTH(Connection);

class Login : public DatabaseTest {};

TEST_P(Login, TakesOdbcsOwnFormAndHidesAWrongPassword) {
  const TQString server("Driver={PostgreSQL ANSI};Server=127.0.0.1;Database=postgres;Port=" +
                        std::to_string(PostgresCluster::Get().GetPort()));
  // Within braces a semicolon belongs to the value, and a doubled closing brace stands for a
  // single one.
  TQSqlConnection* connection = NewConnection(server + ";Uid=tester;Pwd={s3;cr}}et%41+\\x}");
  ASSERT_DOES(connection, Connect());

  // The user has the same name as the password because PostgreSQL repeats the user's name in this
  // message, where the password would show.
  connection = NewConnection(server + ";Uid=hunter2;Pwd=hunter2");
  EXPECT_FALSE(TQSqlIsDone(connection->Connect()));
  EXPECT_THAT(ErrorsOf(*connection), testing::AllOf(HasSubstr("authentication failed"), Not(HasSubstr("hunter2"))));
}

TEST_P(Login, SpeaksUtf8ToADatabaseOfAnotherEncoding) {
  Execute("DROP DATABASE IF EXISTS western");
  Execute("CREATE DATABASE western ENCODING 'WIN1252' TEMPLATE template0");
  TQSqlConnection* connection = NewConnection("DATABASE=western;" + GetLogin());
  ASSERT_DOES(connection, Connect());
  cursor_ = NewCursor(connection);
  // In WIN1252 code 128 is the euro sign, which comes back as byte 80 hex. A length of 1 shows
  // that the accented letter arrived as one character and not as its two UTF-8 bytes.
  EXPECT_THAT(Select("SELECT chr(128), length('\xE9')"), ElementsAre("\x80|1"));
}

TEST_P(Login, KeepsBackslashesPlainWhateverTheServerPrefers) {
  TQSqlConnection* connection = NewConnection("pqopt=options='-c standard_conforming_strings=off';" + GetLogin());
  ASSERT_DOES(connection, Connect());
  cursor_ = NewCursor(connection);
  // The value that the session began with is still off, which proves that the option in the login
  // reached the server.
  EXPECT_THAT(Select("SELECT reset_val FROM pg_settings WHERE name = 'standard_conforming_strings'"),
              ElementsAre("off"));
  // With plain backslashes, the doubled quote mark is one mark inside the literal and everything
  // up to the last mark is text. With escapes the literal would end early, and OR would be read as
  // SQL.
  EXPECT_THAT(Select("SELECT '\\'' OR 1=1 --'"), ElementsAre("\\' OR 1=1 --"));
}

INSTANTIATE_FOR(Login, Database::PostgreSQL);

TEST_F(DriverTest, SaysWhyALoginCannotWork) {
  // Each login is paired with a part of the error that it must give. In the fourth, the backslash
  // draws the semicolon into the value of DATABASE, so LoadExt does not become an item of its own.
  const std::pair<TQString, const char*> cases[] = {
      {"", "names no database"},
      {"DRIVER=Nothing;", "Nothing"},
      {"DSN=Nowhere;", "IM002"},
      {"DATABASE=a\\;LoadExt=b;", "semicolon in the value of DATABASE"},
      {TQString("DATABASE=" + SandboxPath("no/such/folder")), "connect failed"},
  };
  for (const auto& [login, error] : cases) {
    TQSqlConnection* connection = NewConnection(login);
    EXPECT_FALSE(TQSqlIsDone(connection->Connect())) << login;
    EXPECT_THAT(ErrorsOf(*connection), HasSubstr(error));
  }
}

TEST_F(DriverTest, PassesTheParameterTextToTheOdbcDriver) {
  TQSqlConnection* connection = NewConnection(TQString("DATABASE=" + SandboxPath("new.db")));
  // NoCreat forbids making a new file and new.db does not exist yet, so the failure shows that the
  // text has arrived. The next text must replace this one, or the second connect would fail as
  // well.
  ASSERT_DOES(connection, SetParam("NoCreat=1;"));
  EXPECT_FALSE(TQSqlIsDone(connection->Connect()));
  ASSERT_DOES(connection, SetParam("Shared=4;Name=x;"));
  ASSERT_DOES(connection, Connect());
}

}  // namespace
}  // namespace tq::test
