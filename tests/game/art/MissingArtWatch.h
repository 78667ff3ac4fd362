// Watches the runtime's log for the length of a test and tells whether any line reported
// missing art: a symbol, a frame label or an image the library lacks, or a child that the
// code asked a clip for (all of them begin "missing art:").
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"

namespace ph::test {

class MissingArtWatch {
 public:
  MissingArtWatch();
  ~MissingArtWatch();
  MissingArtWatch(const MissingArtWatch&) = delete;
  MissingArtWatch& operator=(const MissingArtWatch&) = delete;

  // The "missing art:" lines so far, in order.
  const std::vector<std::string>& missingArt() const { return missing_; }
  // Passes when there is none; a failure lists them.
  ::testing::AssertionResult noMissingArt() const;

 private:
  std::vector<std::string> missing_;
  px::LogSink previous_;
};

}  // namespace ph::test
