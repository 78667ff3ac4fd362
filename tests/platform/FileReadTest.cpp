// Whole-file reads: the size the file reports is a hint read past until the real end, and
// the limit, folders and missing files answer with their own status.
#include "platform/FileRead.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"

namespace {

void writeBytes(const std::filesystem::path& path, std::size_t n) {
  std::ofstream out(path, std::ios::binary);
  for (std::size_t i = 0; i < n; ++i) out.put(char('a' + i % 26));
}

TEST(FileRead, ReadsWholeFilesUpToTheLimit) {
  pxtest::TempDir dir;
  struct Case {
    std::size_t bytes, limit;
    px::FileReadStatus status;
  };
  const Case cases[] = {{0, 100, px::FileReadStatus::Ok},        {1, 100, px::FileReadStatus::Ok},
                        {4096, 5000, px::FileReadStatus::Ok},    {10000, 10000, px::FileReadStatus::Ok},
                        {10001, 10000, px::FileReadStatus::TooLarge}, {70000, 1 << 20, px::FileReadStatus::Ok}};
  for (const Case& c : cases) {
    const auto file = dir.path() / ("f" + std::to_string(c.bytes));
    writeBytes(file, c.bytes);
    std::vector<std::uint8_t> out;
    std::string why;
    EXPECT_EQ(px::readWholeFile(file, out, c.limit, why), c.status) << c.bytes << " of " << c.limit;
    if (c.status == px::FileReadStatus::Ok) {
      ASSERT_EQ(out.size(), c.bytes);
      if (c.bytes) {
        EXPECT_EQ(out.back(), std::uint8_t('a' + (c.bytes - 1) % 26));
      }
      EXPECT_TRUE(why.empty());
    } else {
      EXPECT_TRUE(out.empty());
      EXPECT_NE(why.find(file.string()), std::string::npos) << why;
    }
  }
}

// A file whose size says nothing of its length (the system's own, size 0) is read to its end.
TEST(FileRead, ReadsPastASizeThatIsOnlyAHint) {
  std::string out, why;
  ASSERT_EQ(px::readWholeFile("/proc/self/status", out, 1 << 20, why), px::FileReadStatus::Ok) << why;
  EXPECT_NE(out.find("Name:"), std::string::npos);
  EXPECT_EQ(out.back(), '\n');
}

TEST(FileRead, FoldersAndMissingFilesSaySo) {
  pxtest::TempDir dir;
  std::string out, why;
  EXPECT_EQ(px::readWholeFile(dir.path(), out, 100, why), px::FileReadStatus::NotAFile);
  EXPECT_EQ(px::readWholeFile(dir.path() / "none", out, 100, why), px::FileReadStatus::Missing);
}

}  // namespace
