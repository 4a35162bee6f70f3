/*
 * Checks the conversion of connect definitions to an older form and back, driven by tables that
 * the tests write into the sandbox. ToOld and FromOld each run one conversion and flatten its
 * status and fields into a single string, so one comparison covers the error code and the results.
 * The first test writes no table and so meets the built-in fallbacks.
 */
#include "sqlprofile/connect_converter.h"

#include "profile_fixture.h"
#include "repodefs/rdbms_connect.h"

namespace tq::test {
namespace {

// "vapid<#>" three times, disguised.
constexpr const char* kPlaceholders = "ezkrw<#>ezkrw<#>ezkrw<#>";

class Converter : public ProfileTest {
 protected:
  static std::string ToOld(const char* rdbms, const char* layer, const char* connect = "") {
    const TQConnectConverter40 old(TQRdbmsConnect(1, "name", rdbms, layer, connect, "", 0));
    return Summary(old.GetStatus(), old.GetOldFormNames() + '|' + old.GetConnectText());
  }

  static std::string FromOld(const char* names, const char* connect = "") {
    // The name holds a placeholder and a semicolon, so an expected %s\;n proves that it was
    // escaped and not expanded again.
    const TQConnectConverter31 current("%s;n", names, connect);
    return Summary(current.GetStatus(), current.GetRdbms() + ',' + current.GetNetworkLayer() + '|' +
                                            current.GetConnect() + '|' + current.GetParameters());
  }

  static std::string Summary(TQSuccess status, const TQString& fields) {
    return (status.IsSuccess() ? "ok" : std::to_string(status.GetErrorCode())) + '|' + std::string(fields.View());
  }
};

TEST_F(Converter, FallsBackWithoutTables) {
  EXPECT_EQ(ToOld("R", "L"), std::string("16|Oracle 7.1,SQL*Net Oracle 7.2|") + kPlaceholders);
  EXPECT_EQ(FromOld("R,L"),
            R"(16|Oracle 7.2,SQL*Net Win 95|USER=vapid;PASSWORD=vapid;DATABASE=vapid;|Shared=4;Name=%s\;n)");
  EXPECT_EQ(TQConnectConverter40().GetRepositorySupportLevel("R"), -1);

  TQRdbmsConnect definition;
  const TQConnectConverter31 empty("a;b");
  EXPECT_FALSE(empty.FillRdbmsConnect(definition).IsSuccess());
  EXPECT_TRUE(empty.GetDefaultDefinition(definition).IsSuccess());
  EXPECT_STREQ(definition.GetLogName() + '|' + definition.GetParameters(), R"(a;b|Shared=4;Name=a\;b)");
}

TEST_F(Converter, WritesTheOldForm) {
  const std::string table =
      "[NetworkLayer]\nNet*8=Old,Login\nBare=Old,Text\n[RdbmsName]\nBig=Big 6\nOwn=Own 1,Own layer\n"
      "[ConnectionString]\nLogin=3,USER,PASSWORD,ABSENT,DATABASE\nText=abc\n[RepositorySupportLevel]\nNet*8=-2\n";
  Write("conv40.stq", table);
  EXPECT_EQ(ToOld("Big", "Net*8", R"(DBUSER=x;USER=Ab1;PASSWORD=\;\\;DATABASE=d;)"), R"(ok|Big 6,Old|Zy8<#>;\<#><#>)");
  EXPECT_EQ(ToOld("Own", "Bare"), "ok|Own 1,Own layer|");
  EXPECT_EQ(ToOld("Other", "Net*8"), std::string("17|Oracle 7.2,SQL*Net Win 95|") + kPlaceholders);
  EXPECT_EQ(TQConnectConverter40().GetRepositorySupportLevel("Net*8"), -2);
  // Zero means a table without an entry for the name; with no table file the level was -1.
  EXPECT_EQ(TQConnectConverter40().GetRepositorySupportLevel("Big"), 0);

  Write("conv40.stq", table + "[Default]\nNetworkLayer=Usual\nRdbmsName=Any\nConnectString=Text\n");
  TQString layer, text;
  TQConnectConverter40().GetDefaultNetworkLayer(layer);
  TQConnectConverter40().GetDefaultConnectText(text);
  EXPECT_STREQ(layer + '|' + text, "Usual|zyx");
}

TEST_F(Converter, ReadsTheOldFormAndExpandsTemplatesOnce) {
  Write("conv31.stq",
        "[NetworkLayer]\nOld=New,Login,Named\nBoth=New,Login,Named\n[RdbmsName]\nBig=Big 7\nBoth=Same\n"
        "[ConnectionString]\nLogin=2,A=%s;B=%s;C=%s;D=%n%%;\n[ParameterString]\nNamed=2,N=%s;R=%s;\n"
        "[Default]\nNetworkLayer=Usual\nConnectString=Login\n");
  // Login's count of 2 leaves C empty, although the text has a third field.
  EXPECT_EQ(FromOld("Big,Old", R"(%h<#>;\<#>c<#>)"), R"(ok|Big 7,New|A=%s;B=\;\\;C=;D=%n%;|N=%s\;n;R=Big 7;)");
  // "DSN=a;<#>", disguised.
  EXPECT_EQ(FromOld("Both", "WHM=z;<#>"), R"(ok|Same,New|A=a;B=DSN=a\;;C=;D=%n%;|N=%s\;n;R=Same;)");

  const std::string defaults = R"(|Oracle 7.2,Usual|A=vapid;B=vapid;C=;D=%n%;|Shared=4;Name=%s\;n;)";
  // Code 17 stands for an rdbms that the table lacks, 18 for an empty one. The layer then comes
  // from [Default], while Oracle 7.2 is the built-in fallback, because that section names no
  // rdbms.
  EXPECT_EQ(FromOld("Other,Old", "x<#>"), "17" + defaults);
  EXPECT_EQ(FromOld(",Old"), "18" + defaults);
}

}  // namespace
}  // namespace tq::test
