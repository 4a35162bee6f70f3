#include "database_fixture.h"
#include "sqlhub/connection_options.h"
#include "support/qt_user.h"

namespace tq::test {
namespace {

enum { kName = 1001, kRdbms, kDatabase, kServer, kPort, kUser, kPassword, kSource, kOptions, kPersonal, kShared };

class SetupDialog : public DriverTest {
 protected:
  bool Run(const TQConnectionOptions& options) {
    return connection_->SetUp(nullptr, login_, login_, parameters_, parameters_, options).IsSuccess();
  }

  std::string Info(SqlInfo item) {
    TQString value;
    connection_->GetInfo(item, value);
    return std::string(value.View());
  }

  QtUser user_;
  TQSqlConnection* connection_ = NewConnection("");
  TQString login_;
  TQString parameters_;
};

TEST_F(SetupDialog, DefinesANewConnectionUnderAFreeName) {
  user_.ExpectDialog([](DialogDriver& dialog) {
    EXPECT_EQ(dialog.GetText(kRdbms), "SQLite");
    EXPECT_FALSE(dialog.IsEnabled(kServer) || dialog.IsEnabled(kPersonal) || dialog.IsEnabled(widgets::kOkButton));
    EXPECT_TRUE(dialog.Get<widgets::TextField>(kPassword).IsMasked());
    dialog.Choose(kRdbms, "PostgreSQL");
    dialog.Type(kName, "taken");
    dialog.Type(kDatabase, "sales");
    dialog.Type(kServer, " db ");
    dialog.Type(kPassword, "a;b ");
    dialog.Type(kOptions, "sslmode=require;");
    dialog.ClickOk();
    dialog.Type(kName, "free");
    dialog.ClickOk();
  });
  ASSERT_TRUE(Run({.is_name_free = [](const TQString& name, ConnectionKind) { return name != "taken"; },
                   .allowed_kinds = static_cast<uint16_t>(ConnectionKind::Shared)}));
  EXPECT_THAT(user_.GetMessageTexts(), testing::ElementsAre(testing::HasSubstr("\"taken\"")));
  EXPECT_STREQ(login_, "SERVER=db;DATABASE=sales;PASSWORD=a\\;b ;DRIVER=PostgreSQL ANSI;");
  EXPECT_STREQ(parameters_, "sslmode=require;");
  EXPECT_EQ(Info(SqlInfo::ConnectionName) + Info(SqlInfo::RdbmsName) + Info(SqlInfo::ConnectionKind),
            "freePostgreSQL2");
}

TEST_F(SetupDialog, KeepsWhatItDoesNotShowAndChangesNothingOnCancel) {
  login_ = "Driver={My PostgreSQL};Database=sales;Uid=ann;Pwd={{x}}};Fetch=5";
  const TQConnectionOptions options{.is_name_free = [](const TQString&, ConnectionKind) { return false; },
                                    .purpose = TQConnectionOptions::Purpose::Existing,
                                    .name = "own"};
  const TQString before = login_;
  user_.ExpectDialog([](DialogDriver& dialog) {
    EXPECT_EQ(dialog.GetText(kUser) + dialog.GetText(kPassword), "ann{x}");
    dialog.Type(kUser, "bob");
    dialog.ClickCancel();
  });
  EXPECT_FALSE(Run(options));
  EXPECT_EQ(login_, before);

  user_.ExpectDialog([](DialogDriver& dialog) { dialog.ClickOk(); });
  EXPECT_TRUE(Run(options));
  EXPECT_STREQ(login_, "Driver=My PostgreSQL;Database=sales;Uid=ann;Pwd={{x}}};Fetch=5;");
}

}  // namespace
}  // namespace tq::test
