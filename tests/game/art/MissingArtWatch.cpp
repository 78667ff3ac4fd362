#include "MissingArtWatch.h"

namespace ph::test {

MissingArtWatch::MissingArtWatch() {
  // Everything else the runtime logs stays off the test output, as in the other game tests.
  previous_ = px::setLogSink([this](px::LogLevel, const std::string& text) {
    if (text.rfind("missing art:", 0) == 0) missing_.push_back(text);
  });
}

MissingArtWatch::~MissingArtWatch() { px::setLogSink(previous_); }

::testing::AssertionResult MissingArtWatch::noMissingArt() const {
  if (missing_.empty()) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure();
  failure << missing_.size() << " missing art line(s):";
  for (const std::string& line : missing_) failure << "\n  " << line;
  return failure;
}

}  // namespace ph::test
