/*
 * Checks when a hub cursor creates, opens, frees and closes its driver cursor, and that its
 * operations arrive at the driver with their arguments. The fixture's driver records the calls,
 * and Calls returns them with " -> failed" after a failed operation. The driver's cursor is
 * created at the first successful Open and kept across Close, so an expected list depends on the
 * steps before it, and the steps of a test cannot be reordered freely.
 */
#include <thread>

#include "hub_fixture.h"
#include "utilkit/time.h"
#include "utilkit/time_zones.h"

namespace tq::test {
namespace {

using SqlCursor = HubFixture;

TEST_F(SqlCursor, OpensOnAConnectedConnectionOnly) {
  TQSqlConnection* connection = GetConnection();
  TQSqlCursor* cursor = GetCursor(connection);
  // GetCursor works before the connection is connected, but Open, Exec and Close are refused
  // without reaching the driver.
  EXPECT_EQ(Calls(cursor->Open()), " -> failed");
  EXPECT_EQ(Calls(cursor->Exec()), " -> failed");
  EXPECT_EQ(Calls(cursor->Close()), " -> failed");

  Prepare(connection->Connect());
  driver_.results["CreateCursor"] = TQSuccess::Failure();
  EXPECT_EQ(Calls(cursor->Open()), "CreateCursor -> failed");
  driver_.results.clear();
  // The failed creation has left no handle, so this Open creates one; the Open after Close uses it
  // again.
  EXPECT_EQ(Calls(cursor->Open()), "CreateCursor OpenCursor");
  EXPECT_EQ(Calls(cursor->Close()), "CloseCursor");
  EXPECT_EQ(Calls(cursor->Open()), "OpenCursor");
}

TEST_F(SqlCursor, ReopensByFreeingOrElseByClosing) {
  TQSqlCursor* cursor = OpenCursor(Connect());
  EXPECT_EQ(Calls(cursor->Open()), "FreeCursor(3)");

  driver_.results = {{"FreeCursor", TQSuccess::Failure()}, {"OpenCursor", kSqlWarning}};
  // A warning from OpenCursor leaves the cursor open, so the next Open tries FreeCursor again. A
  // failure leaves it closed, so the last Open goes straight to OpenCursor.
  EXPECT_TRUE(TQSqlIsWarning(cursor->Open()));
  EXPECT_EQ(driver_.TakeCalls(), "FreeCursor(3) CloseCursor OpenCursor");
  driver_.results["OpenCursor"] = TQSuccess::Failure();
  EXPECT_EQ(Calls(cursor->Open()), "FreeCursor(3) CloseCursor OpenCursor -> failed");
  EXPECT_EQ(Calls(cursor->Open()), "OpenCursor -> failed");
}

TEST_F(SqlCursor, StaysOpenInTheDriverOfAPooledConnection) {
  TQSqlConnection* connection = Connect(5);
  TQSqlCursor* cursor = OpenCursor(connection);
  // While the first cursor is in use, the connection hands out another. Once released, the first
  // is handed out again, after a FreeCursor(1).
  EXPECT_NE(GetCursor(connection), cursor);
  EXPECT_EQ(Calls(cursor->Close()), "");
  EXPECT_EQ(Calls(manager_->ReleaseCursor(cursor)), "");

  TQSqlCursor* again = nullptr;
  EXPECT_EQ(Calls(manager_->GetCursor(again, connection)), "FreeCursor(1)");
  EXPECT_EQ(again, cursor);
  EXPECT_EQ(Calls(cursor->Open()), "FreeCursor(3)");
  // The cursor that stayed open in the driver is closed before its connection goes; the second
  // call finds none open and only disconnects.
  EXPECT_EQ(Calls(connection->DisconnectDriver()), "CloseCursor Disconnect");
  EXPECT_EQ(Calls(connection->DisconnectDriver()), "Disconnect");
}

TEST_F(SqlCursor, PassesItsOperationsOnToTheDriver) {
  TQSqlCursor& cursor = *OpenCursor(Connect());
  TQString text;
  int32_t error = 0;
  uint16_t count = 0;
  uint32_t size = 0;
  int16_t scale = 0;
  int64_t number = 0;
  SqlDataType type{};
  SqlNullability nullability{};

  EXPECT_EQ(Calls(cursor.GetError(text, text, error)), "GetCursorError");
  EXPECT_EQ(Calls(cursor.ExecTables("a", "b", "c", "d")), "CursorExecTables(a,b,c,d)");
  EXPECT_EQ(Calls(cursor.ExecColumns("a", "b", "c", "d")), "CursorExecColumns(a,b,c,d)");
  EXPECT_EQ(Calls(cursor.ExecProcedures("a", "b", "c")), "CursorExecProcedures(a,b,c)");
  EXPECT_EQ(Calls(cursor.ExecProcedureColumns("a", "b", "c", "d")), "CursorExecProcedureColumns(a,b,c,d)");
  EXPECT_EQ(Calls(cursor.ExecPrimaryKeys("a", "b", "c")), "CursorExecPrimaryKeys(a,b,c)");
  EXPECT_EQ(Calls(cursor.ExecForeignKeys("a", "b", "c", "d", "e", "f")), "CursorExecForeignKeys(a,b,c,d,e,f)");
  EXPECT_EQ(Calls(cursor.Prepare("a")), "CursorPrepare(a)");
  EXPECT_EQ(Calls(cursor.ExecDirect("a")), "ExecDirectCursor(a)");
  EXPECT_EQ(Calls(cursor.Exec()), "ExecCursor");
  EXPECT_EQ(Calls(cursor.BindCol(1, SqlBufferType::Int64, &number, 8, &number)), "CursorBindCol(1,3,8)");
  EXPECT_EQ(Calls(cursor.DescribeCol(1, text, type, size, scale, nullability)), "CursorDescribeCol(1)");
  EXPECT_EQ(Calls(cursor.Fetch(size)), "FetchCursor");
  // The recording driver's DescribeCol leaves size alone, so the 1 comes from Fetch.
  EXPECT_EQ(size, 1u);
  EXPECT_EQ(Calls(cursor.MoreResults()), "CursorMoreResults");
  EXPECT_EQ(Calls(cursor.SetPos(2)), "CursorSetPos(2)");
  EXPECT_EQ(Calls(cursor.GetData(1, SqlBufferType::Int64, &number, 8, number)), "CursorGetData(1,3,8)");
  EXPECT_EQ(Calls(cursor.NumResultCols(count)), "CursorNumResultCols");
  EXPECT_EQ(Calls(cursor.RowCount(number)), "CursorRowCount");
  EXPECT_EQ(Calls(cursor.ColAttributes1(1, SqlColumnText::Label, nullptr, 0, number)), "CursorColAttributes1(1,2,0)");
  EXPECT_EQ(Calls(cursor.ColAttributes2(1, SqlColumnNumber::Scale, number)), "CursorColAttributes2(1,3)");
  EXPECT_EQ(Calls(cursor.SetOption1(SqlCursorOption::MaxRows, 7)), "CursorSetOption1(2,7)");
  EXPECT_EQ(Calls(cursor.GetOption1(SqlCursorOption::MaxRows, number)), "CursorGetOption1(2)");
  EXPECT_EQ(Calls(cursor.SetOption2(SqlCursorTextOption::Name, "a")), "CursorSetOption2(1,a)");
  EXPECT_EQ(Calls(cursor.GetOption2(SqlCursorTextOption::Name, text)), "CursorGetOption2(1)");
  // The list holds parameter 5, direction 1, buffer type 4, data type 3, size 9, scale 2 and
  // capacity 8; the two pointers are left out.
  EXPECT_EQ(Calls(cursor.BindParameter(5, SqlDirection::In, SqlBufferType::Double, SqlDataType::Decimal, 9, 2, &number,
                                       8, nullptr)),
            "CursorBindParameter(5,1,4,3,9,2,8)");
  EXPECT_EQ(Calls(cursor.QuoteValue(text)), "QuoteValue");
}

TEST_F(SqlCursor, CanBeCancelledWhileItWorks) {
  TQSqlCursor* cursor = OpenCursor(Connect());
  // The hook runs inside ExecCursor and joins the second thread, so a Break that waited for Exec
  // to end would hang here.
  driver_.hooks["ExecCursor"] = [&] { std::thread([&] { cursor->Break(); }).join(); };
  EXPECT_EQ(Calls(cursor->Exec()), "ExecCursor BreakCursor");
}

TEST_F(SqlCursor, ReadsTheDatabasesClockInTheGivenZone) {
  // Two hours east of Greenwich, so 9:30:15 on the database's clock is 7:30:15 GMT.
  const TQTimeZoneFixed zone(/*hours_west=*/-2, nullptr);
  TQSqlCursor* cursor = OpenCursor(Connect());
  TQTime time;
  driver_.now = {2024, 3, 5, 9, 30, 15};
  EXPECT_TRUE(cursor->GetRdbmsDate(time, &zone).IsSuccess());
  const uint32_t expected = TQTime(TQVornDate(5, 3, 2024), 7, 30, 15, TQTimeZone::GetGMT()).GetSeconds();
  EXPECT_EQ(time.GetSeconds(), expected);

  // With a warning, time must keep its old value. Had it been written, the GMT zone would give
  // 9:30:15 and not the expected seconds.
  driver_.results["CursorGetRDBMSDate"] = kSqlWarning;
  EXPECT_FALSE(cursor->GetRdbmsDate(time, TQTimeZone::GetGMT()).IsSuccess());
  EXPECT_EQ(time.GetSeconds(), expected);
}

}  // namespace
}  // namespace tq::test
