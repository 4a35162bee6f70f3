/*
 * Tests what can be done with frames and their rows: changing columns, appending blocks from a
 * host's buffers, fetching single rows, refreshing, copying and resetting, and frames inside
 * views. Most tests start from the frame F of CoreTest and compare the text that ReadRows gives,
 * with "|" between the cells. Some also compare the number of nodes before and after, to show that
 * nothing is left behind or lost. The block tests use a second way of writing or measuring the
 * same texts as their reference.
 */
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "columns/row_buffer.h"
#include "core_fixture.h"
#include "random_frames.h"

namespace tq::test {
namespace {

using enum ColumnType;
using testing::ElementsAre;
using testing::IsEmpty;

TQColumnSpec SpecOf(const char* name, ColumnType type = Long, StorageKind storage = StorageKind::Stored) {
  TQColumnSpec spec;
  spec.name = name;
  spec.type = type;
  spec.storage = storage;
  return spec;
}

class FrameTest : public CoreTest {
 protected:
  _TQFrame& frame_ = Frame("F");
};

TEST_F(FrameTest, HidesIndexColumnsAndReplacesNamesakesInPlace) {
  EXPECT_FALSE(frame_.CreateColumn(SpecOf("a", Any)));
  EXPECT_FALSE(frame_.CreateColumn(SpecOf("a", Long, StorageKind::Indexed)));
  EXPECT_TRUE(frame_.CreateColumn(SpecOf("Index1")));
  EXPECT_TRUE(frame_.CreateColumn(SpecOf("a", Double)));
  // The new "a" starts at 0 instead of 3, 1 and 2 but keeps its place before "s". "Index1" exists,
  // as its removal below shows, yet is not among the cells.
  EXPECT_THAT(ReadRows(frame_), ElementsAre("0|x", "0|y", "0|z"));

  EXPECT_TRUE(frame_.RemoveColumn("Index1"));
  int32_t count = 0;
  frame_.GetColumnCount(count);
  EXPECT_EQ(count, 2);
  TQColumn* column = nullptr;
  // Two columns are left, so 2 and -1 are the nearest indexes outside the valid range.
  EXPECT_FALSE(frame_.GetColumn(2, column));
  EXPECT_FALSE(frame_.RemoveColumnAt(-1));

  Compute("kept", "ADD(1,2)");
  // Takes "a" and "s", which have no formula, and leaves the computed column.
  frame_.RemoveColumns(ColumnChoice::Generated);
  EXPECT_THAT(ReadColumnNames(frame_), ElementsAre("kept"));
}

TEST_F(FrameTest, AppendsBlocksOfEveryType) {
  TQFrame& frame = store_.AddFrame("G", {{"n"},
                                         {"converted", Double},
                                         {"text", String},
                                         {"indexed", String, StorageKind::Indexed},
                                         {"parsed"},
                                         {"refused", Date},
                                         {"any", Any},
                                         {"omitted", String, StorageKind::Indexed}});
  const int32_t numbers[] = {5, -6};
  // "12" ends at a NUL, while "9e99" fills its field of four bytes and has none.
  const char texts[2][4] = {"12", {'9', 'e', '9', '9'}};
  std::vector<TQRowBuffer> buffers;
  for (const char* name : {"n", "converted", "refused", "any"}) {
    buffers.push_back({&ColumnOf(frame, name), BufferType::Long, numbers});
  }
  for (const char* name : {"text", "indexed", "parsed"}) {
    buffers.push_back({&ColumnOf(frame, name), BufferType::Text, texts, sizeof texts[0]});
  }
  EXPECT_TRUE(frame.AppendRows({2, buffers}));
  // A block of no rows succeeds and adds nothing, so the three calls leave 2 + 0 + 1 rows.
  EXPECT_TRUE(frame.AppendRows({0, buffers}));
  EXPECT_TRUE(frame.AppendRows({1, buffers}));
  // A cell that can't be converted doesn't fail the block: the Long becomes #INVALID in the Date
  // column, as does 9e99 in the Long column "parsed". "omitted" has no buffer and stays empty.
  const char* first = "5|5|12|12|12|#INVALID|5|";
  const Lines rows = {first, "-6|-6|9e99|9e99|#INVALID|#INVALID|-6|", first};
  EXPECT_EQ(ReadRows(frame), rows);

  // The cells that a failed block has left behind are written over.
  buffers.push_back({&ColumnOf(frame, "n"), static_cast<BufferType>(8), numbers});
  // The bad buffer is the last one, so the others may already have written their cells, but the
  // row count must stay at 3.
  EXPECT_FALSE(frame.AppendRows({2, buffers}));
  EXPECT_EQ(ReadRows(frame), rows);
  buffers.pop_back();
  EXPECT_TRUE(frame.AppendRows({1, buffers}));
  EXPECT_EQ(ReadRows(frame).at(3), first);
}

TEST_F(FrameTest, AppendsOnlyToItsOwnColumns) {
  TQFrame& other = store_.AddFrame("G", {{"n"}});
  TQColumn& removed = Column("F", "a");
  // This formula goes on using "a" after its removal, as the cells x|3 below show, so the
  // reference "removed" can still be used.
  Compute("reader", "F/a[]");
  frame_.RemoveColumn("a");
  const int32_t numbers[] = {50, 60};
  // One column belongs to another frame and one no longer belongs to a frame. Neither may be
  // filled through "other".
  for (TQColumn* column : {&ColumnOf(frame_, "reader"), &removed}) {
    const TQRowBuffer buffers[] = {{column, BufferType::Long, numbers}};
    EXPECT_FALSE(other.AppendRows({2, buffers}));
  }
  // The frame that used to own the column refuses it too.
  const TQRowBuffer buffers[] = {{&removed, BufferType::Long, numbers}};
  EXPECT_FALSE(frame_.AppendRows({2, buffers}));
  EXPECT_THAT(ReadRows(frame_), ElementsAre("x|3", "y|1", "z|2"));
  EXPECT_THAT(ReadRows(other), IsEmpty());
}

// A block of texts is looked up all at once, and an indexed column finds the short ones again among those it has just
// found. It must store just what writing the same texts one by one stores, after rows with empties and errors, and with
// texts of every length up to too long to share or that fill their field; and load back the same.
TEST(FrameTexts, AppendsBlocksAsTheyWouldBeWrittenOneByOne) {
  StartedFormats formats;
  constexpr size_t kWidth = 300;
  const std::vector<TestColumn> columns = {{"text", String}, {"indexed", String, StorageKind::Indexed}};
  // Many entries differ only in case, in two swapped digits or in their last letter, and the
  // lengths 16 and 17 lie side by side. A lookup that took one for another would show up in the
  // comparison.
  const std::string kPool[] = {"",
                               "a",
                               "A",
                               "Ab",
                               "b",
                               "\xE9t\xE9",
                               "Region 7",
                               "region 7",
                               "Product 1234",
                               "Product 1243",
                               "sixteen letters!",
                               "sixteen letters?",
                               "seventeen letters",
                               std::string(kWidth - 40, 'x'),
                               std::string(kWidth, 'y'),
                               "a long common start"};
  for (const uint32_t seed : {1u, 2u, 3u}) {
    RandomCells random(seed, RandomCells::Gaps::EveryKind);
    const TestRows before = random.NextRows(columns, 20);
    TestStore in_blocks;
    TestStore one_by_one;
    // Both stores start from the same rows, so they can differ only by how the 1500 texts are
    // added.
    TQFrame& appended = in_blocks.AddFrame("G", columns, before);
    TQFrame& written = one_by_one.AddFrame("G", columns, before);

    std::vector<std::array<char, kWidth>> fields(1500);
    for (std::array<char, kWidth>& field : fields) {
      // A number on one text in four brings in new texts between the many repeated ones. On the
      // entry of 300 letters it is cut off, since the field is already full.
      const std::string text =
          kPool[random.Below(std::size(kPool))] + (random.Below(4) == 0 ? std::to_string(random.Below(400)) : "");
      // copy() writes no terminator, so the zeros put there first end each shorter text.
      std::ranges::fill(field, '\0');
      text.copy(field.data(), kWidth);
    }
    for (size_t first = 0; first < fields.size();) {
      // Blocks have 1 to 200 rows, and the last one is cut to what is left.
      const uint32_t count = std::min<uint32_t>(1 + random.Below(200), fields.size() - first);
      std::vector<TQRowBuffer> buffers;
      for (const TestColumn& column : columns) {
        // The arrays lie in the vector without gaps, so text i starts i * kWidth bytes after the
        // first.
        buffers.push_back({&ColumnOf(appended, column.name), BufferType::Text, &fields[first], kWidth});
      }
      ASSERT_TRUE(appended.AppendRows({count, buffers}));
      first += count;
    }
    for (const TestColumn& column : columns) {
      for (size_t i = 0; i < fields.size(); ++i) {
        const std::string_view field(fields[i].data(), kWidth);
        const auto row = static_cast<int32_t>(before.size() + i);
        // In a full field find() gives npos, and substr() then takes all of it.
        ASSERT_TRUE(ColumnOf(written, column.name).SetValue(row, TQString(field.substr(0, field.find('\0')))));
      }
    }
    // AppendRows counts its rows itself; after writing single cells the count is set by hand.
    written.SetRowCount(static_cast<int32_t>(before.size() + fields.size()));

    EXPECT_EQ(ReadRows(appended), ReadRows(written)) << seed;
    // Rows that read alike could still be stored differently, so the saved data is compared too.
    EXPECT_EQ(in_blocks.Save(), one_by_one.Save()) << seed;
    // Loading reads the texts in groups too.
    ASSERT_TRUE(in_blocks.Reload());
    EXPECT_EQ(ReadRows(in_blocks.Frame("G")), ReadRows(written)) << seed;
    EXPECT_EQ(in_blocks.Save(), one_by_one.Save()) << seed;
  }
}

// Short fields are measured a word at a time, long ones by a search.
TEST(FrameTexts, EndAtTheirFirstNulOrFillTheirField) {
  // The widths run over several word sizes, with the end at every position. A nul equal to width
  // stands for a field without any.
  for (size_t width = 1; width <= 40; ++width) {
    // 0x01 and bytes with the high bit set are the ones that a test for a zero byte in a whole
    // word most easily mistakes.
    for (const char filler : {'a', '\x01', '\x80', '\xFF'}) {
      for (size_t nul = 0; nul <= width; ++nul) {
        // Bytes after the first NUL may be anything, NULs or not.
        std::string field(width, filler);
        if (nul < width) field[nul] = '\0';
        // Leaves one filler byte between the two NULs. With a width of 10 and nul 3 they are at 3
        // and 5, and the text must have 3 characters.
        if (nul + 2 < width) field[nul + 2] = '\0';
        const TQRowBuffer buffer{
            .type = BufferType::Text, .data = field.data(), .text_width = static_cast<uint32_t>(width)};
        EXPECT_EQ(ReadText(buffer, 0), std::string_view(field).substr(0, nul)) << width << ' ' << nul;
      }
    }
  }
}

TEST_F(FrameTest, FetchesEveryCellAndAnswersForTheLastEntry) {
  Column("F", "a").SetValue(1, ValueError::Overflow);
  double number = 0;
  TQString text;
  const TQRowTarget entries[] = {{&Column("F", "a"), Double, &number}, {&Column("F", "s"), String, &text}};
  EXPECT_TRUE(frame_.GetRowValues(0, {entries}));
  EXPECT_EQ(number, 3);
  // The number's failure in row 1 is not kept: the text, fetched after it, answers.
  EXPECT_TRUE(frame_.GetRowValues(1, {entries}));
  EXPECT_EQ(text.View(), "y");
  // With the order reversed, the failed number is last and its error is what the caller gets.
  const TQRowTarget text_last_fails[] = {{&Column("F", "s"), String, &text}, {&Column("F", "a"), Double, &number}};
  EXPECT_EQ(frame_.GetRowValues(1, {text_last_fails}).GetErrorCode(), 13);

  const TQRowTarget blob[] = {{&Column("F", "s"), Blob, &text}};
  EXPECT_EQ(frame_.GetRowValues(0, {blob}).GetErrorCode(), 11);
  // A target type that can't be served follows the same rule: it goes unreported when a later
  // entry succeeds.
  const TQRowTarget blob_then_text[] = {{&Column("F", "s"), Blob, &text}, {&Column("F", "s"), String, &text}};
  EXPECT_TRUE(frame_.GetRowValues(0, {blob_then_text}));
  const TQRowTarget text_then_blob[] = {{&Column("F", "s"), String, &text}, {&Column("F", "s"), Blob, &text}};
  EXPECT_EQ(frame_.GetRowValues(0, {text_then_blob}).GetErrorCode(), 11);
  // Without entries no status is there to pass on, so the result is a failure that carries no
  // error code.
  const TQSuccess none = frame_.GetRowValues(0, {});
  EXPECT_FALSE(none);
  EXPECT_EQ(none.GetErrorCode(), 0);
}

TEST_F(FrameTest, RefreshesItsSourcesFirstAndFailsWithThem) {
  store_.Derive("S", "SORT(F,'A',F/a)");
  TQFrame& top = store_.Derive("T", "SELECTION(S,LESS(S/a[],3))");
  Column("F", "a").SetLong(0, 0);
  // Must reach T through S, as T doesn't read F directly.
  frame_.Invalidate();
  EXPECT_FALSE(top.IsValid());
  EXPECT_TRUE(top.Refresh());
  // With the 3 replaced by 0 all rows pass the selection, in the order that S has sorted them.
  // Stale rows of S would give only two.
  EXPECT_THAT(ReadRows(top), ElementsAre("0|x", "1|y", "2|z"));

  Frame("S").GetDefiningFormula()->ChangeText("SORT(");
  // The formula of T is still good; it fails because its source can't be refreshed.
  EXPECT_FALSE(top.Refresh());
  EXPECT_FALSE(top.IsValid());
}

TEST_F(FrameTest, KeepsTheLinksOfItsOtherFormulasAndACleanStack) {
  store_.AddFrame("G", {{"n"}}, {{1}});
  _TQFrame& sorted = static_cast<_TQFrame&>(store_.Derive("S", "SORT(F,'A',F/a)"));
  _TQFormula& scalar = sorted.FindOrAddFormula("scalar");
  scalar.SetText("GET_LINE_NUMBER(G)");
  EXPECT_TRUE(sorted.Refresh());
  // S depends on F by its defining formula and on G only by "scalar". Computing the rows again
  // must not drop the link of the other formula.
  EXPECT_TRUE(sorted.Recompute());
  EXPECT_EQ(store_->GetStack().GetCount(), 0);
  EXPECT_THAT(sorted.GetDependencies(), testing::UnorderedElementsAre(&frame_, &Frame("G")));

  scalar.SetText("ADD(1,2)");
  EXPECT_THAT(sorted.GetDependencies(), ElementsAre(&frame_));
  // The result is left on the store's stack, and the caller has to pop it.
  EXPECT_TRUE(sorted.EvaluateFormula("scalar"));
  TQValue* result = nullptr;
  ASSERT_TRUE(store_->GetStack().Pop(result));
  EXPECT_THAT(*result, IsValue(3));
}

TEST_F(FrameTest, IsCopiedAsColumnsThatReadIt) {
  frame_.CreateColumn(SpecOf("Sum(x)"));
  const size_t nodes = CountNodes();
  TQFrame* copy = nullptr;
  ASSERT_TRUE(store_->GetFrame("F", copy, /*copy=*/true));
  // Written after the copy was made, yet the 7 appears in it, since its columns read those of F.
  // The name "Sum(x)" shows that this doesn't depend on names that fit a formula text.
  Column("F", "Sum(x)").SetLong(1, 7);
  EXPECT_THAT(ReadRows(*copy), ElementsAre("3|x|0", "1|y|7", "2|z|0"));

  store_->ReleaseFrame(copy);
  EXPECT_EQ(&Frame("F"), &frame_);
  EXPECT_EQ(CountNodes(), nodes);
}

TEST_F(FrameTest, IsResetTogetherWithItsSources) {
  TQColumnSpec sparse = SpecOf("sparse", Any, StorageKind::Sparse);
  sparse.default_value = 9;
  frame_.CreateColumn(sparse);
  frame_.CreateColumn(SpecOf("own", String, StorageKind::Indexed))->SetText(0, "old");
  frame_.CreateColumn(SpecOf("shared", String, StorageKind::Indexed));
  store_.AddFrame("Other", {{"shared", String, StorageKind::Indexed}}, {{"kept"}});
  Compute("twice", "ADD(F/a[],F/a[])");
  store_.Derive("Low", "SELECTION(F,LESS(F/a[],3))");
  store_.Derive("Both", "UNION(Low,SORT(F,'A',F/a))");
  store_.Compute("Both", "next", Long, "ADD(Both/a[],1)");
  const size_t nodes = CountNodes();

  // Reaches F through Low and the SORT. The frames, columns and formulas stay, hence the equal
  // node count; only the contents go.
  ASSERT_TRUE(store_->ResetFrameByName("Both"));
  EXPECT_EQ(CountNodes(), nodes);
  EXPECT_THAT(ReadRows(Frame("Both")), IsEmpty());
  // "own" was filled by this frame alone and is emptied, while the texts under "shared" are also
  // used by Other and must survive.
  EXPECT_EQ(Document().FindDomain("own")->Count(), 0);
  EXPECT_THAT(ReadRows(Frame("Other")), ElementsAre("kept"));

  Frame("F").SetRowCount(1);
  Column("F", "a").SetLong(0, 4);
  // The cells are a, s, sparse, own, shared and twice: the default 9 is back, and the formula
  // gives 4 + 4.
  EXPECT_THAT(ReadRows(Frame("F")), ElementsAre("4||9|||8"));
  Frame("F").Invalidate();
  EXPECT_TRUE(Frame("Both").Refresh());
  EXPECT_TRUE(Column("Both", "next").Refresh());
  // Low selects nothing, as 4 is not less than 3, so Both has only the sorted row with its 4, and
  // "next" is 5.
  EXPECT_THAT(ReadColumn(Column("Both", "next")), ElementsAre("5"));
  EXPECT_FALSE(store_->ResetFrameByName("None"));
}

TEST_F(FrameTest, InAViewSeesOnlyThatViewAndGoesWithIt) {
  store_.AddFrame("Outside", {{"n"}}, {{1}});
  const size_t nodes = CountNodes();
  const std::string saved = store_.Save();
  TQFrameView* view = nullptr;
  TQFrame* inner = nullptr;
  ASSERT_TRUE(store_->CreateFrameView("V", &frame_, view));
  ASSERT_TRUE(view->CreateFrame("Inner", inner));
  EXPECT_TRUE(DefineColumn(*inner, "base", Long, "F/a[]"));
  EXPECT_FALSE(DefineColumn(*inner, "other", Long, "Outside/n[]"));
  // F is the frame the view was made on. Its name is taken inside the view, and it can't be
  // deleted from there.
  EXPECT_FALSE(view->CreateFrame("F", inner));
  EXPECT_FALSE(view->DeleteFrame("F"));
  // Neither the view nor its frame appears in the saved data.
  EXPECT_EQ(store_.Save(), saved);

  EXPECT_TRUE(store_->DeleteFrameViewObject(view));
  EXPECT_FALSE(store_->HasFrameView("V"));
  EXPECT_EQ(CountNodes(), nodes);

  store_->CreateFrameView("V", &frame_, view);
  store_->DeleteFrame("F");
  // The view doesn't keep a frame that the store has deleted.
  EXPECT_FALSE(view->FindFrame("F", inner));
}

TEST_F(FrameTest, WalksSkipWhatTheVisitorDeletes) {
  store_.AddFrame("G", {});
  int visits = 0;
  // Whichever frame comes first, the visitor deletes F and G together, so the walk must not go on
  // to the other.
  EXPECT_TRUE(store_->ForEachFrame([&](TQFrame&) {
    ++visits;
    store_->DeleteFrame("F");
    return store_->DeleteFrame("G");
  }));
  EXPECT_EQ(visits, 1);
  // The visitor reports failure when the removal works, and the walk hands that failure back.
  EXPECT_FALSE(store_->ForEachFunction([&](const TQFunctionDescriptor& function) {
    return TQSuccess::If(!store_->RemoveFunctionDescriptor(&function));
  }));
}

}  // namespace
}  // namespace tq::test
