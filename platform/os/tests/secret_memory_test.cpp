/*
 * Checks that secrets lie in whole pages of their own, are wiped when dropped and stay out of core
 * dumps. The tests keep the raw pointer from View and look at its bytes or its mapping after the
 * object has changed.
 */
#include "os/secret_memory.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>

#include <optional>
#include <string>

#include "support/memory_mappings.h"

namespace tq::os {
namespace {

bool IsWiped(const char* bytes, size_t size) {
  for (size_t at = 0; at < size; ++at) {
    if (bytes[at] != '\0') return false;
  }
  return true;
}

TEST(SecretBytes, LiesInPagesOfItsOwnThatCoreDumpsLeaveOut) {
  const SecretBytes secret(10);
  EXPECT_EQ(secret.GetCapacity() % static_cast<size_t>(getpagesize()), 0u);
  EXPECT_TRUE(tq::test::IsLeftOutOfCoreDumps(secret.View().data()));
}

TEST(SecretBytes, WipesWhatItDropsAndGivesItsPagesBack) {
  auto secret = std::make_optional<SecretBytes>(16);
  ASSERT_TRUE(secret->Append("hunter2!"));
  const char* bytes = secret->View().data();
  secret->ReduceSize(3);
  EXPECT_EQ(secret->View(), "hun");
  // Of the eight bytes, three are kept, so the five of "ter2!" must be zero.
  EXPECT_TRUE(IsWiped(bytes + 3, 5));
  secret->Wipe();
  EXPECT_TRUE(secret->IsEmpty());
  EXPECT_TRUE(IsWiped(bytes, 8));
  secret.reset();
  // The pointer is only looked up here, not read through, as its pages are gone.
  EXPECT_FALSE(tq::test::FindMappingFlags(bytes));
}

TEST(SecretBytes, RefusesWhatWouldNotFitAndKeepsWhatItHas) {
  SecretBytes secret(1);
  // The capacity is whole pages even for one byte asked, so this leaves room for exactly one more.
  const std::string filling(secret.GetCapacity() - 1, 'x');
  ASSERT_TRUE(secret.Append(filling));
  // It is refused as a whole: had its "y" been stored, the next append would no longer fit.
  EXPECT_FALSE(secret.Append("yz"));
  EXPECT_TRUE(secret.Append("y"));
  EXPECT_EQ(secret.View(), filling + 'y');
  EXPECT_FALSE(SecretBytes().Append("a"));
  EXPECT_TRUE(SecretBytes().Append(""));
}

TEST(SecretBytes, MovesItsPagesWithoutACopy) {
  SecretBytes first(8);
  ASSERT_TRUE(first.Append("secret"));
  const char* bytes = first.View().data();
  SecretBytes second(std::move(first));
  EXPECT_EQ(second.View().data(), bytes);
  EXPECT_EQ(first.GetCapacity(), 0u);  // NOLINT(bugprone-use-after-move): what a move leaves is the point
  SecretBytes third(8);
  // The target already has pages of its own, which the assignment has to replace.
  third = std::move(second);
  EXPECT_EQ(third.View(), "secret");
}

TEST(NoCoreDumps, KeepsTheProcessUndumpableUntilTheLastGoes) {
  // Were the process undumpable from the start, the checks below would show nothing.
  ASSERT_EQ(prctl(PR_GET_DUMPABLE), 1);
  {
    const NoCoreDumps outer;
    EXPECT_EQ(prctl(PR_GET_DUMPABLE), 0);
    { const NoCoreDumps inner; }
    EXPECT_EQ(prctl(PR_GET_DUMPABLE), 0);
  }
  EXPECT_EQ(prctl(PR_GET_DUMPABLE), 1);
}

}  // namespace
}  // namespace tq::os
