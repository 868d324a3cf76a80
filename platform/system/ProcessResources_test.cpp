#include "platform/system/ProcessResources.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <memory>
#include <vector>

namespace {

TEST(ProcessResources, TheSoftLimitOfOpenFilesIsRaisedToTheHardOne) {
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
  if (before.rlim_max == RLIM_INFINITY || before.rlim_max < 1024) GTEST_SKIP() << "no finite hard limit to raise to";
  rlimit low = before;
  low.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
  EXPECT_EQ(plat::OpenFileLimit(), 1024u);
  EXPECT_EQ(plat::RaiseOpenFileLimit(), before.rlim_max);
  EXPECT_EQ(plat::OpenFileLimit(), before.rlim_max);
  setrlimit(RLIMIT_NOFILE, &before);
}

TEST(ProcessResources, FreeMemoryCanBeGivenBackAtAnyTime) {
  std::vector<std::unique_ptr<char[]>> blocks;
  for (int i = 0; i < 1000; ++i) blocks.emplace_back(new char[1000]);
  blocks.clear();
  plat::ReleaseFreeMemory();  // nothing of what is in use is touched
  std::vector<char> still(1 << 20, 'x');
  plat::ReleaseFreeMemory();
  EXPECT_EQ(still[12345], 'x');
}

}  // namespace
