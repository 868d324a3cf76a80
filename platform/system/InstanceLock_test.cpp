/*
 * Checks the lock against a second process and against fallback folders that must be refused. Both
 * tests steer `Acquire` through environment variables, which belong to the whole process, so they
 * cannot share it with other threads that read them.
 */
#include "platform/system/InstanceLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

TEST(InstanceLock, ASecondHolderIsRefusedUntilTheFirstGoes) {
  char dir[] = "/tmp/zvlockXXXXXX";
  ASSERT_TRUE(mkdtemp(dir));
  setenv("XDG_RUNTIME_DIR", dir, 1);
  auto first = plat::InstanceLock::Acquire("Service Web ZENTAVIO");
  ASSERT_TRUE(first);
  // The spaces of the name become '_', while letters keep their case.
  EXPECT_EQ(first->Path(), std::string(dir) + "/Service_Web_ZENTAVIO.lock");
  // Another process is refused while the lock is held.
  pid_t pid = fork();
  // The child inherits the first lock's descriptor, yet its own `Acquire` opens the file anew, and
  // flock treats that as a separate holder. It exits with 3 when refused and 0 when let in; _exit
  // keeps it from running the rest of the test program.
  if (pid == 0) _exit(plat::InstanceLock::Acquire("Service Web ZENTAVIO") ? 0 : 3);
  int status = 0;
  // Waiting also matters for the next step: the child's inherited copy of the descriptor would
  // keep the lock held after `first` is gone.
  waitpid(pid, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 3);
  first.reset();
  EXPECT_TRUE(plat::InstanceLock::Acquire("Service Web ZENTAVIO"));
  unsetenv("XDG_RUNTIME_DIR");
}

// Without XDG_RUNTIME_DIR, the lock lives in a folder of this user's own
// under TMPDIR; one that another user created first is refused, with a
// sentence that names it and says why.
TEST(InstanceLock, WithoutARuntimeFolderOnlyAFolderOfOurOwnIsUsed) {
  char base[] = "/tmp/zvlockXXXXXX";
  ASSERT_TRUE(mkdtemp(base));
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // Copied because changing the environment may invalidate the pointer from getenv; afterwards
  // `runtime` only tells whether the variable was set.
  const std::string ancien = runtime ? runtime : "";
  unsetenv("XDG_RUNTIME_DIR");
  setenv("TMPDIR", base, 1);
  const std::string folder = std::string(base) + "/zentavio-" + std::to_string(geteuid());

  // Created by the program, for this user only.
  {
    // The inner scope releases the lock before the cases below delete its folder.
    auto lock = plat::InstanceLock::Acquire("Service Web ZENTAVIO");
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->Path(), folder + "/Service_Web_ZENTAVIO.lock");
    struct stat st {};
    ASSERT_EQ(stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
  }

  struct Cas {
    const char* Name;
    std::string Message;
  };
  const Cas cases[] = {
      {"another owner", "le dossier " + folder +
                            " du verrou d'instance unique est refusé : il appartient à l'utilisateur 65534, et non à "
                            "cet utilisateur (" +
                            std::to_string(geteuid()) + ") ; supprimez-le ou définissez XDG_RUNTIME_DIR"},
      {"open to others", "le dossier " + folder +
                             " du verrou d'instance unique est refusé : d'autres utilisateurs peuvent s'en servir "
                             "(mode 1777) ; supprimez-le ou définissez XDG_RUNTIME_DIR"},
      {"link", "le dossier " + folder +
                   " du verrou d'instance unique est inutilisable : ce n'est pas un dossier mais un lien ou un "
                   "fichier ; supprimez-le ou définissez XDG_RUNTIME_DIR"},
  };
  for (const Cas& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case starts without the folder; for a link, remove_all deletes the link and not what it
    // points to.
    std::filesystem::remove_all(folder);
    const std::string name = c.Name;
    if (name == "link") {
      std::filesystem::create_directory(std::string(base) + "/elsewhere");
      // The link leads to a real folder of this user, so being a link is the sole ground for
      // refusal.
      std::filesystem::create_directory_symlink(std::string(base) + "/elsewhere", folder);
    } else {
      ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
      if (name == "another owner") {
        // Giving a folder away takes privilege: without it chown fails and the assertion ends the
        // test here. The mode stays 0700, so ownership alone is at fault.
        ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
      } else {
        // chmod is not subject to the umask, unlike the mode given to mkdir. The fallback folder
        // is tested against 077, and 01777 has all those bits set; the message prints the sticky
        // bit as well, hence four digits.
        ASSERT_EQ(chmod(folder.c_str(), 01777), 0);
      }
    }
    try {
      plat::InstanceLock::Acquire("Service Web ZENTAVIO");
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(e.what(), c.Message);
    }
    // Nothing was created in a folder that is not ours.
    EXPECT_FALSE(std::filesystem::exists(folder + "/Service_Web_ZENTAVIO.lock"));
  }

  std::filesystem::remove_all(base);
  unsetenv("TMPDIR");
  // Put back only if it was set at the start, so that later tests see the same environment.
  if (runtime) setenv("XDG_RUNTIME_DIR", ancien.c_str(), 1);
}

}  // namespace
