/*
 * Passes each message that the level threshold lets through to one replaceable sink. Sink and
 * threshold are function-local statics set up on first use, so logging works even from another
 * file's static initialisers.
 */
#include "Log.h"

#include <cstdio>

namespace px {

namespace {

const char* levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Error: return "error";
    case LogLevel::Warn: return "warn";
    case LogLevel::Info: return "info";
    case LogLevel::Debug: return "debug";
  }
  return "?";
}

void stderrSink(LogLevel level, const std::string& message) {
  std::fprintf(stderr, "[%s] %s\n", levelName(level), message.c_str());
}

LogSink& sinkSlot() {
  static LogSink sink = stderrSink;
  return sink;
}

LogLevel& levelSlot() {
  static LogLevel level = LogLevel::Info;
  return level;
}

}  // namespace

void log(LogLevel level, const std::string& message) {
  // A higher number is less severe: at Info (3), Warn (2) passes and Debug (4) stops here.
  if (static_cast<int>(level) > static_cast<int>(levelSlot())) return;
  // A copy, so a sink that swaps the sink while it writes does not pull itself away.
  LogSink sink = sinkSlot();
  sink(level, message);
}

LogSink setLogSink(LogSink sink) {
  LogSink old = sinkSlot();
  // Calling an empty std::function throws, so the slot is kept callable for log().
  sinkSlot() = sink ? std::move(sink) : LogSink(stderrSink);
  return old;
}

void setLogLevel(LogLevel level) { levelSlot() = level; }
LogLevel logLevel() { return levelSlot(); }

}  // namespace px
