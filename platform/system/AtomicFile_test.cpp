/*
 * Exercises the replacement on real files, each test in a fresh folder under /tmp that the fixture
 * creates and removes. Besides contents and modes, the tests list the whole folder, which is how a
 * temporary file left behind would show up.
 */
#include "platform/system/AtomicFile.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

class AtomicFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char model[] = "/tmp/zvatomicXXXXXX";
    ASSERT_TRUE(::mkdtemp(model));
    dir_ = model;
  }
  void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

  // A file that cannot be opened reads as "", the same as an empty one; the check on `Names` tells
  // the two apart.
  std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // readdir promises no order, so the result is compared only with lists of one name.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    DIR* d = ::opendir(dir_.c_str());
    while (dirent* e = ::readdir(d))
      if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
    ::closedir(d);
    return names;
  }
  // lstat reports on a link itself rather than its target; if it fails, the zeroed struct gives
  // mode 0.
  unsigned Mode(const std::string& path) {
    struct stat s {};
    ::lstat(path.c_str(), &s);
    return s.st_mode & 07777;
  }
  std::string dir_;
};

TEST_F(AtomicFile, ReplacesTheWholeFileWithTheGivenMode) {
  const std::string file = dir_ + "/options.xml";
  struct Case {
    std::string bytes;
    unsigned mode;
  };
  // All cases write the same path: the first creates it, the next two replace 6 bytes by 3 and
  // then by none, so leftover old bytes would show. The explicit length 3 keeps the embedded null,
  // where a plain literal would stop after "a".
  const Case cases[] = {{"first\n", 0600}, {std::string("a\0b", 3), 0644}, {"", 0640}};
  for (const Case& c : cases) {
    // A success must not write to `error`, so this marker has to survive the call.
    std::string error = "untouched";
    ASSERT_TRUE(plat::WriteFileAtomically(file, c.bytes, c.mode, &error));
    EXPECT_EQ(Read(file), c.bytes);
    EXPECT_EQ(Mode(file), c.mode);
    EXPECT_EQ(error, "untouched");
    EXPECT_EQ(Names(), std::vector<std::string>{"options.xml"});
  }
}

TEST_F(AtomicFile, ASymbolicLinkIsReplacedNotWrittenThrough) {
  const std::string target = dir_ + "/target";
  std::ofstream(target) << "kept";
  ASSERT_EQ(::symlink(target.c_str(), (dir_ + "/link").c_str()), 0);
  ASSERT_TRUE(plat::WriteFileAtomically(dir_ + "/link", "new", 0600));
  EXPECT_EQ(Read(target), "kept");
  // `Read` follows links, so only lstat can show that the link itself has become a regular file.
  struct stat s {};
  ::lstat((dir_ + "/link").c_str(), &s);
  EXPECT_TRUE(S_ISREG(s.st_mode));
  EXPECT_EQ(Read(dir_ + "/link"), "new");
}

TEST_F(AtomicFile, AFailureLeavesTheOldFileAndNoTemporaryAndSaysWhy) {
  // The target is a folder: the rename fails after the data were written.
  ASSERT_EQ(::mkdir((dir_ + "/folder").c_str(), 0700), 0);
  std::string error;
  EXPECT_FALSE(plat::WriteFileAtomically(dir_ + "/folder", "data", 0600, &error));
  EXPECT_EQ(error, "cannot rename the temporary file over \"" + dir_ + "/folder\": Is a directory");
  EXPECT_EQ(Names(), std::vector<std::string>{"folder"});
  // A missing folder: nothing can be created.
  EXPECT_FALSE(plat::WriteFileAtomically(dir_ + "/missing/file", "data", 0600, &error));
  EXPECT_EQ(error, "cannot create a temporary file beside \"" + dir_ + "/missing/file\": No such file or directory");
  // An empty path is turned down before any system call, with EINVAL supplied by the function
  // itself.
  EXPECT_FALSE(plat::WriteFileAtomically("", "data", 0600, &error));
  EXPECT_EQ(error, "cannot write \"\": Invalid argument");
}

}  // namespace
