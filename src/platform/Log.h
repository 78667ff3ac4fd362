// The runtime's own log: one line a message on a sink (stderr by default; tests capture it).
#pragma once
#include <functional>
#include <string>

namespace px {

enum class LogLevel { Error = 1, Warn = 2, Info = 3, Debug = 4 };

using LogSink = std::function<void(LogLevel, const std::string&)>;

void log(LogLevel level, const std::string& message);
// Replaces the sink; returns the old one. An empty sink restores stderr.
LogSink setLogSink(LogSink sink);
// Messages above this level are dropped (default Info; --verbose raises it).
void setLogLevel(LogLevel level);
LogLevel logLevel();

inline void logError(const std::string& m) { log(LogLevel::Error, m); }
inline void logWarn(const std::string& m) { log(LogLevel::Warn, m); }
inline void logInfo(const std::string& m) { log(LogLevel::Info, m); }
inline void logDebug(const std::string& m) { log(LogLevel::Debug, m); }

}  // namespace px
