/*
 * Checks the saved form of a store against literal bytes, and what loading makes of older,
 * foreign, damaged and cut documents. The literals mix hex digits with quoted text, and Bytes
 * turns them into what Save has to give or Load has to take. Variants come from Replace, which
 * swaps one fragment of the literal or of saved bytes. A Load or Reload through store_ puts a new
 * store in place of the old one, so frames and columns are looked up again by name afterwards, and
 * a failed load has to leave no nodes.
 */
#include <map>
#include <string>

#include "columns/typed_columns.h"
#include "core_fixture.h"
#include "support/containers.h"
#include "support/streams.h"

namespace tq::test {
namespace {

using enum ColumnType;
using testing::ElementsAre;

// Numbers are little-endian: 0500 is the length of 'v1.04', 0900 that of 'LDB v1.04', and the last
// eight bytes are the double 1.04. The tests for older and later versions swap that double and
// leave both texts alone.
constexpr char kHeader[] = "0500 'v1.04' 0900 'LDB v1.04' a4703d0ad7a3f03f";

// Frame G with an indexed column t, holding "b" and an error, and a column c that computes G/t[]; sorted by t.
const std::string kDocument =
    std::string(kHeader) +
    // Its domain.
    "01000000 0100 't' 0000 02000000 0100 'b' 0200 '10' 00000000 01000000"
    // The frame: its node, reference index, rows and columns.
    "01000000 ffffffff 0800 '_TQFrame' 0100 'G' 00000000 01000000 01000000 00000000 00000000"
    "00000000 02000000 02000000"
    // Column t: its node, description, flags, object list and indexes.
    "ffffffff 1500 'TQIndexedStringColumn' 0100 't' 00000000 02000000 01000000 00000000 00000000"
    "01000000 02000000 0600 0100 't' 0000 0300 00000000 0000"
    "02000000 02000000 20000000 20000000 0000 04000000 00000040 00000000"
    "00000000 ffffffff 0c00 'TQArrayUByte' 02000000 00 01"
    // Column c, with its formula, base and chain.
    "ffffffff 1000 'TQOnTheFlyColumn' 0100 'c' 00000000 02000000 01000000 00000000 01000000 04000000"
    "02000000 02000000 0600 0000 0000 0000"
    "ffffffff 0a00 '_TQFormula' 0000 00000000 00000000 01000000 00000000 00000000"
    "0500 'G/t[]' 0100 0100 0900 'LOOKVALUE' 01000000 0d00 01000000"
    "0100 08000000 00000000"
    // The frame's index columns, formulas and sort keys.
    "00000000 00000000 00000000 00000000 01000000 'A' 0100 't'";

// Swaps the first match and leaves later ones. A fragment that the text does not hold makes
// std::string::replace throw, so a case that no longer fits the document fails loudly instead of
// testing the sound bytes.
std::string Replace(std::string text, std::string_view what, std::string_view with) {
  return text.replace(text.find(what), what.size(), with);
}

class StoredForm : public CoreTest {
 protected:
  // One of everything that can be stored.
  void Populate() {
    // The second row is empty under d, day and any, so that empty cells are stored too. The
    // indexed column makes a domain named city, and the truncation test deletes it by that name.
    store_.AddFrame("G", {{"a"}, {"d", Double}, {"day", Date}, {"any", Any}, {"city", String, StorageKind::Indexed}},
                    {{1, 0.5, DateOf(1997, 6, 11), true, "Rome"}, {5, TQValue(), TQValue(), TQValue(), "Lyon"}});
    Compute("ahead", "G/d[]", Double);
    // P is derived from J, and J from F and G, so a refresh of P has to pass through J to reach a
    // change in G.
    store_.Derive("J", "JOIN(SORT(F,'D',F/a),G,'+','+')");
    store_.Derive("P", "PROJECTION(J)");
    store_.Derive("S", "SORT(G,'A',G/city)");
  }

  // Only a few rows of each column, since a damaged row count may be anything.
  void ReadSome() {
    // Results are dropped, because a damaged column may well answer with errors; what counts is
    // that reading and comparing come to an end. The inner loop goes by the size of the batch, not
    // by the five rows asked for.
    store_->ForEachFrame([](TQFrame& frame) {
      return frame.ForEachColumn([](TQColumn& column) {
        TQBatch batch;
        column.ReadCells(TQRows::Range(0, 5), batch);
        for (size_t position = 0; position < batch.GetSize(); ++position) batch.GetValue(position);
        column.CompareRows(0, 1);
        return TQSuccess::Ok();
      });
    });
  }
};

TEST_F(StoredForm, IsWrittenByteForByte) {
  // The fixture brings a frame F, which would otherwise stand in the saved bytes as well.
  store_->DeleteFrame("F");
  // The indexes at the end of column t are 00 and 01: row 0 is the domain's first string, 'b', and
  // row 1 its second, the '10' that stands for the error.
  TQFrame& frame = store_.AddFrame("G", {{"t", String, StorageKind::Indexed}}, {{"b"}, {ValueError::DivideByZero}});
  DefineColumn(frame, "c", String, "G/t[]");
  frame.AddSortKey({'A', "t"});
  EXPECT_EQ(store_.Save(), Bytes(kDocument));

  // Saving again after the load shows that reading loses nothing that the first comparison
  // covered.
  ASSERT_TRUE(store_.Load(Bytes(kDocument)));
  EXPECT_THAT(ReadRows(Frame("G")), ElementsAre("b|b", "#DIVIDE BY ZERO|#DIVIDE BY ZERO"));
  EXPECT_EQ(store_.Save(), Bytes(kDocument));
}

TEST_F(StoredForm, HoldsEveryOtherKindOfColumnByteForByte) {
  // The six columns of AddFrame, the view v and the index column share these node bytes. What
  // follows differs: first the column's own number, from 1 for d to 8 for Index.
  const std::string node = "00000000 02000000 01000000 00000000 00000000";
  // For one row, and without an object list.
  const std::string unflagged = "01000000 01000000 20000000 20000000 0100 0000 00000000";
  // Flags count rows from the top bit of a word. Here 00000080 is 0x80000000 and marks row 0; in
  // kDocument 00000040 is 0x40000000 and marks row 1, the error.
  const std::string flagged = "01000000 01000000 20000000 20000000 0000 04000000 00000080 00000000";
  // References count class names and objects in one sequence from 1. The class _TQFrame is 1, H is
  // 2, the class of d is 3 and d is 4, which is why v names 04000000 as its base. Index comes out
  // as 18, the 12000000 among the index columns. A new class or object in between shifts the later
  // numbers.
  const std::string pieces[] = {
      kHeader,
      // No domain. Frame H, with one row and seven columns.
      "00000000 01000000 ffffffff 0800 '_TQFrame' 0100 'H' 00000000 01000000 01000000 00000000 00000000",
      "00000000 01000000 07000000",
      // A coded empty, as a double, in a column that sums.
      "ffffffff 1400 'TQStoredDoubleColumn' 0100 'd'" + node + "01000000 02000000 0200 0000 0300 0100 00000000 0000",
      flagged + "01000000 0000000000003940",
      // A date, a time, and a date-time: the day first, behind a marker.
      "ffffffff 1200 'TQStoredDateColumn' 0100 'y'" + node + "02000000 02000000 0400 0000 0000 0100 00000000 0000",
      unflagged + "01000000 07000000",
      "ffffffff 1200 'TQStoredTimeColumn' 0100 't'" + node + "03000000 02000000 0300 0000 0000 0100 00000000 0000",
      unflagged + "01000000 09000000",
      "ffffffff 1600 'TQStoredDateTimeColumn' 0100 'w'" + node + "04000000 02000000 0500 0000 0000 0100 00000000 0000",
      unflagged + "d6ffffff 01000000 07000000 09000000",
      // A blob.
      "ffffffff 0c00 'TQBlobColumn' 0100 'b'" + node + "05000000 02000000 0700 0000 0000 0100 00000000 0000",
      unflagged + "01000000 0200 'xy'",
      // A sparse column: its one exception, which has the time first, then the default and the count again.
      "ffffffff 1300 'TQSparseValueColumn' 0100 's'" + node + "06000000 02000000 0800 0000 0000 0200 00000000 0000",
      flagged + "01000000 0a00 09000000 07000000 0000 01000000",
      // A view of d, whose chain brings the index column with it.
      "ffffffff 1000 'TQOnTheFlyColumn' 0100 'v'" + node + "07000000 02000000 0200 0000 0000 0000 00000000 0000",
      "04000000 01000000",
      "ffffffff 1300 'TQStoredULongColumn' 0500 'Index'" + node + "08000000 02000000 0100 0000 0000 0100 00000000 0000",
      unflagged + "01000000 00000000",
      // The index columns, and a formula with a folded call, a nested call and a column; no sort keys.
      "12000000 00000000 00000000",
      "01000000 0100 'f' ffffffff 0a00 '_TQFormula' 0000 00000000 00000000 01000000 00000000 00000000",
      "1300 'ADD(SUB(5,3),H/d[])' 0100 0100 0300 'ADD' 02000000 0500 02000000",
      "0c00 0900 'LOOKVALUE' 01000000 0d00 01000000",
      "00000000",
  };
  std::string expected;
  for (const std::string& piece : pieces) expected += Bytes(piece);

  store_->DeleteFrame("F");
  // Two different numbers, so that a swap of day and time would show: 07000000 is the day and
  // 09000000 the time in the pieces above.
  const TQBasicVornDate day(7);
  const TQBasicVornTime time(9);
  const TQBasicVornDateTime both(day, time);
  store_.AddFrame("H", {{"d", Double}, {"y", Date}, {"t", Time}, {"w", DateTime}, {"b", Blob}, {"s", Any}},
                  {{CodedEmpty(6), day, time, both, "xy", both}});
  _TQFrame& frame = Frame("H");
  TQStoredULongColumn& index = frame.CreateIndexColumn(kTQIndexName);
  index.SetULong(0, 0);
  // The specification is taken before d is told to sum, and v is written with 0000 where d has
  // 0300.
  TQColumnSpec view = Column("H", "d").GetSpec();
  view.name = "v";
  frame.CreateOnTheFlyColumn(view).ShowThrough(Column("H", "d"), index);
  Column("H", "d").SetAggregation(Aggregation::Sum);
  // SUB(5,3) needs no cell, so the stored call holds its result, 0500 02000000 for the number 2,
  // while the formula's text keeps the call as it was typed.
  frame.FindOrAddFormula("f").SetText("ADD(SUB(5,3),H/d[])");
  ASSERT_TRUE(frame.Refresh());
  EXPECT_EQ(store_.Save(), expected);

  ASSERT_TRUE(store_.Load(expected));
  EXPECT_EQ(store_.Save(), expected);
}

TEST_F(StoredForm, RefusesACallAmongTheCellsOfAColumnOfAnyType) {
  // The number is picked for its bytes: 0x12345678 is stored as 78563412, which is easy to find in
  // the saved document.
  store_.AddFrame("H", {{"s", Any}}, {{int32_t{0x12345678}}});
  const std::string sound = store_.Save();
  // The untouched bytes have to load first, so that the refusal below can be put down to the
  // swapped cell.
  ASSERT_TRUE(store_.Load(sound));
  EXPECT_FALSE(store_.Load(Replace(sound, Bytes("0500 78563412"), Bytes("0c00 0300 'ABS' 00000000"))));
  EXPECT_EQ(CountNodes(), 0);
}

TEST_F(StoredForm, BringsBackEveryFrameReadyToRefresh) {
  Populate();
  // The rows are copied out as text, since the frames they come from go with the old store.
  std::map<std::string, Lines> rows;
  for (const char* name : {"F", "G", "J", "P", "S"}) rows[name] = ReadRows(Frame(name));
  const size_t nodes = CountNodes();
  ASSERT_TRUE(store_.Reload());
  EXPECT_EQ(CountNodes(), nodes);
  for (const auto& [name, lines] : rows) EXPECT_EQ(ReadRows(Frame(name.c_str())), lines) << name;

  // With G invalid, refreshing P has to work from the formulas that were loaded, and J must come
  // out as before without leaving additional nodes.
  Frame("G").Invalidate();
  EXPECT_TRUE(Frame("P").Refresh());
  EXPECT_EQ(ReadRows(Frame("J")), rows["J"]);
  EXPECT_EQ(CountNodes(), nodes);
}

TEST_F(StoredForm, HoldsWhatIsNotPersistentOnlyWhereItIsNeeded) {
  TQColumnSpec spec(Long, StorageKind::Stored);
  TQFrameKey key;
  key.persistent = false;
  TQFrame* frame = nullptr;
  for (const char* name : {"read", "unread"}) {
    key.name = spec.name = name;
    // Just row 0 is set, so rows 1 and 2 read 0 after the reload. The column read stays because
    // the formula of reader uses it; the column and the frame named unread are used by nothing and
    // go.
    Frame("F").CreateColumn(spec)->SetLong(0, 7);
    store_->CreateFrameFromKey(key, frame);
  }
  Compute("reader", "F/read[]");
  ASSERT_TRUE(store_.Reload());
  EXPECT_THAT(ReadRows(Frame("F")), ElementsAre("3|x|7", "1|y|0", "2|z|0"));
  EXPECT_FALSE(Document().FindFrame("unread"));
}

TEST_F(StoredForm, ReadsOlderVersions) {
  // Takes out the word 02000000 between a column's number and its type 0600, first for t, which is
  // number 1, and then for c, number 2. The older versions below are read without it.
  std::string without_frames = Replace(kDocument, "01000000 02000000 0600", "01000000 0600");
  without_frames = Replace(without_frames, "02000000 02000000 0600", "02000000 0600");
  // The version decides, not just the bytes: 1.031 keeps the sort key, 1.03 has the same key bytes
  // but ends up without keys, and 1.02 has no key bytes at all.
  const struct {
    const char* version;
    const char* keys;
    size_t kept_keys;
  } cases[] = {{"e5d022dbf97ef03f", "01000000 'A' 0100 't'", 1},  // 1.031
               {"7b14ae47e17af03f", "01000000 'A' 0100 't'", 0},  // 1.03
               {"52b81e85eb51f03f", "", 0}};                      // 1.02
  for (const auto& [version, keys, kept_keys] : cases) {
    const std::string text = Replace(without_frames, "01000000 'A' 0100 't'", keys);
    ASSERT_TRUE(store_.Load(Bytes(Replace(text, "a4703d0ad7a3f03f", version)))) << version;
    EXPECT_EQ(Frame("G").GetSortKeys().size(), kept_keys);
    EXPECT_EQ(ReadRows(Frame("G")).at(0), "b|b");
  }
}

TEST_F(StoredForm, LoadsUnknownFunctionsAndUnboundReferencesAsErrors) {
  // LOOKVALUX is as long as LOOKVALUE, so the length 0900 before it still fits. The second case
  // puts the reference number 0x7fffffff in place of 1. Both documents load, and just the cells of
  // c turn into errors.
  for (const auto& [what, with] : {std::pair("LOOKVALUE", "LOOKVALUX"), {"0d00 01000000", "0d00 ffffff7f"}}) {
    ASSERT_TRUE(store_.Load(Bytes(Replace(kDocument, what, with))));
    EXPECT_THAT(ReadColumn(Column("G", "c")), testing::Each("#INVALID"));
  }
}

TEST_F(StoredForm, AddsToADocumentOnlyWhatComesUnderFreeNames) {
  // H already has a domain t with "zzz", and the incoming G brings its own t with "b" and "c".
  // Both columns must keep their strings, also after a reload.
  store_.AddFrame("H", {{"t", String, StorageKind::Indexed}}, {{"zzz"}});
  TestStore other;
  other.AddFrame("F", {{"n"}}, {{7}});
  other.AddFrame("G", {{"t", String, StorageKind::Indexed}}, {{"b"}, {"c"}});
  const TQContainerNodePtr node = ContainerOpenInMemory();
  ASSERT_TRUE(WriteStream(*node, "Data", other.Save()));
  const size_t nodes = CountNodes();

  // Called on the store itself, this adds to what is there, while TestStore::Load starts from an
  // empty store.
  ASSERT_TRUE(store_->LoadFromContainer(*node));
  // The two new nodes are G and its column t. The incoming F finds its name taken and leaves
  // nothing behind.
  EXPECT_EQ(CountNodes(), nodes + 2);
  EXPECT_THAT(ReadRows(Frame("F")), ElementsAre("3|x", "1|y", "2|z"));
  ASSERT_TRUE(store_.Reload());
  EXPECT_THAT(ReadRows(Frame("G")), ElementsAre("b", "c"));
  EXPECT_THAT(ReadRows(Frame("H")), ElementsAre("zzz"));
}

TEST_F(StoredForm, RefusesImpossibleDocumentsAndKeepsNothingOfThem) {
  // Taken as far as the sort key's 'A', because a run of zeros alone would match much earlier in
  // the document.
  const std::string frame_end = "00000000 00000000 00000000 00000000 01000000 'A'";
  // By the numbering of references, t is 4, c is 8 and the formula of c is 10, or 0a. So a cycle
  // is c depending on 08000000, itself, and a second owner is 4 or 0a listed again at the frame's
  // end.
  const std::tuple<const char*, std::string, std::string> cases[] = {
      {"a foreign header", "'LDB v1.04'", "'LOV v1.04'"},
      {"a later version", "a4703d0ad7a3f03f", "0000000000000040"},
      {"a foreign class", "0800 '_TQFrame'", "0600 '_TQLDB'"},
      {"a repeated string", "0200 '10'", "0100 'b'"},
      {"sorted, without ranks", "0100 't' 0000 02000000", "0100 't' 0100 02000000"},
      {"a missing domain", "0600 0100 't'", "0600 0100 'u'"},
      {"an index beyond the domain", "02000000 00 01", "02000000 00 02"},
      {"fewer indexes than flags", "02000000 00 01", "01000000 00"},
      {"a negative row count", "00000000 02000000 02000000", "00000000 ffffffff 02000000"},
      {"a cycle", "01000000 04000000", "01000000 08000000"},
      {"a null dependency", "01000000 04000000", "01000000 00000000"},
      {"a formula as a base", "0100 08000000", "0100 0a000000"},
      {"a column with two owners", frame_end, Replace(frame_end, "00000000", "04000000")},
      {"a formula with two owners", frame_end, "00000000 00000000 00000000 01000000 0000 0a000000 01000000 'A'"},
  };
  for (const auto& [what, sound, damaged] : cases) {
    EXPECT_FALSE(store_.Load(Bytes(Replace(kDocument, sound, damaged)))) << what;
    EXPECT_EQ(CountNodes(), 0) << what;
    // The domain stands before the frame in the document, so it has been read by the time a later
    // part fails, and has to be taken back.
    EXPECT_FALSE(Document().FindDomain("t")) << what;
  }
}

TEST_F(StoredForm, RefusesNodesOutsideADocument) {
  // The slice starts at the frame's node, without header and domain. Its bytes are sound, but the
  // archive has to fail for want of a document around them.
  MemoryReader in(Bytes(kDocument.substr(kDocument.find("ffffffff"))));
  const std::unique_ptr<TQFirst> frame(in.archive.ReadObject());
  EXPECT_TRUE(in.archive.HasFailed());
}

TEST_F(StoredForm, SurvivesEveryTruncationAndEveryDamagedByte) {
  Populate();
  const std::string sound = store_.Save();
  // Restores into the same document again and again, so what the last round left is cleared by
  // hand first: frames, nodes and the domain city.
  const auto load = [&](std::string_view bytes) {
    _TQLDB& document = Document();
    for (const auto& frame : document.GetFrames().List()) document.ReleaseFrame(frame.Get());
    document.GetNodes().DeleteAll();
    document.DeleteDomain("city");
    MemoryReader in(bytes);
    // Restore begins behind the version tag, which therefore has to be read off first.
    in.archive.ReadValue<TQVersionTag>();
    document.Restore(in.archive);
    EXPECT_TRUE(!in.archive.HasFailed() || CountNodes() == 0);
    return !in.archive.HasFailed();
  };
  ASSERT_TRUE(load(sound));
  // The prefixes run from no bytes at all to all but the last, and each must be refused, so even
  // the last byte of a document counts.
  for (size_t at = 0; at < sound.size(); ++at) {
    EXPECT_FALSE(load(sound.substr(0, at))) << at;
    // Adding 1 gives a neighbouring value and 0x80 flips the top bit: 01 becomes 02 and 81, and ff
    // wraps to 00 and 7f.
    for (const int change : {1, 0x80}) {
      std::string damaged = sound;
      damaged[at] = static_cast<char>(damaged[at] + change);
      // Some damage still makes a document that loads, such as another value in a cell; then its
      // cells must be readable.
      if (load(damaged)) ReadSome();
    }
  }
}

}  // namespace
}  // namespace tq::test
