// Links handed to the system's opener: without one on the PATH the link is refused and the
// log says so (SDL alone would report success and nothing would happen).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "../platform/LogCapture.h"
#include "TestSupport.h"
#include "platform/sdl/SdlUrlOpener.h"

namespace {

class PathOf {
 public:
  explicit PathOf(const std::string& dirs) {
    if (const char* old = std::getenv("PATH")) old_ = old;
    ::setenv("PATH", dirs.c_str(), 1);
  }
  ~PathOf() { ::setenv("PATH", old_.c_str(), 1); }

 private:
  std::string old_;
};

TEST(SdlUrlOpener, WithoutASystemOpenerTheFailureIsLogged) {
  pxtest::TempDir dir;
  PathOf path(dir.path().string());
  pxtest::LogCapture log;
  px::sdl::SdlUrlOpener opener;
  EXPECT_FALSE(opener.systemOpener());
  EXPECT_FALSE(opener.open("https://www.corvane.example/mobileapps_phone.html?platform=Android"));
  EXPECT_TRUE(log.has("no xdg-open", px::LogLevel::Warn));
  EXPECT_TRUE(log.has("could not open link: https://www.corvane.example", px::LogLevel::Warn));
}

TEST(SdlUrlOpener, HandsTheLinkToTheOpenerOnThePath) {
  pxtest::TempDir dir;
  const auto seen = dir.path() / "seen.txt";
  const auto script = dir.path() / "xdg-open";
  std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << seen.string() << "'\n";
  ::chmod(script.c_str(), 0755);
  // The fake comes first, before any real opener of the machine.
  PathOf path(dir.path().string() + ":/usr/bin:/bin");
  px::sdl::SdlUrlOpener opener;
  ASSERT_EQ(opener.systemOpener(), script);
  const std::string url = "https://play.google.com/store/apps/details?id=com.corvane.frostbarn";
  EXPECT_TRUE(opener.open(url));
  std::string got;
  for (int i = 0; i < 200 && got.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(seen);
    std::getline(in, got);
  }
  EXPECT_EQ(got, url);
}

}  // namespace
