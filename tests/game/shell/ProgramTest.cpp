// The program as a player starts it: a data folder without the game's art stops it at
// once with one line saying which folder lacks what, instead of a black window.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/TempDir.h"

namespace ph::test {
namespace {

struct Outcome {
  int status = -1;
  std::string output;
};

// Runs the program with a time limit, so a program that never stops fails the test.
Outcome runProgram(const std::string& args) {
  const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 20 '" +
                              std::string(PATTYHAUS_PROGRAM) + "' " + args + " 2>&1";
  Outcome out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return out;
  std::array<char, 512> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) out.output += buffer.data();
  const int raw = ::pclose(pipe);
  out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return out;
}

int lineCount(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

TEST(Program, ADataFolderWithoutTheLibraryStopsWithOneLine) {
  pxtest::TempDir tmp;
  const auto empty = tmp.path() / "empty";
  const auto noLibrary = tmp.path() / "nolibrary";
  const auto missing = tmp.path() / "missing";
  std::filesystem::create_directories(empty);
  std::filesystem::create_directories(noLibrary / "images");
  std::ofstream(noLibrary / "images" / "title.png") << "not the art";
  struct Case {
    std::filesystem::path folder;
    const char* says;
  } cases[] = {
      {empty, "has no library.json"},
      {noLibrary, "has no library.json"},
      {missing, "does not exist"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder.string());
    const Outcome o = runProgram("--data-dir '" + c.folder.string() + "' --save-dir '" +
                                 (tmp.path() / "saves").string() + "'");
    EXPECT_EQ(o.status, 1) << o.output;
    EXPECT_EQ(lineCount(o.output), 1) << o.output;
    EXPECT_NE(o.output.find(c.folder.filename().string()), std::string::npos) << o.output;
    EXPECT_NE(o.output.find(c.says), std::string::npos) << o.output;
  }
}

}  // namespace
}  // namespace ph::test
