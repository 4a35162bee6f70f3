#include "valuelist/host_declarations.h"

#include <gtest/gtest.h>

namespace {

static_assert(std::is_abstract_v<TQHostClient> && std::is_base_of_v<TQBusClient, TQHostClient>);

TEST(HostDescriptor, HandsOutAUniverseEvenWhenItIsNotValid) {
  TQHostDescriptor descriptor;
  TQUniverseIdentifier universe;
  descriptor.SetUniverse({"shop", 1, TQUniverseIdentifier::kNoId});
  EXPECT_FALSE(descriptor.GetUniverse(universe).IsSuccess());
  EXPECT_EQ(universe.GetName().View(), "shop");

  descriptor.SetUniverse({"shop", 1, 2});
  EXPECT_TRUE(descriptor.GetUniverse(universe).IsSuccess());
}

}  // namespace
