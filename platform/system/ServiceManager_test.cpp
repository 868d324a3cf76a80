#include "platform/system/ServiceManager.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace {

TEST(ServiceUnit, TypeNotifyRestartedOnFailureWithEveryValueEscaped) {
  EXPECT_EQ(plat::BuildServiceUnit({"Morvane - 100% $HOME", "two\nlines", "\"/opt/a b/prog\" -L x\\y -svc"}),
            "[Unit]\nDescription=Morvane - 100%% $$HOME\nX-Description=twolines\n"
            "Wants=network-online.target\nAfter=network-online.target\n\n"
            "[Service]\nType=notify\nNotifyAccess=main\nRestart=on-failure\nRestartSec=10\n"
            "ExecStart=\"/opt/a b/prog\" -L x\\\\y -svc\n\n[Install]\nWantedBy=multi-user.target\n");
  for (const char* t : {"", "a%b", "$$", "\\", "x\\\\%%$"})
    EXPECT_EQ(plat::UnescapeUnitValue(plat::EscapeUnitValue(t)), t) << t;
}

TEST(NotifyServiceManager, SendsTheStateToTheSocketOfTheEnvironment) {
  char folder[] = "/tmp/zv_notify_XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string path = std::string(folder) + "/notify";
  const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const char* before = std::getenv("NOTIFY_SOCKET");
  const std::string saved = before ? before : "";
  ::unsetenv("NOTIFY_SOCKET");
  EXPECT_FALSE(plat::NotifyServiceManager("READY=1"));
  ::setenv("NOTIFY_SOCKET", path.c_str(), 1);
  EXPECT_TRUE(plat::NotifyServiceManager("READY=1\nSTATUS=En service"));
  char buffer[64] = {};
  ASSERT_GT(::recv(fd, buffer, sizeof buffer - 1, MSG_DONTWAIT), 0);
  EXPECT_STREQ(buffer, "READY=1\nSTATUS=En service");
  if (before)
    ::setenv("NOTIFY_SOCKET", saved.c_str(), 1);
  else
    ::unsetenv("NOTIFY_SOCKET");
  ::close(fd);
  std::filesystem::remove_all(folder);
}

}  // namespace
