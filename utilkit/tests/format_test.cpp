/*
 * Compiles patterns into items and literal text, then checks what spelling them back, copying,
 * storing and restoring make of them. Describe turns a format into one comparable text for these
 * tests. Stored bytes are written as hex, low byte first, which lets damaged data be built by
 * hand.
 */
#include "utilkit/format.h"

#include <gtest/gtest.h>

#include <memory>

#include "corekit/list.h"
#include "support/started_formats.h"
#include "support/streams.h"
#include "utilkit/number_formatter.h"
#include "utilkit/vorn_date.h"

namespace {

using tq::test::Bytes;
using tq::test::CompileFormat;
using tq::test::MemoryReader;
using tq::test::MemoryWriter;

// The literal text, then each item as its code, its style as a letter, and its position.
std::string Describe(const TQFormat& format) {
  // "<d>" gives "[<>] 18l1": code 18, style 1 shown as l, one literal character before the item. A
  // format without an item list gives the brackets alone.
  std::string text = '[' + std::string(format.GetLiteralText()) + ']';
  if (!format.GetItems()) return text;
  for (const TQFirst* object : *format.GetItems()) {
    const auto& item = dynamic_cast<const TQTimeFmt&>(*object);
    text += ' ' + std::to_string(static_cast<int>(item.GetCode())) + "Ulc="[static_cast<int>(item.GetStyle())] +
            std::to_string(item.GetPosition());
  }
  return text;
}

class Format : public testing::Test {
 protected:
  tq::test::StartedFormats formats_;
  TQNumberFormatter& formatter_ = *TQGetNumberFormatter();
};

TEST_F(Format, CompilesPatternsIntoItemsAndLiteralText) {
  // Neighbours decide some codes: mm is 9 after an hour but 7 after a day, and am/pm turns an H
  // before it from 4 into 6 but not one after it. A single backslash at the very end is dropped.
  // The expected text is split after \x01 because the hex escape would otherwise take in the 0.
  const std::pair<const char*, const char*> cases[] = {
      {"hh:mm", "[] 5l0 20l0 9l0"},
      {"HH:MM", "[] 3U0 20l0 9l0"},
      {"mm/dd/yy", "[] 7l0 19l0 17l0 19l0 14l0"},
      {"H:mm am/pm", "[] 6U0 20l0 9l0 33l0 0l0"},
      {"AM/PM H", "[] 0U0 33l0 4U0"},
      {"h s m", "[] 6l0 33l0 12l0 33l0 8l0"},
      {"hh HH", "[] 5l0 33l0 5U0"},
      {"Am/pm<Dddd>MMMM", "[<>] 0c0 15c1 1U2"},
      {"ddmmyyyy", "[] 17l0 7l0 13l0"},
      {"<dmmd>", "[<>] 17l1 7l1"},
      {"\\d=d", "[d=] 18l2"},
      {"\\\\\x01\\0\\",
       "[\\\x01"
       "0]"},
      {"$#,0.0e+", "[] 28=0 22l0 25l0 23l0 24l0 23l0 29l0"},
      {"plain", "[plain]"},
      {"", "[]"},
  };
  for (const auto& [pattern, items] : cases) EXPECT_EQ(Describe(CompileFormat(pattern)), items) << pattern;
}

TEST_F(Format, CompilingLeavesMinutesAsMonthsAndTheLiteralTextInItsArgument) {
  TQFormat format = CompileFormat("yyyy");
  TQString pattern = "<hh:mm>";
  // CompilePattern reads its argument and leaves the literal text in it. It gives mm the month
  // code 7, which NormalizeFormat then settles as minutes after an hour.
  formatter_.CompilePattern(pattern, format);
  EXPECT_STREQ(pattern, "<>");
  EXPECT_STREQ(format.GetPatternText(), "<hh:mm>");
  EXPECT_EQ(Describe(format), "[<>] 5l1 20l1 7l1");
  EXPECT_EQ(formatter_.NormalizeFormat(format), static_cast<int32_t>(FormatCode::PaddedMinute));
}

TEST_F(Format, SpellsThePatternThatCompilesBackToIt) {
  std::string long_pattern;
  // Makes 800 characters, so the spelled text has to grow well past a short buffer.
  for (int i = 0; i < 200; ++i) long_pattern += "\\dyy";
  for (const char* pattern : {"Dddd, d MMMM yyyy", "HH:mm:ss", "h:mm Am/pm", "\\D\\Dx\\\\<d>\\E\\+", "($#,##0.00)", "",
                              long_pattern.c_str()}) {
    TQString spelled;
    EXPECT_EQ(formatter_.FormatToPattern(CompileFormat(pattern), spelled), std::string_view(pattern).size());
    EXPECT_STREQ(spelled, pattern);
  }
}

TEST_F(Format, CopiesOwnTheirItems) {
  auto original = std::make_unique<TQFormat>(CompileFormat("<d>"));
  const TQFormat copy(*original);
  TQFormat assigned = CompileFormat("yy");
  assigned = *original;
  // The source dies before its copies are read, so shared items would dangle. The self-assignment
  // below must keep the items it copies from.
  original.reset();
  assigned = std::as_const(assigned);
  EXPECT_EQ(Describe(copy), "[<>] 18l1");
  EXPECT_EQ(Describe(assigned), "[<>] 18l1");
  EXPECT_STREQ(assigned.GetPatternText(), "<d>");
  assigned = TQFormat("d");
  EXPECT_EQ(assigned.GetItems(), nullptr);
}

// FFFFFFFF introduces a class by name. Classes and objects share one numbering: list class 1, list
// 2, item class 3, first item 4. So 03000080 below means class 3 again, and 04000000 means object
// 4.
const std::string kList = "FFFFFFFF 0F00 'TQListLPTQFirst' ";
const std::string kItem = "FFFFFFFF 0900 'TQTimeFmt' ";

TEST_F(Format, IsStoredAsObjectsWithoutItsPatternText) {
  const std::string bytes = Bytes(kList + "02000000" + kItem + "1200 0100 0100  03000080 0200 0200 0200  0200 '<>'");
  EXPECT_EQ(tq::test::SavedBytes(CompileFormat("<d>Mmm")), bytes);
  TQFormat restored = CompileFormat("yy");
  EXPECT_TRUE(tq::test::RestoreFrom(bytes, restored));
  EXPECT_EQ(Describe(restored), "[<>] 18l1 2c2");
  EXPECT_STREQ(restored.GetPatternText(), "");

  EXPECT_TRUE(tq::test::RestoreFrom(tq::test::SavedBytes(TQFormat()), restored));
  EXPECT_EQ(Describe(restored), "[]");
}

TEST_F(Format, RefusesDamagedItemLists) {
  const std::string day = "1200 0000 0100";
  // 2400 is code 36, one past the last, 35.
  for (const std::string& list : {
           kList + "01000000" + kItem + "2400 0000 0100",          // no such code
           kList + "FFFFFF7F" + kItem + day,                       // more items than data
           kList + "01000000 00000000",                            // a null item
           kList + "02000000" + kItem + day + "04000000",          // one item twice
           kList + "01000000 02000000",                            // the list as its own item
           kList + "01000000 01000080 00000000",                   // another list as an item
           kItem + day,                                            // an item for the list
           std::string("FFFFFFFF 0800 'TQFormat' 00000000 0000"),  // some other class
       }) {
    TQFormat format;
    EXPECT_FALSE(tq::test::RestoreFrom(Bytes(list + "0000"), format)) << list;
    TQString text;
    EXPECT_TRUE(formatter_.DateToString(TQVornDate(1, 1, 1997), text, format).IsSuccess());
  }

  // The second format names object 2, the first one's list. A format owns its items, so two
  // formats sharing a list would delete them twice.
  MemoryReader shared_list(Bytes(kList + "00000000 0000  02000000 0000"));
  TQFormat first;
  TQFormat second;
  first.Restore(shared_list.archive);
  EXPECT_FALSE(shared_list.archive.HasFailed());
  second.Restore(shared_list.archive);
  EXPECT_TRUE(shared_list.archive.HasFailed());
}

TEST_F(Format, HasAFlatStoredForm) {
  MemoryWriter out;
  TQWriteFormat(CompileFormat("<d>Mmm"), out.archive);
  TQWriteFormat(TQFormat(), out.archive);
  EXPECT_EQ(out.GetBytes(), Bytes("02000000 1200 0100 0100 0200 0200 0200 0200 '<>'  00000000 0000"));

  TQFormat format;
  // An item here is code, position, style. Style 0 comes back as l for this day item.
  MemoryReader in(Bytes("01000000 1200 0100 0000 0200 '<>'"));
  TQReadFormat(format, in.archive);
  EXPECT_EQ(Describe(format), "[<>] 18l1");

  // A failed read leaves the format as it was.
  for (const char* damaged : {"FFFFFFFF 0000", "FFFFFF7F 1200 0000 0100", "01000000 FFFF 0000 0100 0000"}) {
    MemoryReader bad(Bytes(damaged));
    TQReadFormat(format, bad.archive);
    EXPECT_TRUE(bad.archive.HasFailed()) << damaged;
    EXPECT_EQ(Describe(format), "[<>] 18l1");
  }
}

TEST_F(Format, NeverFollowsAStoredPositionOutOfItsText) {
  TQFormat format;
  // The positions are -1, 32767 and 1, with two literal characters. The day comes before any text,
  // the month after all of it, and the year finds none left: 5, <>, 3, 97.
  MemoryReader in(Bytes("03000000 1200 FFFF 0100 0800 FF7F 0100 0E00 0100 0100 0200 '<>'"));
  TQReadFormat(format, in.archive);
  TQString text;
  formatter_.DateToString(TQVornDate(5, 3, 1997), text, format);
  EXPECT_STREQ(text, "5<>397");
  formatter_.FormatToPattern(format, text);
  EXPECT_STREQ(text, "d<>myy");
}

}  // namespace
