/*
 * Checks how a connect string is edited, read back, marked secret and masked. Setting and reading
 * share one item format, a key, "=", a value and a separator, with a backslash before whatever
 * would end the value early. The masking function works on plain text and also understands values
 * in braces.
 */
#include "sqlprofile/connect_string.h"

#include <gtest/gtest.h>

namespace {

TEST(ConnectString, SetsOneItemAndLeavesTheOthers) {
  const struct {
    const char* before;
    bool replaces;
    const char* after;
  } cases[] = {
      {"", false, "KEY=v;"},
      {"A=1; KEY =old;B=2;", true, "A=1; KEY =v;B=2;"},
      {"KEY=;B=2;", true, "KEY=v;B=2;"},
      {R"(KEY=x\\;B=2;)", true, "KEY=v;B=2;"},
      {R"(MYKEY=1;A=x\;KEY=2;)", false, R"(MYKEY=1;A=x\;KEY=2;KEY=v;)"},
      {"A=1", false, "A=1;KEY=v;"},
      {"KEY=old", true, "KEY=v;"},
      {R"(A=C:\)", false, R"(A=C:\\;KEY=v;)"},
      {R"(A=1;C:\)", false, R"(A=1;C:\\;KEY=v;)"},
  };
  for (const auto& [before, replaces, after] : cases) {
    TQConnectString text(before);
    // Success tells that an item was replaced. Appending a new one reports a failure, although the
    // text has changed.
    EXPECT_EQ(text.SetValue("KEY", "v").IsSuccess(), replaces) << before;
    EXPECT_STREQ(text.GetText(), after);
  }
}

TEST(ConnectString, ReadsBackWhateverWasSet) {
  for (const char* separator : {";", "<>"}) {
    for (const char* value : {"", "a;b<>c", "\\", "\\\\;", ";", "x=y"}) {
      TQConnectString text;
      text.SetSeparator(separator);
      // As a pattern, A.* would match AB too; reading both values back shows that keys are taken
      // literally.
      text.SetValue("A.*", value);
      text.SetULong("AB", 4'000'000'000);
      TQString read = "before";
      uint32_t number = 0;
      EXPECT_TRUE(text.GetValue("A.*", read).IsSuccess());
      EXPECT_STREQ(read, value);
      EXPECT_TRUE(text.GetULong("AB", number).IsSuccess());
      EXPECT_EQ(number, 4'000'000'000);
    }
  }
}

TEST(ConnectString, FailsOnWhatIsMissingOpenOrTooLong) {
  TQConnectString text("A=1;B=2");
  // The key a differs in case, B lacks its closing separator and C does not exist; each failure
  // empties the result.
  for (const char* key : {"a", "B", "C"}) {
    TQString value = "before";
    EXPECT_FALSE(text.GetValue(key, value).IsSuccess()) << key;
    EXPECT_TRUE(value.IsEmpty());
  }
  // Escaping doubles the 40,000 semicolons to 80,000 characters, and the failed call leaves the
  // text alone.
  EXPECT_EQ(text.SetValue("A", TQString(';', 40'000)).GetErrorCode(), TQConnectString::kTooLong);
  EXPECT_STREQ(text.GetText(), "A=1;B=2");
}

TEST(ConnectString, KeepsASecretSecretInTheTextAndInItsItems) {
  TQString password("se;cr{et}");
  password.MarkSecret();
  TQConnectString login(TQString("USER=ann;"));
  login.SetValue("PASSWORD", password);
  EXPECT_TRUE(login.GetText().IsSecret());
  TQString braced("PWD={se;cret};USER=ann");
  braced.MarkSecret();
  for (const TQString& text : {login.GetText(), braced}) {
    for (const TQConnectString::Item& item : TQConnectString(text).GetItems()) {
      EXPECT_TRUE(item.value.IsSecret()) << item.key.View();
    }
  }
  EXPECT_FALSE(TQConnectString(TQString("PWD=x;")).GetItems().front().value.IsSecret());
}

TEST(ConnectString, MasksEveryPassword) {
  // Within braces }} does not close the value, so {x;}};PWD=y} is masked as one. A value whose
  // brace never closes ends at the next semicolon.
  const std::pair<const char*, const char*> cases[] = {
      {R"(USER=a;PASSWORD =x\;y;B=1;)", "USER=a;PASSWORD =***;B=1;"},
      {R"(pwd=x\\;DbPassword=y)", "pwd=***;DbPassword=***"},
      {"PWD={x;}};PWD=y};B=1", "PWD=***;B=1"},
      {"PWD={x;B=1;", "PWD=***;B=1;"},
      {"A={x;PWD=y;B={z};", "A={x;PWD=***;B={z};"},
      {"PASSWORDS=1;A=PWD;", "PASSWORDS=1;A=PWD;"},
  };
  for (const auto& [plain, masked] : cases) {
    TQString text = plain;
    // Input and output are one string here, and success means that something was masked.
    EXPECT_EQ(TQSqlProfile_MaskPassword(text, text).IsSuccess(), std::string_view(plain) != masked);
    EXPECT_STREQ(text, masked);
  }
}

}  // namespace
