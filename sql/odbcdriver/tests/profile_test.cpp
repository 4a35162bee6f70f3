#include <memory>

#include "corekit/array.h"
#include "database_fixture.h"
#include "repodefs/rdbms_connect.h"
#include "sqlprofile/connect_converter.h"
#include "sqlprofile/drivers.h"
#include "sqlprofile/parameter_file.h"

namespace tq::test {
namespace {

TEST_F(DriverTest, IsOfferedForNewConnections) {
  TQArrayTQString layers, display_names, databases;
  ASSERT_TRUE(TQSqlProfile_ListDrivers(layers, display_names, databases, 8).IsSuccess());
  ASSERT_EQ(layers.GetSize(), 1);
  TQString layer, rdbms;
  ASSERT_TRUE(TQSqlProfile_FindDriver(display_names[0], layer, rdbms).IsSuccess());
  EXPECT_STREQ(layer, "ODBC");
}

class ShippedFiles : public DatabaseTest {
 protected:
  TQString GetRdbms() const { return IsSqlite() ? "SQLite" : "PostgreSQL"; }

  std::string Evaluate(TQString expression) {
    expression.Replace("$N", "2");
    expression.Replace("$X", "2");
    expression.Replace("$A", "'text'");
    expression.Replace("$D", IsSqlite() ? "'2024-08-15'" : "DATE '2024-08-15'");
    EXPECT_TRUE(cursor_->ExecDirect("SELECT " + expression).IsSuccess()) << expression << ErrorsOf(*cursor_);
    return ReadRows(*cursor_).at(0);
  }
};

TEST_P(ShippedFiles, HoldTemplatesThatTheDatabaseRuns) {
  TQSqlParameterFile* file = nullptr;
  ASSERT_TRUE(manager_.GetParameterFile(file, GetRdbms(), "ODBC").IsSuccess());
  constexpr auto kByName = TQSqlParameterFile::FunctionKey::Name;
  const std::unique_ptr<TQArrayTQString> names(file->GetFunctions(kByName));
  EXPECT_FALSE(names->IsEmpty());
  for (const TQString& name : *names) Evaluate(file->GetFunction(name, kByName)->GetSqlTemplate());
  EXPECT_EQ(Evaluate(file->GetYear() + file->GetConcat() + "'Q'" + file->GetConcat() + '(' + file->GetQuarter() + ')'),
            "2024Q3");
  EXPECT_EQ(Evaluate(file->GetMonth()), "8");
}

TEST_P(ShippedFiles, CarryALoginThroughTheOldForm) {
  const TQConnectConverter40 old(TQRdbmsConnect(1, "sales", GetRdbms(), "ODBC", GetLogin(), "", 0));
  const TQConnectConverter31 current("sales", old.GetOldFormNames(), old.GetConnectText());
  ASSERT_TRUE(current.GetStatus().IsSuccess());
  TQSqlConnection* connection = NewConnection(current.GetConnect());
  ASSERT_DOES(connection, Connect());
}

INSTANTIATE_FOR_BOTH(ShippedFiles);

}  // namespace
}  // namespace tq::test
