// The desktop program itself, started as a player would start it, on data folders whose
// art library can't be used: it ends with status 1 and one line naming the file, instead
// of a black window.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;  // exit status, or -1 when it did not end by itself
  std::string stderrText;
};

// Runs the program with `args` for at most `limit`, collecting what it writes to stderr.
Outcome run(const std::vector<std::string>& args, std::chrono::seconds limit = std::chrono::seconds(30)) {
  int err[2];
  if (::pipe(err) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(err[1], STDERR_FILENO);
    ::close(err[0]);
    ::close(err[1]);
    std::vector<char*> argv;
    std::string program = PATTYHAUS_PROGRAM;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (auto& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(err[1]);
  Outcome out;
  std::thread reader([&] {
    char buf[4096];
    for (ssize_t n; (n = ::read(err[0], buf, sizeof buf)) > 0;) out.stderrText.append(buf, std::size_t(n));
  });
  const auto until = std::chrono::steady_clock::now() + limit;
  int status = 0;
  pid_t done = 0;
  while ((done = ::waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  if (done == 0) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
  } else if (WIFEXITED(status)) {
    out.status = WEXITSTATUS(status);
  }
  reader.join();
  ::close(err[0]);
  return out;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

class ProgramTest : public testing::Test {
 protected:
  ProgramTest() {
    root_ = fs::temp_directory_path() / ("pattyhaus-program-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "saves");
  }
  ~ProgramTest() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  fs::path root_;
};

TEST_F(ProgramTest, AnUnusableLibraryEndsTheProgramWithOneLineNamingIt) {
  struct Case {
    const char* name;
    std::string library;  // "" for a folder in its place
  };
  const Case cases[] = {
      {"garbage", "\x7f\x45\x4c\x46 this is not an art library"},
      {"truncated", R"({"version": 1, "symbols": {"splashScreenMC": {"frames": 14, "chil)"},
      {"folder", ""},
      {"nested", "{\"symbols\": " + std::string(100000, '[') + std::string(100000, ']') + "}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path data = root_ / c.name;
    const fs::path library = data / "library.json";
    fs::create_directories(data);
    if (c.library.empty())
      fs::create_directories(library);
    else
      std::ofstream(library, std::ios::binary) << c.library;
    const Outcome out = run({"--data-dir", data.string(), "--save-dir", (root_ / "saves").string()});
    EXPECT_EQ(out.status, 1) << out.stderrText;
    const auto lines = linesOf(out.stderrText);
    ASSERT_EQ(lines.size(), 1u) << out.stderrText;
    EXPECT_NE(lines[0].find(library.string()), std::string::npos) << lines[0];
  }
}

}  // namespace
