// What the fuzz targets share: a rule check that aborts, a quiet log, a scratch folder.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace phfuzz {

// A broken rule is a finding: say which and stop, so that libFuzzer keeps the input.
#define FUZZ_CHECK(cond)                                                                        \
  do {                                                                                          \
    if (!(cond)) {                                                                              \
      std::fprintf(stderr, "fuzz rule broken at %s:%d: %s\n", __FILE__, __LINE__, #cond);       \
      std::abort();                                                                             \
    }                                                                                           \
  } while (0)

// Drops the runtime's and the game's log for as long as it lives (PATTYHAUS_FUZZ_LOG=1 in
// the environment keeps it, to see what an input does).
class QuietLog {
 public:
  QuietLog();
  ~QuietLog();
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;

 private:
  bool quiet_;
};

// A folder of the process's own below the system's temporary folder, made on first use and
// kept for the process's lifetime (the targets empty what they use of it on each input).
const std::filesystem::path& scratchFolder(const std::string& what);

// Writes bytes to a file, replacing it; false when it can't.
bool writeBytes(const std::filesystem::path& path, const void* data, std::size_t size);

}  // namespace phfuzz
