/*
 * Checks which record a list search gives, what a repository record deletes when it goes, and in
 * what order a string map is walked. The lists are given pointers to objects on the stack, so an
 * address tells which of several equal records was found. Ownership is seen through the use count
 * of a shared pointer that the test objects carry.
 */
#include <gmock/gmock.h>

#include <memory>

#include "repodefs/listed_records.h"
#include "repodefs/named_string_map.h"
#include "repodefs/plain_records.h"
#include "repodefs/repository_record.h"
#include "repodefs/universe_descriptor.h"

namespace tq::test {
namespace {

using testing::ElementsAre;

TEST(UniverseList, FindsIdsFromTheBackAndTheRestFromTheFront) {
  TQUniverseDescriptor first;
  first.SetUniverseId(7);
  first.SetName("sales");
  TQUniverseDescriptor second = first;
  TQUniverseList list;
  EXPECT_EQ(list.FindByUniverseId(7), nullptr);
  list.Add(&first);
  list.Add(&second);

  // Both descriptors have id 7 and the same name, so the results differ by the direction of the
  // search alone.
  EXPECT_EQ(list.FindByUniverseId(7), &second);
  EXPECT_EQ(list.FindByName("sales"), &first);
  EXPECT_EQ(list.FindByName("Sales"), nullptr);
  EXPECT_EQ(list.FindByIdentifier({}), &first);
  list.SetIdentifier(1, {"sales", 1, 7});
  EXPECT_EQ(list.FindByIdentifier({"sales", 1, 7}), &second);

  list.RemoveAt(0);
  EXPECT_THAT(list, ElementsAre(&second));
}

TEST(KeyedList, FindsTheLastRecordOfAKeyAndReachesItsFields) {
  TQCountsRecord records[3];
  TQCountsRecordList list;
  // Add gives the index that SetKey needs. Records 0 and 1 share key 4, and record 2 gets key 1.
  for (TQCountsRecord& record : records) list.SetKey(list.Add(&record), &record == &records[2] ? 1 : 4);
  list.SetText5(1, "second");
  EXPECT_EQ(list.Find(4), &records[1]);
  EXPECT_EQ(list.Find(5), nullptr);
  EXPECT_EQ(TQCountsRecord(records[1]).GetText5().View(), "second");
  EXPECT_EQ(list.GetValue3(0), 1U);
  EXPECT_EQ(list.GetRuntimeClass(), &TQFirst::class_record);
}

TEST(RepositoryRecord, OwnsItsFirstAndThirdListsAndItsTexts) {
  struct Counted : TQFirst {
    explicit Counted(std::shared_ptr<int> counter) : share(std::move(counter)) {}
    std::shared_ptr<int> share;
  };
  const auto counter = std::make_shared<int>();
  Counted lent(counter);
  {
    TQRepositoryRecord record;
    record.GetFirstObjectList().AddTail(new Counted(counter));
    record.GetSecondObjectList().AddTail(&lent);
    record.GetThirdObjectList().AddTail(new Counted(counter));
    record.GetTextDictionary().SetAt("name", new TQString("text"));
    // The copy starts with an empty first list; with the same pointers in both, the objects would
    // be deleted twice.
    EXPECT_TRUE(TQRepositoryRecord(record).GetFirstObjectList().IsEmpty());
  }
  // What remains is the counter itself and the share in lent, which the second list must not
  // delete.
  EXPECT_EQ(counter.use_count(), 2);
}

std::string Walk(const TQNamedStringMap& map) {
  std::string walk;
  TQString key;
  TQString value;
  for (TQPosition position = map.GetStartPosition(); position;) {
    // Moves the position on, so the loop has no step of its own.
    map.GetNextAssoc(position, key, value);
    walk += (key + "=" + value + " ").View();
  }
  return walk;
}

TEST(NamedStringMap, ListsAKeyAsOftenAsItWasStored) {
  TQNamedStringMap map;
  map.SetAt("b", "1");
  map.SetAt("a", "2");
  map.SetAt("b", "3");
  // The second store of "b" adds an entry at the end and also changes what the first one shows. A
  // single RemoveKey takes both away.
  EXPECT_EQ(Walk(map), "b=3 a=2 b=3 ");
  EXPECT_TRUE(map.RemoveKey("b"));
  EXPECT_FALSE(map.RemoveKey("b"));
  EXPECT_EQ(Walk(map), "a=2 ");
}

}  // namespace
}  // namespace tq::test
