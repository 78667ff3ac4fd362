/*
 * Holds the logging threshold and the replaceable output that passing messages reach; emit tests
 * the threshold before it calls write.
 */
#include "api/utils/Tracer.h"

#include "platform/Log.h"

namespace ph {

int Tracer::level = Tracer::ALL;

namespace {

void defaultOutput(int messageLevel, const std::string& text) {
  if (messageLevel <= Tracer::WARN_LEVEL) {
    px::log(messageLevel <= Tracer::ERROR_LEVEL ? px::LogLevel::Error : px::LogLevel::Warn,
            text);
  }
}

Tracer::Output& output() {
  static Tracer::Output out = defaultOutput;
  return out;
}

}  // namespace

Tracer::Output Tracer::setOutput(Output newOutput) {
  Output old = output();
  // An empty function would throw when write calls it, so the default takes its place.
  output() = newOutput ? std::move(newOutput) : Output(defaultOutput);
  return old;
}

void Tracer::write(int messageLevel, const std::string& text) { output()(messageLevel, text); }

}  // namespace ph
