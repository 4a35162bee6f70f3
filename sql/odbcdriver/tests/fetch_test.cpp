/*
 * Tests how rows reach the caller: in bound blocks, piece by piece through GetData, and with
 * errors that come at the start or midway. Most cases bind Column arrays with Bind, execute a
 * statement, and compare the arrays after each Fetch, which overwrites them and sets the number of
 * rows. The Fetch suite runs on both databases, and LostServer on PostgreSQL, whose server it
 * stops and starts again. Texts appear in three forms: UTF-8 in some literals, code page 1252 in
 * statements and buffers, and the database's own form in between.
 */
#include <array>
#include <bit>
#include <charconv>
#include <random>
#include <span>

#include "database_fixture.h"
#include "os/code_page.h"
#include "os/trim.h"
#include "support/postgres_cluster.h"

namespace tq::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Fetch : public DatabaseTest {
 protected:
  static constexpr size_t kBlock = 100;

  // The buffers of one bound column, with a value and a length for each row of a block. The cursor
  // keeps the addresses, so a Column must outlive the fetches that fill it.
  template <class Value>
  struct Column {
    std::array<Value, kBlock> values{};
    std::array<TQSqlLength, kBlock> lengths{};
  };

  template <class Value>
  void Bind(uint16_t number, SqlBufferType type, Column<Value>& column) {
    ASSERT_DOES(cursor_, BindCol(number, type, column.values.data(), sizeof(Value), column.lengths.data()));
    // The block is as long as the arrays, so a fetch cannot write past them.
    ASSERT_DOES(cursor_, SetOption1(SqlCursorOption::RowsPerFetch, kBlock));
  }

  // Until a fetch does not succeed. The numbers must count up from where they were.
  TQSuccess FetchNumbers(int32_t& last) {
    TQSuccess result;
    while ((result = cursor_->Fetch(count_)).IsSuccess()) {
      // The number is raised before it is compared: with last at 100, the next row must hold 101.
      // Where the count ends is for the caller to check.
      for (uint32_t row = 0; row < count_; ++row) EXPECT_EQ(numbers_.values[row], ++last);
    }
    return result;
  }

  // A text whose characters a statement, being code page 1252, could not hold.
  TQString Utf8Text(std::string_view utf8) const {
    // Only the hexadecimal digits of the bytes enter the statement, so it stays plain ASCII. The
    // byte C5, for one, becomes the two characters C and 5.
    std::string hex;
    for (const uint8_t byte : utf8) hex += {"0123456789ABCDEF"[byte >> 4], "0123456789ABCDEF"[byte & 0xF]};
    return TQString(IsSqlite() ? "CAST(x'" + hex + "' AS TEXT)" : "convert_from(decode('" + hex + "', 'hex'), 'UTF8')");
  }

  Column<int32_t> numbers_;
  uint32_t count_ = 0;
};

TEST_P(Fetch, FillsBuffersOfEveryTypeAndMarksNulls) {
  Execute(TQString("CREATE TABLE t (i INTEGER, big BIGINT, d DOUBLE PRECISION, s VARCHAR(9), at TIMESTAMP, b ") +
          (IsSqlite() ? "BLOB)" : "BYTEA)"));
  // The large number is 2 to the power of 53, plus 1, which a double cannot hold; it would come
  // back changed if it passed through one.
  Execute(TQString("INSERT INTO t VALUES (-7, 9007199254740993, 0.125, 'caf\xE9 \x80', '2024-02-29 13:05:09.25', ") +
          (IsSqlite() ? "x'00ff41'" : "'\\x00ff41'") + "), (NULL, NULL, NULL, NULL, NULL, NULL)");
  Column<int64_t> big;
  Column<double> real;
  Column<char[TQSqlTextCapacity(9)]> text;
  Column<TQSqlTimestamp> time;
  Column<char[3]> bytes;
  Bind(1, SqlBufferType::Int32, numbers_);
  Bind(2, SqlBufferType::Int64, big);
  Bind(3, SqlBufferType::Double, real);
  Bind(4, SqlBufferType::Text, text);
  Bind(5, SqlBufferType::Timestamp, time);
  Bind(6, SqlBufferType::Binary, bytes);
  Execute("SELECT * FROM t");

  ASSERT_DOES(cursor_, Fetch(count_));
  EXPECT_EQ(count_, 2u);
  EXPECT_EQ(numbers_.values[0], -7);
  EXPECT_EQ(big.values[0], 9007199254740993);
  EXPECT_EQ(real.values[0], 1.0 / 8);  // exact in binary, as inserted above
  EXPECT_STREQ(text.values[0], "caf\xE9 \x80");
  EXPECT_EQ(text.lengths[0], 6);
  // A quarter of a second is given as 250,000,000 nanoseconds.
  EXPECT_THAT(time.values[0], testing::FieldsAre(2024, 2, 29, 13, 5, 9, 250'000'000));
  // Compared by length, as the value begins with a zero byte. The literal is split because the A
  // is a hexadecimal digit and would otherwise be read as part of the escape before it.
  EXPECT_EQ(std::string(bytes.values[0], bytes.lengths[0]), std::string("\0\xFF"
                                                                        "A",
                                                                        3));
  for (const auto& lengths : {numbers_.lengths, big.lengths, real.lengths, text.lengths, time.lengths, bytes.lengths}) {
    EXPECT_EQ(lengths[1], kSqlNull);
  }
  EXPECT_TRUE(cursor_->Fetch(count_).IsThirdState());
  EXPECT_EQ(count_, 0u);

  cursor_->Free(SqlFree::Recycle);
  // Shows what the database really holds: the accented letter, sent as the byte E9, is stored as
  // C3A9, and the euro sign, sent as 80, as E282AC.
  EXPECT_THAT(Select(IsSqlite() ? "SELECT hex(s) FROM t LIMIT 1"
                                : "SELECT upper(encode(convert_to(s, 'UTF8'), 'hex')) FROM t LIMIT 1"),
              ElementsAre("636166C3A920E282AC"));
}

TEST_P(Fetch, DeliversEveryRowOnceWhileTheConnectionDoesOtherWork) {
  Execute("CREATE TABLE log (n INTEGER)");
  Bind(1, SqlBufferType::Int32, numbers_);
  // The count is no multiple of the block size, so the last block comes half full with 50 rows.
  Execute(Numbers(25'050));
  ASSERT_DOES(cursor_, Fetch(count_));

  TQSqlCursor* other = NewCursor(connection_);
  ASSERT_DOES(other, ExecDirect("INSERT INTO log VALUES (1)"));
  ASSERT_DOES(other, ExecDirect("SELECT n FROM log"));
  EXPECT_THAT(ReadRows(*other), ElementsAre("1"));
  // A commit on the same connection, in the middle of the open result, must neither end that
  // result nor lose rows from it.
  ASSERT_DOES(connection_, SetOption1(SqlConnectionOption::AutoCommit, 0));
  ASSERT_DOES(other, ExecDirect("INSERT INTO log VALUES (2)"));
  ASSERT_DOES(connection_, Transaction(SqlTransactionEnd::Commit));

  // The first block, with 1 to 100, was fetched before the other work began, so counting goes on
  // from there.
  int32_t last = kBlock;
  EXPECT_TRUE(FetchNumbers(last).IsThirdState()) << ErrorsOf(*cursor_);
  EXPECT_EQ(last, 25'050);
}

TEST_P(Fetch, StopsAtTheMostRowsAskedFor) {
  Bind(1, SqlBufferType::Int32, numbers_);
  // The limit falls inside the second block, which must then give 50 rows instead of 100.
  ASSERT_DOES(cursor_, SetOption1(SqlCursorOption::MaxRows, 150));
  Execute(Numbers(1000));
  int32_t last = 0;
  EXPECT_TRUE(FetchNumbers(last).IsThirdState());
  EXPECT_EQ(last, 150);
}

TEST_P(Fetch, RefusesValuesThatWouldChange) {
  // The first value is one more than the largest Int32, and the second would lose its fraction.
  // 2023 has no 29 February, a timestamp buffer has no place for the offset +02, and character 937
  // is a Greek letter that code page 1252 lacks.
  const struct {
    const char* value;
    SqlBufferType type;
    const char* error;
  } cases[] = {
      {"2147483648", SqlBufferType::Int32, "22003 Row 1, column 1 (\""},
      {"1.5", SqlBufferType::Int64, "22003"},
      {"'12 apples'", SqlBufferType::Int32, "22018"},
      {"''", SqlBufferType::Double, "22018"},
      {"'2023-02-29'", SqlBufferType::Timestamp, "22007"},
      {"'2023-02-28 10:00:00+02'", SqlBufferType::Timestamp, "22007"},
      {IsSqlite() ? "'a' || char(937)" : "'a' || chr(937)", SqlBufferType::Text, "22021 Row 1, column 1"},
  };
  // One buffer type serves all the cases, since each fetch must fail and the values are not looked
  // at.
  Column<char[32]> column;
  for (const auto& [value, type, error] : cases) {
    Bind(1, type, column);
    Execute(TQString("SELECT ") + value);
    EXPECT_FALSE(TQSqlIsDone(cursor_->Fetch(count_))) << value;
    EXPECT_THAT(ErrorsOf(*cursor_), HasSubstr(error));
  }

  // Column 1 is still bound from the loop. The result has just that one column, so the binding of
  // a second must make the fetch fail.
  Bind(2, SqlBufferType::Int32, numbers_);
  Execute("SELECT 'one column'");
  EXPECT_FALSE(TQSqlIsDone(cursor_->Fetch(count_)));
  EXPECT_THAT(ErrorsOf(*cursor_), HasSubstr("no column 2"));
}

TEST_P(Fetch, NamesACharacterThatTheCodePageLacksAndHowTheQueryCanReplaceIt) {
  const std::string call = IsSqlite() ? "REPLACE(city, CHAR(" : "REPLACE(city, CHR(";
  // The advice gives the character's code in decimal: U+0141 is 321, U+2603 is 9731. The snowman
  // has no near character and gets a question mark. The soft sign becomes an apostrophe, which is
  // written doubled within the SQL literal.
  const struct {
    const char* value;
    std::string advice;
  } cases[] = {
      {"Łódź", "It is U+0141, which the query can replace by the nearest character that the code page has, as " + call +
                   "321), 'L') does."},
      {
          "a☃",
          "It is U+2603, " + std::string("which") + " the query can replace by",
      },
      {"a☃", call + "9731), '?') does."},
      {"ь", call + "1100), '''') does."},
  };
  Column<char[32]> column;
  for (const auto& [value, advice] : cases) {
    Bind(1, SqlBufferType::Text, column);
    Execute("SELECT " + Utf8Text(value) + " AS city");
    EXPECT_FALSE(TQSqlIsDone(cursor_->Fetch(count_))) << value;
    EXPECT_THAT(ErrorsOf(*cursor_),
                AllOf(HasSubstr("22021 Row 1, column 1 (\"city\"): The text \""), HasSubstr(advice)));
  }
  // What it advises works.
  cursor_->Free(SqlFree::Recycle);
  EXPECT_THAT(
      Select(TQString("SELECT ") + call.c_str() + "321), 'L') FROM (SELECT " + Utf8Text("Łx") + " AS city) AS t"),
      ElementsAre("Lx"));
}

TEST_P(Fetch, TakesTheNearestCharactersWhenAskedAndCountsTheTextsThatChange) {
  Column<char[TQSqlTextCapacity(8)]> first;
  Column<char[TQSqlTextCapacity(8)]> second;
  Bind(1, SqlBufferType::Text, first);
  Bind(2, SqlBufferType::Text, second);
  ASSERT_DOES(cursor_, SetOption1(SqlCursorOption::NearestCharacters, 1));
  const TQString lodz = Utf8Text("Łódź");
  // Column 1 changes in rows 2 and 4, column 2 in rows 1 and 4. The accented letter in the first
  // name is part of the code page, so that text counts as unchanged, as does the null.
  Execute("SELECT * FROM (VALUES ('Krak\xF3w', " + lodz + "), (" + lodz + ", 'a'), (NULL, 'b'), (" +
          Utf8Text("Gdańsk") + ", " + Utf8Text("Москва") + ")) AS t");
  ASSERT_DOES(cursor_, Fetch(count_));
  ASSERT_EQ(count_, 4u);
  EXPECT_EQ(os::ToUtf8(first.values[0]), "Kraków");
  EXPECT_EQ(os::ToUtf8(first.values[1]), "Lódz");
  EXPECT_EQ(os::ToUtf8(first.values[3]), "Gdansk");
  EXPECT_EQ(os::ToUtf8(second.values[3]), "Moskva");
  EXPECT_THAT(std::span(first.lengths).first(4), ElementsAre(6, 4, kSqlNull, 6));
  const auto changes = [&](uint16_t column) {
    // Both begin at -1, which no expectation below uses, so a call that leaves them unset does not
    // go unnoticed.
    int64_t count = -1;
    int64_t first_row = -1;
    EXPECT_TRUE(cursor_->ColAttributes2(column, SqlColumnNumber::ChangedTexts, count).IsSuccess());
    EXPECT_TRUE(cursor_->ColAttributes2(column, SqlColumnNumber::FirstChangedRow, first_row).IsSuccess());
    return std::pair(count, first_row);
  };
  using Changes = std::pair<int64_t, int64_t>;
  EXPECT_EQ(changes(1), Changes(2, 2));
  EXPECT_EQ(changes(2), Changes(2, 1));

  Execute("SELECT " + lodz + ", 'a'");
  // Nothing has been fetched yet, so the counts must have been reset by the execution itself.
  EXPECT_EQ(changes(1), Changes(0, 0)) << "a new result starts again";
}

// Within a block of rows where the database allows it, and else a row at a time.
TEST_P(Fetch, CutsANearestTextThatOutgrowsItsBufferAndCountsItOnceWhenReadAgain) {
  // Room for 15 characters and the closing zero, so the 17 characters of the converted text are
  // cut after "bei jing bei ji".
  Column<char[16]> text;
  Bind(1, SqlBufferType::Text, text);
  intptr_t reads_within_blocks = 0;
  ASSERT_DOES(cursor_, GetOption1(SqlCursorOption::ReadsWithinBlocks, reads_within_blocks));
  ASSERT_DOES(cursor_, SetOption1(SqlCursorOption::RowsPerFetch, reads_within_blocks ? kBlock : 1));
  ASSERT_DOES(cursor_, SetOption1(SqlCursorOption::NearestCharacters, 1));
  const TQString grows = Utf8Text("北京北京");  // 12 bytes, and 17 once they are Latin
  Execute("SELECT * FROM (VALUES (" + grows + "), ('a'), (" + grows + ")) AS t");

  std::vector<std::string> read;
  for (uint32_t row = 0; row < 3; ++row) {
    // With blocks, a single fetch brings all three rows and the loop walks through the arrays.
    // Without them each row needs a fetch of its own and is found at index 0.
    if (row == 0 || !reads_within_blocks) {
      EXPECT_TRUE(TQSqlIsDone(cursor_->Fetch(count_))) << ErrorsOf(*cursor_);
    }
    const uint32_t in_block = reads_within_blocks ? row : 0;
    // The middle row is short and not cut, which leaves two texts to be read again.
    if (text.lengths[in_block] != kSqlCut) continue;
    EXPECT_STREQ(text.values[in_block], "bei jing bei ji");
    char whole[32];
    TQSqlLength length = 0;
    // Positions within a block count from 1, the arrays from 0.
    ASSERT_DOES(cursor_, SetPos(in_block + 1));
    ASSERT_DOES(cursor_, GetData(1, SqlBufferType::Text, whole, sizeof whole, length));
    read.emplace_back(whole);
  }
  EXPECT_THAT(read, ElementsAre("bei jing bei jing", "bei jing bei jing"));
  int64_t count = 0;
  int64_t first_row = 0;
  ASSERT_DOES(cursor_, ColAttributes2(1, SqlColumnNumber::ChangedTexts, count));
  ASSERT_DOES(cursor_, ColAttributes2(1, SqlColumnNumber::FirstChangedRow, first_row));
  // Two texts have changed, and each was converted for the bound buffer and once more for GetData.
  // A count of 4 would mean that the second reading was counted as well.
  EXPECT_EQ(count, 2);
  EXPECT_EQ(first_row, 1);
}

// Short plain decimals are read in a quicker way than the others. Both must give the double that the library gives.
TEST_P(Fetch, ReadsEveryDecimalTextAsTheLibraryDoes) {
  const char* const kEdges[] = {// plain
                                "0", "-0", "5.", ".5", "-.5", "007.250", "0.1", "-1.7976931348623157",
                                // at the end of what is exact, and past it
                                "9007199254740992", "9007199254740993", "1234567890123456789", "12345678901234567890",
                                "0.0000000000000000000001", "0.00000000000000000000001", "4503599627370496.5",
                                // not plain
                                "1e5", "-2.5E-3", "  42.5 "};
  std::vector<std::string> texts(std::begin(kEdges), std::end(kEdges));
  // A fixed seed gives the same texts in each run, so a failure can be repeated.
  std::mt19937_64 random(29);
  const auto digits = [&](uint64_t most) {
    std::string text(random() % (most + 1), '0');
    for (char& c : text) c = static_cast<char>('0' + random() % 10);
    return text;
  };
  while (texts.size() < 3 * kBlock) {
    // Up to 12 digits on either side of the point, which a quarter of the texts lack on average.
    // The longest thus have 24 digits, more than a double can hold exactly.
    texts.push_back((random() % 2 ? "-" : "") + digits(12) + (random() % 4 ? "." : "") + digits(12));
    // Both sides can come out empty, leaving just a sign or a point; a digit makes such a text a
    // number.
    if (texts.back().find_first_of("0123456789") == std::string::npos) texts.back() += '7';
  }
  Execute("CREATE TABLE t (n INTEGER, d VARCHAR(40))");
  // Row 0 is a null among the numbers. It shifts the others by one, which is why row n is compared
  // with texts[n - 1].
  std::string rows = "INSERT INTO t VALUES (0, NULL)";
  for (size_t row = 0; row < texts.size(); ++row) rows += ", (" + std::to_string(row + 1) + ", '" + texts[row] + "')";
  Execute(TQString(rows));

  Column<double> real;
  Bind(1, SqlBufferType::Double, real);
  Execute("SELECT d FROM t ORDER BY n");
  size_t row = 0;
  while (cursor_->Fetch(count_).IsSuccess()) {
    for (uint32_t in_block = 0; in_block < count_; ++in_block, ++row) {
      if (row == 0) {
        EXPECT_EQ(real.lengths[in_block], kSqlNull);
        continue;
      }
      // The library function accepts no leading blanks, so they are removed for the expected value
      // only.
      const std::string_view text = os::Trim(texts[row - 1], " ");
      double expected = 0;
      std::from_chars(text.begin(), text.end(), expected);
      // Comparing the bits tells -0 from 0, which compare as equal doubles.
      EXPECT_EQ(std::bit_cast<uint64_t>(real.values[in_block]), std::bit_cast<uint64_t>(expected)) << text;
      EXPECT_EQ(real.lengths[in_block], TQSqlLength{sizeof(double)});
    }
  }
  // The loop also ends on an error; the number of rows, with one more for the null, shows whether
  // everything was read.
  EXPECT_EQ(row, texts.size() + 1) << ErrorsOf(*cursor_);
}

// Texts are checked for characters beyond ASCII eight bytes at a time: one must be found wherever it lies.
TEST_P(Fetch, ConvertsATextWhateverPlaceItsOneWideCharacterHas) {
  // Two groups of eight bytes and three left over, so the wide character passes through every
  // place of a group and of the remainder.
  constexpr size_t kLength = 19;
  std::vector<std::string> texts;
  for (size_t place = 0; place < kLength; ++place) {
    texts.emplace_back(kLength, 'a');
    texts.back()[place] = '\xE9';
  }
  Execute("CREATE TABLE t (n INTEGER, s VARCHAR(20))");
  std::string rows = "INSERT INTO t VALUES (0, '" + std::string(kLength, 'a') + "')";
  for (size_t row = 0; row < texts.size(); ++row) rows += ", (" + std::to_string(row + 1) + ", '" + texts[row] + "')";
  Execute(TQString(rows));
  // The row of plain ASCII has number 0, so its text goes to the front and the index matches the
  // row again.
  texts.insert(texts.begin(), std::string(kLength, 'a'));

  Column<char[TQSqlTextCapacity(20)]> text;
  Bind(1, SqlBufferType::Text, text);
  Execute("SELECT s FROM t ORDER BY n");
  size_t row = 0;
  while (cursor_->Fetch(count_).IsSuccess()) {
    for (uint32_t in_block = 0; in_block < count_; ++in_block, ++row) {
      EXPECT_EQ(text.values[in_block], texts.at(row)) << row;
    }
  }
  EXPECT_EQ(row, texts.size()) << ErrorsOf(*cursor_);
}

TEST_P(Fetch, MarksTheTextsThatItCuts) {
  // Holds five characters and the closing zero: "abcde" just fits and "abcdef" is cut. The third
  // text has five characters too, but takes seven bytes in UTF-8. It is cut before the euro sign,
  // so that no part of a character is delivered.
  Column<char[6]> text;
  Bind(1, SqlBufferType::Text, text);
  Execute("SELECT * FROM (VALUES ('abcde'), ('abcdef'), ('abc\x80z'), ('')) AS t");
  EXPECT_TRUE(TQSqlIsWarning(cursor_->Fetch(count_))) << ErrorsOf(*cursor_);
  ASSERT_EQ(count_, 4u);
  EXPECT_THAT(std::span(text.lengths).first(4), ElementsAre(5, kSqlCut, kSqlCut, 0));
  EXPECT_STREQ(text.values[2], "abc");

  // Only some databases can go back into a block. The others must not answer with another row.
  char whole[16];
  TQSqlLength length = 0;
  EXPECT_EQ(cursor_->SetPos(3).IsSuccess(), !IsSqlite());
  EXPECT_EQ(cursor_->GetData(1, SqlBufferType::Text, whole, sizeof whole, length).IsSuccess(), !IsSqlite());
  EXPECT_TRUE(IsSqlite() || whole == std::string("abc\x80z"));
  // The block has four rows, so there is no fifth to go to on either database.
  EXPECT_FALSE(cursor_->SetPos(5).IsSuccess());
}

TEST_P(Fetch, ReadsALongTextInPieces) {
  std::string text;
  while (text.size() < 100'000) text += "x\xE9\x80";
  // The text is 100,002 bytes long here. Its characters take one, two and three bytes in UTF-8, so
  // pieces cut from the stored form without care would split some of them.
  TQSqlLength length = std::ssize(text);
  ASSERT_DOES(cursor_, BindParameter(1, SqlDirection::In, SqlBufferType::Text, SqlDataType::LongVarChar, 0, 0,
                                     text.data(), length, &length));
  Execute("SELECT CAST(? AS TEXT)");
  ASSERT_DOES(cursor_, Fetch(count_));

  std::string read;
  // Begins as a warning so that the loop is entered. Each piece but the last gives a warning
  // again, and the last ends the loop.
  for (TQSuccess result = kSqlWarning; TQSqlIsWarning(result);) {
    char piece[1000];
    result = cursor_->GetData(1, SqlBufferType::Text, piece, sizeof piece, length);
    ASSERT_TRUE(TQSqlIsDone(result)) << ErrorsOf(*cursor_);
    // The length is that of the piece just read, without its closing zero.
    read.append(piece, length);
  }
  EXPECT_TRUE(read == text) << read.size();
}

TEST_P(Fetch, ReportsAnErrorThatComesAfterTheFirstRows) {
  Bind(1, SqlBufferType::Int32, numbers_);
  // At row 15,050 the subtraction gives the smallest 64-bit integer, whose absolute value
  // overflows. Dividing n by itself ties the expression to the row. The error may come from the
  // execution or from a later fetch; both are accepted, but a regular end of the rows is not.
  TQSuccess result =
      cursor_->ExecDirect("SELECT CASE WHEN n < 15050 THEN n ELSE abs(-9223372036854775807 - n / n) END FROM (" +
                          Numbers(20'000) + ") AS t");
  if (int32_t last = 0; result.IsSuccess()) result = FetchNumbers(last);
  EXPECT_FALSE(result.IsThirdState() || TQSqlIsDone(result));
  EXPECT_THAT(ErrorsOf(*cursor_), HasSubstr(IsSqlite() ? "integer overflow" : "out of range"));
}

INSTANTIATE_FOR_BOTH(Fetch);

// PostgreSQL only, since SQLite has no server to lose.
class LostServer : public Fetch {};

TEST_P(LostServer, FailsTheFetchAndLeavesThePoolUsable) {
  connection_->SetIdleTimeOut(TQSqlConnection::kNeverIdle);
  Bind(1, SqlBufferType::Int32, numbers_);
  // Far more rows than one block, so that plenty remain to be fetched when the server stops.
  Execute(Numbers(100'000));
  ASSERT_DOES(cursor_, Fetch(count_));
  PostgresCluster::Get().Stop();

  int32_t last = kBlock;
  const TQSuccess result = FetchNumbers(last);
  EXPECT_FALSE(result.IsThirdState() || TQSqlIsDone(result));
  EXPECT_THAT(ErrorsOf(*cursor_), testing::ContainsRegex("connection"));
  // Set to kNeverIdle at the start, so the 0 must come from the failure.
  EXPECT_EQ(connection_->GetIdleTimeOut(), 0);
  manager_.ReleaseCursor(cursor_);
  manager_.ReleaseConnection(connection_);

  connection_ = NewConnection(GetLogin());
  // The server is still down, so a new connection must fail instead of appearing to work through
  // the one just released.
  EXPECT_FALSE(TQSqlIsDone(connection_->Connect()));
  // SetUp starts the server again and replaces connection_ and cursor_. A failed assertion in it
  // would end only SetUp, hence the macro around the call.
  ASSERT_NO_FATAL_FAILURE(SetUp());
  EXPECT_THAT(Select("SELECT 1"), ElementsAre("1"));
}

INSTANTIATE_FOR(LostServer, Database::PostgreSQL);

}  // namespace
}  // namespace tq::test
