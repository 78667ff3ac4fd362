// Every kept input of every fuzz target, replayed through the target: the seeds (corpus/)
// and each input that once found a fault (regressions/). Each runs in a child process with a
// time limit, so that a hang or a crash fails with the file's name instead of stopping the
// suite; under the sanitizer build a leak or a bad read fails it too.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "FuzzTargets.h"

namespace {

namespace fs = std::filesystem;

const fs::path FUZZ_DIR = fs::path(PATTYHAUS_SOURCE_DIR) / "fuzz";
// Far above what any kept input needs, even in the sanitizer build.
constexpr auto TIME_LIMIT = std::chrono::seconds(60);

std::vector<fs::path> inputsOf(const std::string& kind, const std::string& target) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(FUZZ_DIR / kind / target, ec))
    if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

// "" when the input ran through and the child ended well; else what went wrong.
std::string replay(phfuzz::Target run, const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const pid_t child = ::fork();
  if (child < 0) return "cannot fork";
  if (child == 0) {
    run(bytes.data(), bytes.size());
    std::exit(0);  // static objects end and the leak check runs, as after a fuzzing run
  }
  const auto until = std::chrono::steady_clock::now() + TIME_LIMIT;
  int status = 0;
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > until) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return "still running after " + std::to_string(TIME_LIMIT.count()) + " s";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
  if (WEXITSTATUS(status) != 0) return "exit status " + std::to_string(WEXITSTATUS(status));
  return "";
}

class FuzzInputs : public testing::TestWithParam<phfuzz::NamedTarget> {};

}  // namespace

namespace phfuzz {
void PrintTo(const NamedTarget& t, std::ostream* os) { *os << t.name; }
}  // namespace phfuzz

namespace {

TEST_P(FuzzInputs, SeedsAndRegressionsRunClean) {
  const phfuzz::NamedTarget target = GetParam();
  const auto seeds = inputsOf("corpus", target.name);
  EXPECT_FALSE(seeds.empty()) << "no seed inputs for " << target.name;
  std::vector<fs::path> all = seeds;
  for (const auto& f : inputsOf("regressions", target.name)) all.push_back(f);
  for (const fs::path& file : all) {
    EXPECT_EQ(replay(target.run, file), "") << file;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryTarget, FuzzInputs, testing::ValuesIn(phfuzz::TARGETS),
                         [](const testing::TestParamInfo<phfuzz::NamedTarget>& info) {
                           std::string n = info.param.name;
                           n.erase(std::remove(n.begin(), n.end(), '_'), n.end());
                           return n;
                         });

}  // namespace
