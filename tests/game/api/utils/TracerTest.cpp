/*
 * Checks which messages pass at different Tracer levels, how values are joined into one text, and
 * what the default output hands to the runtime log. Level and output are shared by the whole
 * program, so the fixture records through its own output, then clears it and restores the level.
 */
#include "api/utils/Tracer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Log.h"

namespace ph {
namespace {

class TracerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldLevel = Tracer::level;
    // The function holds this, so it must not stay set once the fixture is gone.
    Tracer::setOutput([this](int lvl, const std::string& text) { seen.push_back({lvl, text}); });
  }
  void TearDown() override {
    Tracer::setOutput(nullptr);
    Tracer::setLevel(oldLevel);
  }
  // One letter per method in a fixed order, so the passed texts join into one string: WARN_LEVEL
  // leaves "we".
  void logAll() {
    Tracer::debug("d");
    Tracer::log("l");
    Tracer::info("i");
    Tracer::warn("w");
    Tracer::error("e");
  }
  struct Seen {
    int level;
    std::string text;
  };
  std::vector<Seen> seen;
  int oldLevel = Tracer::ALL;
};

TEST_F(TracerTest, LevelDecidesWhichMessagesPass) {
  const struct {
    int level;
    const char* passed;
  } cases[] = {
      {Tracer::ALL, "dliwe"}, {Tracer::OUTPUT_LEVEL, "dliwe"}, {Tracer::DEBUG_LEVEL, "dliwe"},
      {Tracer::INFO_LEVEL, "iwe"}, {Tracer::WARN_LEVEL, "we"}, {Tracer::ERROR_LEVEL, "e"},
      {Tracer::OFF, ""},
  };
  for (const auto& c : cases) {
    seen.clear();
    Tracer::setLevel(c.level);
    logAll();
    std::string passed;
    for (const auto& s : seen) passed += s.text;
    EXPECT_EQ(passed, c.passed) << "level " << c.level;
  }
}

TEST_F(TracerTest, JoinsValuesWithSpaces) {
  Tracer::setLevel(Tracer::ALL);
  Tracer::info("Loaded in", 1250, "ms, ok:", true, 2.5);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].text, "Loaded in 1250 ms, ok: true 2.5");
  EXPECT_EQ(seen[0].level, Tracer::INFO_LEVEL);
}

TEST(TracerDefaultOutput, WarningsAndErrorsReachTheRuntimeLogAndTheRestDoNot) {
  std::vector<std::pair<px::LogLevel, std::string>> lines;
  auto oldSink = px::setLogSink([&](px::LogLevel l, const std::string& m) { lines.push_back({l, m}); });
  const auto oldLogLevel = px::logLevel();
  // Opens the runtime's own filter, so a message absent from lines was held back by Tracer.
  px::setLogLevel(px::LogLevel::Debug);
  Tracer::setOutput(nullptr);
  Tracer::setLevel(Tracer::ALL);
  Tracer::debug("detail");
  Tracer::info("milestone");
  Tracer::warn("GameHUD is not in this build.");
  Tracer::error("Error Saving Data.");
  // Restored before the assertions, because a failed ASSERT_EQ returns at once and the sink refers
  // to the local lines.
  px::setLogLevel(oldLogLevel);
  px::setLogSink(oldSink);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].first, px::LogLevel::Warn);
  EXPECT_EQ(lines[0].second, "GameHUD is not in this build.");
  EXPECT_EQ(lines[1].first, px::LogLevel::Error);
  EXPECT_EQ(lines[1].second, "Error Saving Data.");
}

}  // namespace
}  // namespace ph
