/*
 * Checks the parser of dialog templates: one test reads a template that uses most of the syntax
 * and looks at the resulting tree, the other feeds it faulty sources and looks at the message. A
 * message starts with the number of the line at fault.
 */
#include "widgetkit/dialog_template.h"

#include <gmock/gmock.h>

namespace tq::widgets {
namespace {

TEST(DialogTemplate, ReadsNestingTextsAndOptions) {
  std::string error;
  // Line ends of both kinds, a blank line and a last line without an end must all be accepted. The
  // "#" within the label's quotes is text, while the one after "stretch" starts a comment.
  const auto parsed = ParseDialogTemplate(
      "# A comment\r\n"
      "dialog \"Caf\xC3\xA9\" width=40\r\n"
      "  help \"One\"\r\n"
      "  row stretch  # another\n"
      "\n"
      "      label \"a \\\"#b\\\"\\n\\\\\" wrap for=7\n"
      "      field 7\n"
      "  help \"Two\"\n"
      "  space",
      error);
  ASSERT_TRUE(parsed) << error;
  // The two UTF-8 bytes C3 A9 become the single byte E9, so a character without a one-byte form is
  // a fault, as a case below shows.
  EXPECT_EQ(parsed->root.text, "Caf\xE9");
  EXPECT_EQ(parsed->root.width, 40);
  EXPECT_EQ(parsed->help, "One\n\nTwo");
  // The row and the space. The help lines are gathered in parsed->help, with a blank line between
  // them, and are no children.
  ASSERT_EQ(parsed->root.children.size(), 2U);

  const Element& row = parsed->root.children[0];
  EXPECT_TRUE(row.Is(LayoutKind::Row) && row.stretch);
  ASSERT_EQ(row.children.size(), 2U);
  EXPECT_EQ(row.children[0].text, "a \"#b\"\n\\");
  EXPECT_TRUE(row.children[0].wrap);
  EXPECT_EQ(row.children[0].label_for, 7);
  EXPECT_TRUE(row.children[1].Is(ControlKind::TextField));
  EXPECT_EQ(row.children[1].id, 7);
}

TEST(DialogTemplate, NamesTheLineAndTheFault) {
  std::string deep = "dialog";
  for (size_t depth = 1; depth < 100; ++depth) deep += '\n' + std::string(depth, ' ') + "row";

  const std::pair<std::string, const char*> cases[] = {
      {"", "0: a template starts"},
      {"row", "1: a template starts"},
      {"dialog\nrow", "2: everything belongs"},
      {"dialog\n  knob", "2: unknown element \"knob\""},
      {"dialog\n  label loud", "2: unknown option \"loud\""},
      {"dialog\n  label width", "2: unknown option"},
      {"dialog\n  label width=", "2: \"\" is not a number"},
      {"dialog\n  label 99999999999", "2: \"99999999999\" is not a number"},
      {"dialog\n  label \"open\\", "2: the closing quote"},
      {"dialog\n  label \"\\q\"", "2: unknown escape"},
      {"dialog\n  label \"\xE4\xB8\xAD\"", "2: the text does not fit"},
      {"dialog\n  label 3\n  field 3", "3: id 3 is used twice"},
      {"dialog\n  row 3", "2: only a control"},
      {"dialog\n  label\n    field", "3: the element above"},
      {"dialog\n    row\n  row", "3: the indentation"},
      {"dialog\n  buttons\n    label", "3: \"buttons\" holds only"},
      {"dialog\n  form\n    label\n  row", "2: a form holds pairs"},
      {deep, "18: layouts are nested"},
  };
  for (const auto& [source, fault] : cases) {
    std::string error;
    EXPECT_FALSE(ParseDialogTemplate(source, error)) << source;
    EXPECT_THAT(error, testing::StartsWith(fault)) << source;
  }
}

}  // namespace
}  // namespace tq::widgets
