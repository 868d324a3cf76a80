/*
 * Puts both questions to a file, a folder, a missing path and an empty one, checking the answers
 * and the growth of the counter.
 */
#include "platform/system/FileProbe.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace {

TEST(FileProbe, AnswersForFilesFoldersAndMissingPathsAndCountsEachQuestion) {
  char model[] = "/tmp/zvprobeXXXXXX";
  ASSERT_TRUE(::mkdtemp(model));
  const std::string dir = model;
  std::ofstream(dir + "/f") << "x";
  const struct {
    std::string path;
    bool file, folder;
  } cases[] = {{dir + "/f", true, false}, {dir, false, true}, {dir + "/none", false, false}, {"", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // The counter is never reset, so only its growth is compared; one call of each function makes
    // 2, even when stat fails.
    const std::uint64_t before = plat::FileProbesForTesting();
    EXPECT_EQ(plat::IsRegularFile(c.path), c.file);
    EXPECT_EQ(plat::IsDirectory(c.path), c.folder);
    EXPECT_EQ(plat::FileProbesForTesting() - before, 2u);
  }
  std::system(("rm -rf '" + dir + "'").c_str());
}

}  // namespace
