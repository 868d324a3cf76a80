/*
 * Checks the unit text by comparing strings, and the run-time functions against real system
 * objects: a temporary file's device and inode, this process's id and a bound datagram socket.
 * Those functions take their input from the environment, so their tests change variables of the
 * whole process and must not run beside other threads that read them. The journal and notification
 * tests put back the value they found.
 */
#include "platform/system/ServiceManager.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <filesystem>
#include <string>
#include <utility>

namespace {

TEST(ServiceUnit, TypeNotifyRestartedOnFailureWithEveryValueEscaped) {
  plat::ServiceUnit unit;
  unit.description = "Morvane - 100% $HOME";
  // The line end is dropped without a space in its place, hence "twolines" in the expected text.
  unit.extraDescription = "two\nlines";
  // The quotes must come through untouched, as the command line is already quoted, while the
  // single backslash in x\y is doubled.
  unit.execStart = "\"/opt/a b/prog\" -L x\\y -svc";
  // Zero leaves the WatchdogSec line out; the default of 30 would add it before ExecStart.
  unit.watchdogSeconds = 0;
  EXPECT_EQ(plat::BuildServiceUnit(unit),
            "[Unit]\nDescription=Morvane - 100%% $$HOME\nX-Description=twolines\n"
            "Wants=network-online.target\nAfter=network-online.target\n\n"
            "[Service]\nType=notify\nNotifyAccess=main\nRestart=on-failure\nRestartSec=10\n"
            "ExecStart=\"/opt/a b/prog\" -L x\\\\y -svc\nDynamicUser=yes\n"
            "ProtectSystem=strict\nProtectHome=yes\nPrivateTmp=yes\nNoNewPrivileges=yes\n"
            "RestrictAddressFamilies=AF_INET AF_INET6 AF_UNIX\n\n[Install]\nWantedBy=multi-user.target\n");
  // Round trips over the empty text, a lone special character, and runs of them, where a wrong
  // pairing would lose or add one.
  for (const char* t : {"", "a%b", "$$", "\\", "x\\\\%%$"})
    EXPECT_EQ(plat::UnescapeUnitValue(plat::EscapeUnitValue(t)), t) << t;
}

// The service's own folders, its credential, its environment and its
// watchdog; the command line's tail keeps its specifiers.
TEST(ServiceUnit, HardenedWithItsFoldersCredentialAndWatchdog) {
  plat::ServiceUnit unit;
  unit.description = "Morvane - S";
  // The '%' here must come out doubled, while the one in the tail below stays single: both end up
  // on the same ExecStart line.
  unit.execStart = "\"/usr/bin/p\" -P 50%";
  unit.execStartSpecifiers = " -LF %d/login -svc";
  unit.directoryName = "morvane/S";
  unit.configurationDirectory = "morvane";
  unit.credentialFile = "/etc/morvane/services/S.login";
  // The first entry keeps its '%S' as a specifier; the second has quotes and a backslash, each of
  // which gains one backslash inside the quoted value.
  unit.environment = {"XDG_CONFIG_HOME=%S/morvane/S", "A=\"b\\c\""};
  const std::string r = plat::BuildServiceUnit(unit);
  // One contiguous piece is searched for, so the order of the lines is checked too. WatchdogSec=30
  // and the credential name "login" come from the defaults of ServiceUnit.
  EXPECT_NE(r.find("\nWatchdogSec=30\nExecStart=\"/usr/bin/p\" -P 50%% -LF %d/login -svc\nDynamicUser=yes\n"
                   "StateDirectory=morvane/S\nStateDirectoryMode=0700\nLogsDirectory=morvane/S\n"
                   "LogsDirectoryMode=0700\nRuntimeDirectory=morvane/S\nRuntimeDirectoryMode=0700\n"
                   "ConfigurationDirectory=morvane\nLoadCredential=login:/etc/morvane/services/S.login\n"
                   "Environment=\"XDG_CONFIG_HOME=%S/morvane/S\"\nEnvironment=\"A=\\\"b\\\\c\\\"\"\n"
                   "ProtectSystem=strict\n"),
            std::string::npos)
      << r;
}

// A standard stream is the journal's when $JOURNAL_STREAM names its device
// and inode, and only then.
TEST(JournalStream, NamesTheFileByDeviceAndInode) {
  // A writable array, since mkstemp replaces the X's in place with the name it chose.
  char path[] = "/tmp/zv_journal_XXXXXX";
  const int fd = ::mkstemp(path);
  ASSERT_GE(fd, 0);
  struct stat st {};
  ASSERT_EQ(::fstat(fd, &st), 0);
  // Copied into a string at once: the pointer from getenv may no longer hold the old value after
  // setenv.
  const char* before = std::getenv("JOURNAL_STREAM");
  const std::string saved = before ? before : "";
  const std::string own = std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
  // The near misses matter most: the right device with the next inode, and the right pair followed
  // by one more character.
  const std::pair<std::string, bool> cases[] = {
      {own, true}, {std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino + 1), false}, {"", false},
      {own + "x", false}, {"garbage", false}};
  for (const auto& [value, expected] : cases) {
    ::setenv("JOURNAL_STREAM", value.c_str(), 1);
    EXPECT_EQ(plat::IsJournalStream(fd), expected) << value;
  }
  ::unsetenv("JOURNAL_STREAM");
  EXPECT_FALSE(plat::IsJournalStream(fd));
  if (before) ::setenv("JOURNAL_STREAM", saved.c_str(), 1);
  ::close(fd);
  ::unlink(path);
}

// A third of systemd's delay, at most 10 s, for this process only.
TEST(Watchdog, AThirdOfTheDelayForThisProcessAtMostTenSeconds) {
  const std::string self = std::to_string(::getpid());
  struct Case {
    const char* usec;
    std::string pid;
    std::optional<std::chrono::milliseconds> interval;
  };
  // 30000000 µs gives a third of exactly 10 s, and 90000000 would give 30 s, so it shows the cap.
  // An empty pid counts as none given, whereas "1" names another process and yields nothing.
  const Case cases[] = {
      {"30000000", "", std::chrono::seconds(10)},  {"90000000", self, std::chrono::seconds(10)},
      {"300000", self, std::chrono::milliseconds(100)}, {"300000", "1", std::nullopt},
      {"", "", std::nullopt},  {"0", "", std::nullopt}, {"12x", "", std::nullopt},
  };
  for (const Case& c : cases) {
    ::setenv("WATCHDOG_USEC", c.usec, 1);
    ::setenv("WATCHDOG_PID", c.pid.c_str(), 1);
    EXPECT_EQ(plat::WatchdogInterval(), c.interval) << c.usec << " " << c.pid;
  }
  ::unsetenv("WATCHDOG_USEC");
  ::unsetenv("WATCHDOG_PID");
  EXPECT_EQ(plat::WatchdogInterval(), std::nullopt);
}

TEST(NotifyServiceManager, SendsTheStateToTheSocketOfTheEnvironment) {
  char folder[] = "/tmp/zv_notify_XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string path = std::string(folder) + "/notify";
  const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  // Binding creates the socket file, which must exist before anything is sent to its path.
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const char* before = std::getenv("NOTIFY_SOCKET");
  const std::string saved = before ? before : "";
  ::unsetenv("NOTIFY_SOCKET");
  EXPECT_FALSE(plat::NotifyServiceManager("READY=1"));
  ::setenv("NOTIFY_SOCKET", path.c_str(), 1);
  EXPECT_TRUE(plat::NotifyServiceManager("READY=1\nSTATUS=En service"));
  // Zeroed, and received into with one byte to spare, so that the datagram ends as a C string for
  // the comparison.
  char buffer[64] = {};
  // The send has already returned, so the datagram is queued; MSG_DONTWAIT makes a missing one
  // fail the test instead of blocking it.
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
