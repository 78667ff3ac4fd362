/*
 * Checks which links UrlOpener passes on and that refusals and system failures are logged.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "platform/UrlOpener.h"

using namespace px;

namespace {

// Accepts nothing at the system step, so open() fails after the link itself has passed the check.
class FailingOpener : public UrlOpener {
 protected:
  bool openSystem(const std::string&) override { return false; }
};

TEST(UrlOpener, OnlyWebLinksArePassedOn) {
  struct Case {
    std::string url;
    bool passed;
  };
  // The scheme may be in capitals, but a host must follow the two slashes, and a blank or line
  // break anywhere refuses the link.
  const Case cases[] = {
      {"http://example.com/more", true},
      {"https://example.com/a?platform=Android", true},
      {"HTTPS://Example.com", true},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"http:/example.com", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:a@example.com", false},
      {"market://details?id=x", false},
      {"ftp://example.com", false},
      {" https://example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n; rm -rf ~", false},
      {"", false},
  };
  for (const auto& c : cases) {
    pxtest::LogCapture log;
    RecordingUrlOpener opener;
    EXPECT_EQ(opener.open(c.url), c.passed) << c.url;
    // A refused link must not reach the system step at all, besides returning false.
    EXPECT_EQ(opener.opened.size(), c.passed ? 1u : 0u) << c.url;
    EXPECT_EQ(log.hasAny("refused"), !c.passed) << c.url;
  }
}

TEST(UrlOpener, SystemFailureIsReported) {
  pxtest::LogCapture log;
  FailingOpener opener;
  EXPECT_FALSE(opener.open("https://example.com"));
  EXPECT_TRUE(log.hasAny("could not open"));
}

}  // namespace
