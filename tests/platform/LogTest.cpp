/*
 * Checks that the log threshold keeps its own level and the more severe ones, and that
 * setLogSink() hands back the sink it replaces so that swaps can be nested and undone.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"

using namespace px;

namespace {

TEST(Log, LevelDropsMoreVerboseMessages) {
  struct Case {
    LogLevel threshold;
    std::vector<LogLevel> kept;
  };
  const Case cases[] = {
      {LogLevel::Error, {LogLevel::Error}},
      {LogLevel::Warn, {LogLevel::Error, LogLevel::Warn}},
      {LogLevel::Info, {LogLevel::Error, LogLevel::Warn, LogLevel::Info}},
      {LogLevel::Debug, {LogLevel::Error, LogLevel::Warn, LogLevel::Info, LogLevel::Debug}},
  };
  // The threshold outlives the test, so it is put back at the end.
  LogLevel before = logLevel();
  for (const auto& c : cases) {
    // Made anew for each case, so its lines start empty.
    pxtest::LogCapture cap;
    setLogLevel(c.threshold);
    logError("e");
    logWarn("w");
    logInfo("i");
    logDebug("d");
    std::vector<LogLevel> got;
    for (const auto& l : cap.lines) got.push_back(l.level);
    EXPECT_EQ(got, c.kept) << "threshold " << int(c.threshold);
  }
  setLogLevel(before);
}

TEST(Log, SinkSwapReturnsPreviousAndRestores) {
  std::vector<std::string> outer, inner;
  LogSink old = setLogSink([&](LogLevel, const std::string& m) { outer.push_back(m); });
  // prev is now the outer sink; "one" must reach the inner sink alone.
  LogSink prev = setLogSink([&](LogLevel, const std::string& m) { inner.push_back(m); });
  logError("one");
  setLogSink(prev);
  logError("two");
  setLogSink(old);
  EXPECT_EQ(inner, std::vector<std::string>{"one"});
  EXPECT_EQ(outer, std::vector<std::string>{"two"});
}

}  // namespace
