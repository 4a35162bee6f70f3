/*
 * Checks the typed arrays and the object array: their stored bytes, their searching and sorting,
 * and who deletes the objects they point to. ExpectStoredAs carries most of the storage tests,
 * comparing saved bytes with a hexadecimal notation and then restoring from the same bytes. The
 * ownership tests use Mortal objects, whose destructors write into a log, so the log shows which
 * objects were deleted, how often and in what order.
 */
#include <gmock/gmock.h>

#include <memory>
#include <numeric>

#include "support/scoped_zone.h"
#include "support/streams.h"
#include "utilkit/date_array.h"
#include "utilkit/object_array.h"
#include "utilkit/value_array.h"

namespace {

using testing::ElementsAre;
using tq::test::Bytes;
using tq::test::RestoreFrom;
using tq::test::SavedBytes;

template <class Array>
Array ArrayOf(std::initializer_list<typename Array::value_type> values) {
  Array array;
  for (const auto& value : values) array.Add(value);
  return array;
}

// Checks the stored form both ways, on an object that is made by name and is not empty when it is restored.
template <class Array>
void ExpectStoredAs(std::initializer_list<typename Array::value_type> values, const char* name, const char* notation) {
  SCOPED_TRACE(name);
  const std::string bytes = Bytes(notation);
  EXPECT_EQ(SavedBytes(ArrayOf<Array>(values)), bytes);

  // The object is made from its registered name, as an archive would need it. The cast to a
  // reference throws if that name belongs to another type.
  const std::unique_ptr<TQFirst> object(TQClassRecord::Find(name)->CreateObject());
  Array& array = dynamic_cast<Array&>(*object);
  // The five elements put in here must be gone after restoring, so a restore that merely appended
  // would be noticed.
  array.SetSize(5);
  EXPECT_TRUE(RestoreFrom(bytes, array));
  EXPECT_TRUE(std::ranges::equal(array, values));

  // Cuts the bytes at each shorter length, starting with nothing at all. A stream that ends too
  // early has to fail and leave the array empty, not half filled.
  for (size_t length = 0; length < bytes.size(); ++length) {
    EXPECT_FALSE(RestoreFrom(bytes.substr(0, length), array));
    EXPECT_TRUE(array.IsEmpty());
  }
}

// The count takes four bytes with the lowest first, and the values follow in their own width. So
// -2 becomes FEFFFFFF, and 1.5, which is 3FF8000000000000 as a double, is stored from its zero
// end.
TEST(ValueArray, IsStoredAsACountAndLittleEndianValues) {
  const TQBasicVornDate date(0x010203);
  const TQBasicVornTime time(0x0A0B);
  ExpectStoredAs<TQArrayULong>({}, "TQArrayULong", "00000000");
  ExpectStoredAs<TQArrayULong>({1, 0x80000002}, "TQArrayULong", "02000000 01000000 02000080");
  ExpectStoredAs<TQArraySLong>({-2}, "TQArraySLong", "01000000 FEFFFFFF");
  ExpectStoredAs<TQArrayUShort>({1, 0x0203}, "TQArrayUShort", "02000000 0100 0302");
  ExpectStoredAs<TQArrayUByte>({1, 2, 255}, "TQArrayUByte", "03000000 01 02 FF");
  ExpectStoredAs<TQArrayDouble>({1.5}, "TQArrayDouble", "01000000 000000000000F83F");
  ExpectStoredAs<TQArrayTQBasicVornDate>({date}, "TQArrayTQBasicVornDate", "01000000 03020100");
  ExpectStoredAs<TQArrayTQBasicVornTime>({time}, "TQArrayTQBasicVornTime", "01000000 0B0A0000");
  // This type puts an extra word before the count. The older form, which the next test reads,
  // starts with the count directly.
  ExpectStoredAs<TQArrayTQBasicVornDateTime>({{date, time}}, "TQArrayTQBasicVornDateTime",
                                             "D6FFFFFF 01000000 03020100 0B0A0000");
  ExpectStoredAs<TQArrayTQVornDate>({TQVornDate(date), {}}, "TQArrayTQVornDate", "02000000 03020100 00000000");
  ExpectStoredAs<TQArrayTQVornTime>({TQVornTime(time)}, "TQArrayTQVornTime", "01000000 0B0A0000");
}

// The standard bias of this zone is 18000 seconds. The first value is 0x4651, or 18001, and
// becomes 1. The second is 0 and wraps to B0B9FFFF, which is -18000, while its day stays 0 because
// nothing is borrowed from it.
TEST(ValueArray, TheOlderDateTimeFormIsShiftedByTheStandardBias) {
  const tq::test::ScopedZone zone("EST5EDT,M3.2.0,M11.1.0");
  TQArrayTQBasicVornDateTime array;
  ASSERT_TRUE(RestoreFrom(Bytes("02000000 07000000 51460000 00000000 00000000"), array));
  EXPECT_EQ(SavedBytes(array), Bytes("D6FFFFFF 02000000 07000000 01000000 00000000 B0B9FFFF"));
}

TEST(ValueArray, KeepsMoreValuesThanFitInOneBlock) {
  TQArrayULong array;
  array.SetSize(150'001);
  // Neighbouring values differ, so a block that is lost, repeated or misplaced spoils the
  // comparison.
  std::iota(array.begin(), array.end(), 0);
  TQArrayULong restored;
  ASSERT_TRUE(RestoreFrom(SavedBytes(array), restored));
  EXPECT_TRUE(restored == array);
}

TEST(ValueArray, AnImpossibleCountFailsTheArchive) {
  for (const char* name : {"TQArrayDouble", "TQArrayTQBasicVornDateTime", "TQArrayTQVornDate", "TQArrayLPTQFirst"}) {
    // Read as signed numbers, the counts are -1 and INT32_MAX. Only eight bytes follow the second,
    // far less than it promises.
    for (const char* notation : {"FFFFFFFF", "FFFFFF7F 0000000000000000"}) {
      const std::unique_ptr<TQFirst> array(TQClassRecord::Find(name)->CreateObject());
      EXPECT_FALSE(RestoreFrom(Bytes(notation), *array)) << name << ' ' << notation;
    }
  }
}

// 0x80000001 would be negative as a signed number, so it sorts last only if the comparison is
// unsigned.
TEST(ValueArray, SearchesComparesAppendsAndSortsUnsignedValues) {
  auto array = ArrayOf<TQArrayULong>({3, 0x80000001, 1});
  TQArrayULong longer = array;
  longer.Add(0);
  EXPECT_FALSE(array == longer);

  // Appending an array to itself reads from the storage that is growing. The 1 now stands at 2 and
  // at 5, and FindIndex must give the first.
  array += array;
  EXPECT_EQ(array.FindIndex(1), 2);
  EXPECT_TRUE(array.Find(3));
  EXPECT_FALSE(array.Find(2));
  EXPECT_LT(TQArrayULong::Compare(&array[0], &array[1]), 0);
  array.Sort();
  EXPECT_THAT(array, ElementsAre(1, 1, 3, 3, 0x80000001, 0x80000001));
}

TEST(ValueArray, AnIteratorGivesEachElementOnce) {
  const auto array = ArrayOf<TQArrayULong>({4, 5});
  std::vector<uint32_t> seen;
  for (TQIteratorArrayULong iterator(&array); iterator.More();) seen.push_back(iterator++);
  EXPECT_THAT(seen, ElementsAre(4, 5));
  EXPECT_FALSE(TQIteratorArrayULong(nullptr).More());
}

// Writes its letter into a log when it goes.
struct Mortal : TQFirst {
  Mortal(char own_letter, std::string& own_log) : letter(own_letter), log(own_log) {}
  ~Mortal() override { log += letter; }

  char letter;
  // Held by reference, so the string has to outlive the object. The tests declare it before the
  // arrays for that reason.
  std::string& log;
};

TEST(ObjectArray, AnOwnerDeletesEachObjectOnceAndInOrder) {
  std::string deleted;
  {
    TQArrayLPTQFirst owner(true);
    EXPECT_FALSE(owner.DeleteAll());
    // Inserting at 1 into an empty array leaves a null at 0 and puts the same pointer at 1 and 2,
    // yet the log may show only one b.
    owner.InsertAt(1, new Mortal('b', deleted), 2);
    owner.Add(new Mortal('a', deleted));
    // The owner also holds itself, and DeleteAll has to pass over that entry.
    owner.Add(&owner);
    EXPECT_TRUE(owner.DeleteAll());
    EXPECT_EQ(deleted, "ba");
    EXPECT_FALSE(owner.DeleteAll());
    owner.Add(new Mortal('c', deleted));
  }
  EXPECT_EQ(deleted, "bac");
}

// The object lives on the stack, so deleting it would be an error. The second array does own its
// elements, but removing and restoring merely drop the pointers, and it is empty again before its
// destructor runs.
TEST(ObjectArray, NothingElseDeletesAnObject) {
  std::string deleted;
  Mortal object('a', deleted);
  TQArrayLPTQFirst borrower;
  borrower.Add(&object);
  EXPECT_EQ(borrower.Get(0), &object);
  EXPECT_EQ(borrower.Get(-1), nullptr);
  EXPECT_EQ(borrower.Get(1), nullptr);
  EXPECT_TRUE(borrower.DeleteAll());

  TQArrayLPTQFirst owner(true);
  owner.InsertAt(0, &object, 2);
  owner.RemoveAt(0);
  EXPECT_TRUE(RestoreFrom(Bytes("00000000"), owner));
  EXPECT_TRUE(owner.IsEmpty());
  EXPECT_EQ(deleted, "");
}

TEST(ObjectArray, StoresARepeatedObjectOnce) {
  // After the count comes a new object with its class name, 0C00 being the name's length of 12,
  // then a null, then a short reference back to the first object in place of a second copy.
  const std::string bytes = Bytes("03000000  FFFFFFFF 0C00'TQArrayUByte' 01000000 07  00000000  02000000");
  TQArrayLPTQFirst array(true);
  ASSERT_TRUE(RestoreFrom(bytes, array));
  EXPECT_THAT(array, ElementsAre(testing::NotNull(), nullptr, array[0]));
  EXPECT_EQ(SavedBytes(array), bytes);
}

}  // namespace
