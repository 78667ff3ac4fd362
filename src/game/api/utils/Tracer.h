// Logging by level. A message passes when `level` is at least the message's own level; a
// passing message goes to the output, which by default hands errors on to the runtime's log
// (so failures are visible to whoever reads it) and drops the rest.
#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <type_traits>

#include "api/utils/StringUtility.h"

namespace ph {

class Tracer {
 public:
  Tracer() = delete;

  static constexpr int ALL = 99;
  static constexpr int OUTPUT_LEVEL = 5;
  static constexpr int DEBUG_LEVEL = 4;
  static constexpr int INFO_LEVEL = 3;
  static constexpr int WARN_LEVEL = 2;
  static constexpr int ERROR_LEVEL = 1;
  static constexpr int OFF = 0;

  // (message level, message text)
  using Output = std::function<void(int, const std::string&)>;

  static int level;

  static void setLevel(int newLevel) { level = newLevel; }
  // Replaces the output; an empty one restores the default. Returns the old one.
  static Output setOutput(Output output);

  template <typename... Values>
  static void debug(const Values&... values) { emit(DEBUG_LEVEL, values...); }
  template <typename... Values>
  static void log(const Values&... values) { emit(DEBUG_LEVEL, values...); }
  template <typename... Values>
  static void info(const Values&... values) { emit(INFO_LEVEL, values...); }
  template <typename... Values>
  static void warn(const Values&... values) { emit(WARN_LEVEL, values...); }
  template <typename... Values>
  static void error(const Values&... values) { emit(ERROR_LEVEL, values...); }

 private:
  static void write(int messageLevel, const std::string& text);

  template <typename T>
  static void append(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      out += value ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<T>) {
      out += StringUtility::numberText(static_cast<double>(value));
    } else {
      std::ostringstream s;
      s << value;
      out += s.str();
    }
  }

  // Values are joined with single spaces.
  template <typename... Values>
  static void emit(int messageLevel, const Values&... values) {
    if (level < messageLevel) return;
    std::string text;
    bool first = true;
    ((first ? void(first = false) : void(text += ' '), append(text, values)), ...);
    write(messageLevel, text);
  }
};

}  // namespace ph
