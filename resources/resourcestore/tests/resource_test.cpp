#include "resourcestore/resource.h"

#include <gmock/gmock.h>

#include "support/containers.h"
#include "support/sandbox.h"
#include "support/started_application.h"

namespace tq::test {
namespace {

TEST(Resource, KnowsWhetherItsNodeHasAHeader) {
  const TQContainerNodePtr node = ContainerOpenInMemory();
  EXPECT_TRUE(TQResource(nullptr, nullptr).HasNoStoredHeader());
  EXPECT_TRUE(TQResource(nullptr, node).HasNoStoredHeader());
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
  EXPECT_EQ(OpenContainer(path, ContainerMode::ReadWrite), nullptr);
  copy.reset();
  EXPECT_EQ(DumpNode(*OpenContainer(path, ContainerMode::ReadWrite)), "Data=late ");
}

}  // namespace
}  // namespace tq::test
