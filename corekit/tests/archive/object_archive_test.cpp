#include "corekit/object_archive.h"

#include <gtest/gtest.h>

#include "corekit/list.h"
#include "support/streams.h"

namespace {

using tq::test::Bytes;
using tq::test::MemoryWriter;

// Owns whatever it reads.
struct Loader : tq::test::MemoryReader {
  using MemoryReader::MemoryReader;
  ~Loader() {
    for (const TQFirst* object : archive.GetCreatedObjects()) delete object;
  }
};

const std::string kObjectList = Bytes("FFFFFFFF 0F00 'TQListLPTQFirst'");

TEST(ClassRecord, CreatesByExactName) {
  const std::unique_ptr<TQFirst> object(TQClassRecord::Find("TQListTQString")->CreateObject());
  EXPECT_TRUE(object->IsKindOf(&TQListTQString::class_record));
  EXPECT_TRUE(object->IsKindOf(&TQFirst::class_record));
  EXPECT_FALSE(object->IsKindOf(&TQListLPVoid::class_record));
  EXPECT_EQ(TQClassRecord::Find("tqlisttqstring"), nullptr);
  EXPECT_EQ(TQClassRecord::Find("TQListLPVoid")->CreateObject(), nullptr);
}

TEST(ObjectArchive, CarriesAHeader) {
  TQMemoryBuffer buffer;
  TQMemoryOutArchive out(&buffer);
  const TQArchiveWriter writer(&out, TQVersionTag("v1.04", "LDB v1.04", 1.04));
  EXPECT_EQ(buffer.View(), Bytes("0500 'v1.04' 0900 'LDB v1.04' A4703D0AD7A3F03F"));

  buffer.SetCurrent(nullptr);
  TQMemoryInArchive in(&buffer);
  EXPECT_EQ(TQArchiveReader(&in, 0).GetHeader().GetTag().View(), "UNK-TAG");
  EXPECT_EQ(TQArchiveReader(&in, TQVersionTag("other", "", 2)).GetHeader().GetNumber(), 1.04);
  EXPECT_TRUE(TQArchiveReader(&in).HasFailed());
}

TEST(ObjectArchive, KeepsSharingAndCycles) {
  TQListLPTQFirst graph;
  TQListTQString first, second;
  first.AddTail("x");
  for (TQFirst* element : std::initializer_list<TQFirst*>{&first, &second, nullptr, &first, &graph})
    graph.AddTail(element);
  MemoryWriter out;
  out.archive << &graph;
  ASSERT_EQ(out.GetBytes(), kObjectList + Bytes("05000000  FFFFFFFF 0E00 'TQListTQString' 01000000 0100 'x'"
                                                "03000080 00000000  00000000  04000000  02000000"));

  Loader in(out.GetBytes());
  TQListLPTQFirst* loaded = nullptr;
  in.archive >> loaded;
  ASSERT_TRUE(loaded && !in.archive.HasFailed());
  const std::vector<TQFirst*> objects = in.archive.GetCreatedObjects();
  ASSERT_EQ(objects.size(), 3u);
  EXPECT_EQ(std::vector(loaded->begin(), loaded->end()),
            (std::vector<TQFirst*>{objects[1], objects[2], nullptr, objects[1], loaded}));
}

TEST(ObjectArchive, KeepsAnObjectOfTheWrongClassReachable) {
  Loader in(kObjectList + Bytes("00000000  02000000"));
  EXPECT_EQ(in.archive.ReadObject(&TQListTQString::class_record), nullptr);
  EXPECT_NE(in.archive.ReadObject(), nullptr);
  EXPECT_FALSE(in.archive.HasFailed());
}

TEST(ObjectArchive, FailsOnAReferenceThatCannotBeFollowed) {
  for (const char* reference : {
           "0200",                     // cut short
           "01000000",                 // a class used as an object
           "02000080",                 // an object used as a class
           "03000000",                 // an object still to come
           "00000080",                 // class 0
           "09000080",                 // a class still to come
           "FFFFFFFF 0400 'Nope'",     // not registered
           "FFFFFFFF 0700 'TQFirst'",  // cannot be created
       }) {
    Loader in(kObjectList + Bytes("00000000") + Bytes(reference));
    ASSERT_NE(in.archive.ReadObject(), nullptr);
    EXPECT_EQ(in.archive.ReadObject(), nullptr) << reference;
    EXPECT_TRUE(in.medium.HasFailed()) << reference;
  }
}

TEST(ObjectArchive, LoadsAsDeepAsItSavesAndNoDeeper) {
  std::vector<TQListLPTQFirst> chain(kTQMaxObjectDepth + 1);
  for (size_t i = 1; i < chain.size(); ++i) chain[i - 1].AddTail(&chain[i]);
  MemoryWriter deepest, too_deep;
  EXPECT_FALSE((deepest.archive << &chain[1]).HasFailed());
  EXPECT_TRUE((too_deep.archive << &chain[0]).HasFailed());

  Loader sound(deepest.GetBytes());
  sound.archive.ReadObject();
  EXPECT_FALSE(sound.archive.HasFailed());

  std::string endless = kObjectList;
  for (int i = 0; i < 100'000; ++i) endless += Bytes("01000000 01000080");
  Loader damaged(endless);
  damaged.archive.ReadObject();
  EXPECT_TRUE(damaged.archive.HasFailed());
}

}  // namespace
