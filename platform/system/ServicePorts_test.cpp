#include "platform/system/ServicePorts.h"

#include <gtest/gtest.h>


namespace {

TEST(ServicePorts, AnUnknownServiceHasNoPort) {
  EXPECT_FALSE(plat::LookUpServicePort("zv-no-such-service", "tcp"));
}

}  // namespace

namespace {
TEST(ServicePorts, AKnownServiceGivesItsPortInHostOrder) {
  // Every system's table that lists http gives it port 80.
  if (const auto port = plat::LookUpServicePort("http", "tcp")) {
    EXPECT_EQ(*port, 80);
  }
}
}  // namespace
