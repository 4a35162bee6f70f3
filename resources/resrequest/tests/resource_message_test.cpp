/*
 * Checks which target a resource message gets, and what it keeps when a setter is given null. No
 * request is sent; the tests only read back the message's fields.
 */
#include "resrequest/resource_message.h"

#include <gmock/gmock.h>

#include "containerstore/container.h"
#include "resourcestore/resource.h"
#include "support/started_application.h"

namespace tq::test {
namespace {

TEST(ResourceMessage, GoesToTheDefaultTargetOfItsTime) {
  const StartedApplication application;
  const TQResourceMessage early(0);
  TQResourceMessage::SetDefaultTarget(44);
  const TQResourceMessageForAgent late(0, "LDB", 1);
  // The number belongs to the whole process, so it is put back for the tests that follow.
  TQResourceMessage::SetDefaultTarget(0);
  EXPECT_EQ(early.GetAgentNumber(), 0U);
  EXPECT_EQ(late.GetAgentNumber(), 44U);
  EXPECT_EQ(late.GetParameter(1), ProvideAgentId("LDB"));
}

TEST(ResourceMessage, KeepsItsResourceButNotItsNodeWhenGivenNone) {
  TQResource resource;
  TQResourceMessage message(0);
  message.SetSave(ContainerOpenInMemory(), &resource).SetRelease(nullptr).SetGetContext(nullptr);
  EXPECT_EQ(message.GetCommand(), BusCommand::Release);
  EXPECT_EQ(message.GetResource(), &resource);
  EXPECT_NE(message.GetNode(), nullptr);
  // SetCreate replaces the node even by null.
  EXPECT_EQ(message.SetCreate(nullptr).GetNode(), nullptr);
}

}  // namespace
}  // namespace tq::test
