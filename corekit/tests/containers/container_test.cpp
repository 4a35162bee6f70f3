#include <gmock/gmock.h>

#include <map>
#include <random>
#include <string_view>

#include "corekit/array_2d.h"
#include "corekit/list.h"
#include "corekit/map.h"
#include "corekit/null_archive.h"
#include "corekit/record_array.h"
#include "support/streams.h"

namespace {

using testing::ElementsAre;
using tq::test::Bytes;
using tq::test::RestoreFrom;
using tq::test::SavedBytes;

TEST(List, InsertsAndRemovesAtEitherEndAndBetween) {
  TQListUShort list;
  const TQPosition three = list.AddTail(3);
  list.InsertBefore(three, 2);
  list.InsertAfter(three, 4);
  list.InsertBefore(nullptr, 1);
  list.InsertAfter(nullptr, 3);
  EXPECT_THAT(list, ElementsAre(1, 2, 3, 4, 3));
  EXPECT_EQ(list.FindIndex(2), three);
  EXPECT_EQ(list.Find(3, three), list.GetTailPosition());
  EXPECT_EQ(list.Find(3, list.GetTailPosition()), nullptr);
  EXPECT_EQ(list.FindIndex(5), nullptr);
  EXPECT_EQ(list.FindIndex(-1), nullptr);

  list.RemoveAt(three);
  EXPECT_EQ(list.RemoveHead(), 1);
  EXPECT_EQ(list.RemoveTail(), 3);
  std::vector<int> backwards;
  for (TQPosition position = list.GetTailPosition(); position;) backwards.push_back(list.GetPrev(position));
  EXPECT_THAT(backwards, ElementsAre(4, 2));
}

TEST(List, AddsAListInOrderEvenToItself) {
  TQListUShort list, other;
  list.AddTail(3);
  other.AddTail(1);
  other.AddTail(2);
  const TQPosition added = list.AddHead(other);
  EXPECT_EQ(added, list.GetHeadPosition());
  list.AddTail(list);
  EXPECT_THAT(list, ElementsAre(1, 2, 3, 1, 2, 3));
}

TEST(List, TakesNodesByTheBlockAndReusesThem) {
  const int32_t allocations = TQGetAllocCount(), releases = TQGetFreeCount();
  TQListUShort list;
  for (int round = 0; round < 3; ++round) {
    for (uint16_t i = 0; i < 11; ++i) list.AddTail(i);
    while (!list.IsEmpty()) list.RemoveHead();
  }
  EXPECT_EQ(TQGetAllocCount() - allocations, 2);
  list.RemoveAll();
  EXPECT_EQ(TQGetFreeCount() - releases, 2);
}

TEST(StoredContainers, ListsAppendWhereArraysReplace) {
  const std::string stored = Bytes("02000000 0100 'x' 0000");
  TQListTQString list;
  list.AddTail("old");
  ASSERT_TRUE(RestoreFrom(stored, list));
  EXPECT_EQ(SavedBytes(list), Bytes("03000000 0300 'old' 0100 'x' 0000"));

  TQArrayTQString array;
  array.SetSize(3);
  ASSERT_TRUE(RestoreFrom(stored, array));
  EXPECT_EQ(SavedBytes(array), stored);
}

// An array writes its strings a block at a time, and the short ones a word at a time; a list one by one as the
// archive's own texts.
TEST(StoredContainers, AnArrayOfTextsIsStoredAsAListOfThem) {
  const TQString longest('y', TQString::kMaxLength);
  constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
  TQArrayTQString array;
  TQListTQString list;
  for (int i = 0; i < 40'000; ++i) {
    // Some of the longest ones fall where a block is full.
    const TQString text = i % 997 == 0 ? longest : i % 7 == 0 ? TQString() : TQString(kLetters.substr(i % 26, i % 30));
    array.Add(text);
    list.AddTail(text);
  }
  const std::string saved = SavedBytes(list);
  ASSERT_GT(saved.size(), 3'000'000U);
  EXPECT_EQ(SavedBytes(array), saved);

  TQArrayTQString restored;
  ASSERT_TRUE(RestoreFrom(saved, restored));
  EXPECT_TRUE(std::ranges::equal(restored, array));
}

TEST(StoredContainers, AnArrayOfTextsThatCannotBeWrittenFailsItsArchive) {
  TQArrayTQString array;
  array.Add("text");
  TQDiscardOutArchive refusing;
  TQArchiveWriter writer(&refusing, 0);
  array.Save(writer);
  EXPECT_TRUE(writer.HasFailed());
}

TEST(StoredContainers, FailOnAnImpossibleCountWithoutGrowing) {
  for (const char* stream : {"FFFFFFFF", "FFFFFF7F", "01000000 05", "01"}) {
    TQListTQString texts;
    TQListLPTQFirst objects;
    TQArrayTQString array;
    TQMapULongLPTQFirst map;
    for (TQFirst* container : std::initializer_list<TQFirst*>{&texts, &objects, &array, &map}) {
      EXPECT_FALSE(RestoreFrom(Bytes(stream), *container)) << stream;
      EXPECT_EQ(SavedBytes(*container), Bytes("00000000")) << stream;
    }
  }
}

TEST(Map, IsStoredByBucketNewestFirst) {
  TQMapULongLPTQFirst map;
  for (const uint32_t key : {2, 1, 18, 0x10000}) map[key];
  EXPECT_EQ(SavedBytes(map),
            Bytes("04000000  00000100 00000000  12000000 00000000  01000000 00000000  02000000 00000000"));
}

TEST(Map, AgreesWithPlainBucketsThroughRandomChanges) {
  TQMapULongToPtr map;
  std::map<int, std::vector<uint32_t>> buckets;
  std::mt19937 random(1);
  for (int step = 0; step < 20'000; ++step) {
    const uint32_t key = random() % 3000 * 977;
    std::vector<uint32_t>& bucket = buckets[(key >> 4 & 0xFFFF) % 17];
    if (random() % 3 == 0) {
      ASSERT_EQ(map.RemoveKey(key), std::erase(bucket, key) == 1);
    } else if (void* value = nullptr; !map.Lookup(key, value)) {
      map.SetAt(key, &map);
      bucket.insert(bucket.begin(), key);
    }
  }

  std::vector<uint32_t> expected, walked;
  for (const auto& [number, keys] : buckets) expected.insert(expected.end(), keys.begin(), keys.end());
  for (TQPosition position = map.GetStartPosition(); position;) {
    void* value = nullptr;
    map.GetNextAssoc(position, walked.emplace_back(), value);
    map.RemoveKey(walked.back());
  }
  EXPECT_EQ(walked, expected);
  EXPECT_EQ(map.GetStartPosition(), nullptr);
}

TEST(Map, KeepsItsEntriesWhenTheBucketsChange) {
  TQMapULongLPTQFirst map;
  for (const uint32_t key : {16, 17}) map[key];
  map.InitHashTable(67);
  EXPECT_EQ(map.begin()->first, 16u);
  EXPECT_EQ(std::distance(map.begin(), map.end()), 2);
}

TEST(Array, InsertsInsideAndBeyondTheEnd) {
  TQArray<int> array;
  array.Add(1);
  array.InsertAt(3, 9, 2);
  array.InsertAt(1, 7, 2);
  EXPECT_THAT(array, ElementsAre(1, 7, 7, 0, 0, 9, 9));
  array.RemoveAt(2, 4);
  EXPECT_EQ(array.InsertAt(1, array), 3);
  EXPECT_THAT(array, ElementsAre(1, 1, 7, 9, 7, 9));

  EXPECT_FALSE(array.SetSize(-1));
  EXPECT_FALSE(array.SetAtGrow(INT32_MAX, 0));
  EXPECT_FALSE(array.InsertAt(0, 0, INT32_MAX));
  EXPECT_EQ(array.GetSize(), 6);
}

TEST(Array2D, KeepsEveryRowAsWideAsTheTable) {
  char cells[] = "abc";
  const auto draw = [](const TQArray2DLPVoid& table) {
    std::string picture;
    for (int32_t row = 0; row < table.GetRowCount(); ++row, picture += '/') {
      for (int32_t column = 0; column < table.GetColumnCount(); ++column) {
        const void* cell = table.GetAt(row, column);
        picture += cell ? *static_cast<const char*>(cell) : '.';
      }
    }
    return picture;
  };
  TQArrayLPVoid values;
  values.Add(&cells[1]);
  values.Add(&cells[2]);

  TQArray2DLPVoid table;
  table.SetColumnCount(2);
  table.AddRows(nullptr, 2);
  table.AddColumns(&cells[0], 1);
  table.InsertRow(1, values);
  table.InsertColumn(0, values);
  EXPECT_EQ(draw(table), "b..a/cbcb/b..a/");
  table.RemoveColumns(1, 2);
  table.RemoveRows(2, 1);
  table.InsertColumns(1, table);
  table.InsertRows(2, table);
  EXPECT_EQ(draw(table), "bbaa/ccbb/bbaa/ccbb/");
}

TEST(RecordArray, ConstructsAndDestroysEveryRecordOnce) {
  static int alive;
  {
    TQRecordArray array(
        sizeof(int), [](void* record) { *static_cast<int*>(record) = ++alive; }, [](void*) { --alive; }, nullptr);
    const int value = 70;
    array.SetSize(2);
    array.InsertAt(1, &value);
    array.InsertAt(4, &value);
    array.RemoveAt(0);
    const int* records = static_cast<int*>(array.GetAt(0));
    EXPECT_THAT(std::vector(records, records + array.GetSize()), ElementsAre(70, 2, 4, 70));
    EXPECT_EQ(alive, 4);
  }
  EXPECT_EQ(alive, 0);
}

}  // namespace
