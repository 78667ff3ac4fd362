// Captures the runtime's log for one test and restores the previous sink after it.
#pragma once
#include <string>
#include <vector>

#include "platform/Log.h"

namespace pxtest {

class LogCapture {
 public:
  LogCapture() {
    old_ = px::setLogSink([this](px::LogLevel level, const std::string& m) { lines.push_back({level, m}); });
  }
  ~LogCapture() { px::setLogSink(old_); }
  struct Line {
    px::LogLevel level;
    std::string text;
  };
  std::vector<Line> lines;
  bool has(const std::string& part, px::LogLevel level) const {
    for (const auto& l : lines)
      if (l.level == level && l.text.find(part) != std::string::npos) return true;
    return false;
  }
  bool hasAny(const std::string& part) const {
    for (const auto& l : lines)
      if (l.text.find(part) != std::string::npos) return true;
    return false;
  }

 private:
  px::LogSink old_;
};

}  // namespace pxtest
