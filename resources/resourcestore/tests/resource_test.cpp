/*
 * Checks how a TQResource shares, closes and lets go of its container node. The tests write
 * streams through nodes before and after a resource goes away, then open the container again and
 * compare a dump of it, so that they see what was really stored.
 */
#include "resourcestore/resource.h"

#include <gmock/gmock.h>

#include "support/containers.h"
#include "support/sandbox.h"
#include "support/started_application.h"

namespace tq::test {
namespace {

TEST(Resource, KnowsWhetherItsNodeHasAHeader) {
  EXPECT_TRUE(TQResource(nullptr, nullptr).HasNoStoredHeader());
  EXPECT_TRUE(TQResource(nullptr, ContainerOpenInMemory()).HasNoStoredHeader());
  const TQContainerNodePtr node = ContainerOpenInMemory();
  node->NodeCreateChild("ResourceHeader");
  EXPECT_FALSE(TQResource(nullptr, node).HasNoStoredHeader());
}

TEST(Resource, KeepsItsContainerOpenUntilItsLastCopyGoes) {
  const StartedApplication application;
  const std::string path = SandboxPath("a.doc");
  auto original = std::make_unique<TQResource>(nullptr, OpenContainer(path, ContainerMode::Create));
  auto copy = std::make_unique<TQResource>(*original);
  original.reset();
  EXPECT_TRUE(WriteStream(*copy->GetNode(), "Data", "late"));
  // The copy alone still holds the container, so a second opening of the same path gives null.
  EXPECT_EQ(OpenContainer(path, ContainerMode::ReadWrite), nullptr);
  copy.reset();
  EXPECT_EQ(DumpNode(*OpenContainer(path, ContainerMode::ReadWrite)), "Data=late ");
}

TEST(Resource, ClosesATopLevelNodeThatOthersStillHoldButOnlyGivesBackAChild) {
  const StartedApplication application;
  const std::string path = SandboxPath("a.doc");
  TQContainerNodePtr top = OpenContainer(path, ContainerMode::Create);
  const TQContainerNodePtr child = top->NodeCreateChild("Child");
  ASSERT_TRUE(WriteStream(*child, "Data", "written"));
  { const TQResource resource(nullptr, child); }
  // The resource that held the child is gone, yet the child still takes streams.
  EXPECT_TRUE(WriteStream(*child, "More", "too"));

  { const TQResource resource(nullptr, top); }
  // Here top still holds the node, but the write fails because the resource closed it; Late is
  // missing from the dump below.
  EXPECT_FALSE(WriteStream(*top, "Late", "lost"));
  top.reset();
  const TQContainerNodePtr reopened = OpenContainer(path, ContainerMode::ReadWrite);
  ASSERT_NE(reopened, nullptr) << "still open";
  EXPECT_EQ(DumpNode(*reopened), "Child{Data=written More=too } ");
}

TEST(Resource, LetsGoOfANodeItIsGivenInstead) {
  const StartedApplication application;
  const TQContainerNodePtr first = ContainerOpenInMemory();
  TQResource resource(nullptr, first);
  resource.SetNode(ContainerOpenInMemory());
  EXPECT_TRUE(WriteStream(*first, "Data", "kept"));
}

}  // namespace
}  // namespace tq::test
