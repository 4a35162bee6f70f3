/*
 * Checks the hashed containers through two views of their contents: the walk from first to last
 * entry, and the bytes that saving produces. Both follow bucket order, so an expected order
 * depends on the hash, the number of buckets and the order of adding, as keys that share a bucket
 * are met newest first. Restoring reads the same layout back, with numbers in little-endian order.
 */
#include "utilkit/map.h"

#include <gmock/gmock.h>

#include <memory>

#include "support/streams.h"
#include "utilkit/dictionary.h"
#include "utilkit/list.h"
#include "utilkit/set.h"
#include "utilkit/value_array.h"

namespace {

using testing::ElementsAre;
using testing::Key;
using tq::test::Bytes;
using tq::test::RestoreFrom;
using tq::test::SavedBytes;

template <class Set>
std::unique_ptr<Set> SetOf(std::initializer_list<typename Set::value_type> keys) {
  auto set = std::make_unique<Set>();
  for (const auto& key : keys) set->Add(key);
  return set;
}

TEST(Containers, OnlyThoseWithAStoredFormCanBeMadeByName) {
  for (const char* name : {"TQDictionaryLPTQFirst", "TQMapLPTQFirstLPTQFirst", "TQMapUShortLPTQFirst",
                           "TQMapUShortUShort", "TQSetTQString", "TQSetLPTQFirst", "TQSetULong", "TQArrayBit"}) {
    const std::unique_ptr<TQFirst> object(TQClassRecord::Find(name)->CreateObject());
    EXPECT_STREQ(object->GetRuntimeClass()->class_name, name);
    // A count with no entries behind it has to fail the restore, and so does 0x7FFFFFFF followed
    // by only eight bytes.
    EXPECT_FALSE(RestoreFrom(Bytes("FFFFFFFF"), *object)) << name;
    EXPECT_FALSE(RestoreFrom(Bytes("FFFFFF7F 00000000 00000000"), *object)) << name;
  }
  for (const char* name :
       {"TQDictionaryULong", "TQDictionaryLPVoid", "TQMapLPVoidLPVoid", "TQMapULongULong", "TQListULong"}) {
    EXPECT_EQ(TQClassRecord::Find(name)->CreateObject(), nullptr) << name;
  }
}

TEST(Dictionary, WalksByBucketAndKeepsItsEntriesWhenTheBucketsChange) {
  TQDictionaryULong dictionary;
  for (const char* key : {"A", "R", "AB", "", "a"}) dictionary[key] = 1;
  EXPECT_EQ(dictionary.HashKey("AB"), 2211u);
  // The order fits 17 buckets: the empty key hashes to 0, "AB" to 65 * 33 + 66 = 2211 and so to
  // bucket 1, "a" (97) to 12, while "R" (82) and "A" (65) share 14.
  EXPECT_THAT(dictionary, ElementsAre(Key(""), Key("AB"), Key("a"), Key("R"), Key("A")));

  dictionary.InitHashTable(5000);
  // A size of 0 leaves the table as it is. With 5000 buckets these hashes no longer wrap, so the
  // walk goes by plain hash value.
  dictionary.InitHashTable(0);
  EXPECT_EQ(dictionary.GetHashTableSize(), 5000);
  EXPECT_THAT(dictionary, ElementsAre(Key(""), Key("A"), Key("R"), Key("a"), Key("AB")));
}

TEST(Dictionary, RestoreMergesAndDeleteAllDeletesASharedObjectOnce) {
  TQDictionaryLPTQFirst dictionary;
  dictionary.SetAt("B", nullptr);
  const std::string object = "FFFFFFFF 0C00'TQArrayUByte' 00000000";
  // FFFFFFFF introduces a new class and 02000000 refers back to the object just read, so both keys
  // get one pointer. The existing "B" stays.
  ASSERT_TRUE(RestoreFrom(Bytes("02000000 0100'A'" + object + "0100'R' 02000000"), dictionary));
  EXPECT_EQ(SavedBytes(dictionary), Bytes("03000000 0100'R'" + object + "0100'A' 02000000 0100'B' 00000000"));

  EXPECT_TRUE(dictionary.DeleteAll().IsSuccess());
  EXPECT_TRUE(dictionary.IsEmpty());
}

TEST(Map, StoresNumbersInBucketsOfSixteen) {
  TQMapUShortUShort numbers;
  for (const uint16_t key : {16, 1, 15}) numbers[key] = key + 1;
  // Sixteen neighbouring keys share a bucket: 15 and 1 fall in the first, 16 in the second.
  EXPECT_EQ(SavedBytes(numbers), Bytes("03000000 0F00 1000 0100 0200 1000 1100"));

  TQMapUShortLPTQFirst objects;
  ASSERT_TRUE(RestoreFrom(Bytes("01000000 0700 00000000"), objects));
  EXPECT_THAT(objects, ElementsAre(testing::Pair(7, nullptr)));
}

TEST(Map, BringsItsObjectKeysBackWithIt) {
  TQArrayUByte object;
  TQMapLPTQFirstLPTQFirst map;
  map[&object] = &object;
  TQMapLPTQFirstLPTQFirst restored;
  ASSERT_TRUE(RestoreFrom(SavedBytes(map), restored));
  ASSERT_EQ(restored.GetCount(), 1);
  // The map does not delete its objects, so the test must own the restored one; key and value are
  // the same object, so one owner is enough.
  const std::unique_ptr<TQFirst> key(restored.begin()->first);
  EXPECT_TRUE(key->IsKindOf(&TQArrayUByte::class_record));
  EXPECT_EQ(restored[key.get()], key.get());
}

TEST(Set, WalksNumbersByTheirLowSixteenBits) {
  const auto set = SetOf<TQSetULong>({16, 1, 18, 1, 0x10000});
  EXPECT_THAT(*set, ElementsAre(0x10000, 18, 1, 16));
  // 18 and 1 leave the same remainder by 17, so they are neighbours, ahead of 16. The repeated 1
  // adds nothing. A two-byte value follows a key, 0 unless restored.
  EXPECT_EQ(SavedBytes(*set), Bytes("04000000 00000100 0000 12000000 0000 01000000 0000 10000000 0000"));
}

TEST(Set, KeepsRestoredValuesButUnitesWithoutThem) {
  const auto set = SetOf<TQSetTQString>({"a", "A"});
  ASSERT_TRUE(RestoreFrom(Bytes("01000000 0100'a' 0700"), *set));
  set->Add("a");
  EXPECT_EQ(SavedBytes(*set), Bytes("02000000 0100'a' 0700 0100'A' 0000"));

  TQSetTQString united;
  // Only the keys are carried over, so the 7 restored for "a" becomes 0, and comparing two sets
  // ignores these values.
  united += set.get();
  EXPECT_EQ(SavedBytes(united), Bytes("02000000 0100'a' 0000 0100'A' 0000"));
  EXPECT_TRUE(united == *set);
}

TEST(Set, IncludesAndIntersects) {
  const auto set = SetOf<TQSetULong>({1, 2, 3, 18});
  const auto other = SetOf<TQSetULong>({2, 3, 4, 5});
  EXPECT_FALSE(*set == *other);
  EXPECT_FALSE(set->HasAll(other.get()));
  EXPECT_TRUE(set->HasAll(nullptr));

  set->Intersect(*other);
  set->Intersect(*set);
  *set += nullptr;
  EXPECT_THAT(*set, ElementsAre(2, 3));
  EXPECT_TRUE(other->HasAll(set.get()));
  EXPECT_FALSE(*other == *set);
  set->Intersect(TQSetULong());
  EXPECT_TRUE(set->IsEmpty());
}

TEST(Set, AnIteratorCanStartOver) {
  const auto set = SetOf<TQSetTQString>({"b", "a"});
  TQIteratorSetTQString iterator(*set);
  // The first call already consumes "a"; after the reset the loop sees "a" and "b", hence "aab".
  TQString seen = iterator();
  for (iterator.Reset(); iterator.More();) seen += iterator();
  EXPECT_EQ(seen.View(), "aab");
}

}  // namespace
