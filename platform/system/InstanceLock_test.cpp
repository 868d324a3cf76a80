#include "platform/system/InstanceLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace {

TEST(InstanceLock, ASecondHolderIsRefusedUntilTheFirstGoes) {
  char dir[] = "/tmp/zvlockXXXXXX";
  ASSERT_TRUE(mkdtemp(dir));
  setenv("XDG_RUNTIME_DIR", dir, 1);
  auto first = plat::InstanceLock::Acquire("Service Web ZENTAVIO");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Path(), std::string(dir) + "/Service_Web_ZENTAVIO.lock");
  // Another process is refused while the lock is held.
  pid_t pid = fork();
  if (pid == 0) _exit(plat::InstanceLock::Acquire("Service Web ZENTAVIO") ? 0 : 3);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 3);
  first.reset();
  EXPECT_TRUE(plat::InstanceLock::Acquire("Service Web ZENTAVIO"));
  unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
