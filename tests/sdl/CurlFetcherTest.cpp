/*
 * Runs the curl fetcher against a loopback HTTP server and checks how requests end. A request
 * started with get() reports through its callback while the test calls poll(), so callback and
 * test body share one thread and plain local variables can carry the result. The table cases
 * compare status, body, time taken and number of callbacks. The tests after it cover URLs that are
 * refused, cancelling, and a callback that cancels another request.
 */
#include "platform/sdl/CurlFetcher.h"

#include <chrono>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "LoopbackHttpServer.h"

namespace {

// The answers the fetcher is tried against:
//   /hello   200 "hello world"
//   /missing 404 (no answer set)
//   /hang    never answers
//   /big     200 with 200000 bytes and no length given, so only the byte count stops it
//   /sized   200 with 200000 bytes and a Content-Length
//   /bounce  302 to /hello
class FetchServer : public testsupport::LoopbackHttpServer {
 public:
  FetchServer() {
    auto text = [](const std::string& body) {
      Answer a;
      a.contentType = "text/plain";
      a.body.assign(body.begin(), body.end());
      return a;
    };
    serve("/hello", text("hello world"));
    Answer hang;
    hang.hang = true;
    serve("/hang", hang);
    Answer big = text(std::string(200000, 'x'));
    serve("/sized", big);
    big.sendLength = false;
    serve("/big", big);
    // The body is left empty so that "hello world" in the Redirected case can only have come from
    // following the redirect.
    Answer bounce = text("");
    bounce.status = 302;
    bounce.location = "/hello";
    serve("/bounce", bounce);
  }
};

class Fetches : public testing::Test {
 protected:
  // Polls until the answer comes or 5 s pass.
  std::optional<px::Fetcher::Result> await(px::Fetcher::Handle h, std::optional<px::Fetcher::Result>& slot) {
    (void)h;
    // The callback fills slot during poll(), so the loop sees it on its next check. The 5 s limit
    // is longer than the longest timeout in the table (3 s), which lets a fetch time out by itself
    // first. If nothing arrives the returned optional is empty.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!slot && std::chrono::steady_clock::now() < until) {
      fetcher_.poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return slot;
  }
  // Members are destroyed in reverse order, so the fetcher goes first, while the server it may
  // still be talking to exists.
  FetchServer server_;
  px::sdl::CurlFetcher fetcher_;
};

// A status of 0 means the status is not checked. maxBytes is inclusive: the 11 bytes of "hello
// world" pass with 11 and fail with 10.
struct FetchCase {
  const char* name;
  const char* path;
  double timeoutMs;
  std::size_t maxBytes;
  bool ok;
  long status;
  std::string body;
};

class FetchTable : public Fetches, public testing::WithParamInterface<FetchCase> {};

TEST_P(FetchTable, AnswersAsTheServerDoes) {
  const FetchCase& c = GetParam();
  std::optional<px::Fetcher::Result> got;
  int calls = 0;
  auto h = fetcher_.get(server_.url(c.path), c.timeoutMs, c.maxBytes, [&](px::Fetcher::Result r) {
    ++calls;
    got = std::move(r);
  });
  auto started = std::chrono::steady_clock::now();
  auto r = await(h, got);
  auto tookMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  ASSERT_TRUE(r) << "no answer";
  EXPECT_EQ(r->ok, c.ok) << r->error;
  if (c.status) {
    EXPECT_EQ(r->status, c.status);
  }
  EXPECT_EQ(std::string(r->body.begin(), r->body.end()), c.body);
  if (!c.ok) {
    EXPECT_FALSE(r->error.empty());
  }
  // The slack covers polling and a slow machine. /hang with its 300 ms must answer within 1800 ms,
  // well before await() gives up.
  EXPECT_LT(tookMs, c.timeoutMs + 1500);
  // Exactly one answer.
  for (int i = 0; i < 20; ++i) fetcher_.poll();
  EXPECT_EQ(calls, 1);
  // A finished request must also leave the active count, whether it succeeded or failed.
  EXPECT_EQ(fetcher_.active(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FetchTable,
    testing::Values(FetchCase{"Bytes", "/hello", 3000, 1024, true, 200, "hello world"},
                    FetchCase{"Redirected", "/bounce", 3000, 1024, true, 200, "hello world"},
                    FetchCase{"NotFound", "/missing", 3000, 1024, false, 404, ""},
                    FetchCase{"HangsPastTheTimeout", "/hang", 300, 1024, false, 0, ""},
                    FetchCase{"OversizeWithoutLength", "/big", 3000, 50000, false, 0, ""},
                    FetchCase{"OversizeWithLength", "/sized", 3000, 50000, false, 0, ""},
                    FetchCase{"JustFits", "/hello", 3000, 11, true, 200, "hello world"},
                    FetchCase{"OneByteShort", "/hello", 3000, 10, false, 0, ""}),
    [](const testing::TestParamInfo<FetchCase>& i) { return std::string(i.param.name); });

TEST_F(Fetches, AnswersComeOnALaterPollNeverInsideGet) {
  bool called = false;
  fetcher_.get("file:///etc/passwd", 1000, 1024, [&](px::Fetcher::Result r) {
    called = true;
    EXPECT_FALSE(r.ok);
  });
  fetcher_.get("not a url", 1000, 1024, [&](px::Fetcher::Result) {});
  EXPECT_FALSE(called);
  // One poll is enough because a refused URL needs no network traffic.
  fetcher_.poll();
  EXPECT_TRUE(called);
}

TEST_F(Fetches, CancelledFetchNeverAnswers) {
  int calls = 0;
  auto hang = fetcher_.get(server_.url("/hang"), 5000, 1024, [&](px::Fetcher::Result) { ++calls; });
  auto bad = fetcher_.get("ftp://x", 5000, 1024, [&](px::Fetcher::Result) { ++calls; });
  fetcher_.poll();  // bad answers here, so cancel the one still running
  EXPECT_EQ(calls, 1);
  fetcher_.cancel(hang);
  fetcher_.cancel(bad);  // already answered: nothing happens
  for (int i = 0; i < 20; ++i) fetcher_.poll();
  // Still 1: cancelling drops the callback altogether instead of delivering an error to it.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(fetcher_.active(), 0u);
}

TEST_F(Fetches, ACallbackMayCancelAnotherWaitingAnswer) {
  int calls = 0;
  // Captured by reference, because the first callback is created before the second handle exists.
  // This works because callbacks wait for poll(), by which time the handle is set.
  px::Fetcher::Handle second = 0;
  fetcher_.get("ftp://a", 1000, 10, [&](px::Fetcher::Result) {
    ++calls;
    fetcher_.cancel(second);
  });
  second = fetcher_.get("ftp://b", 1000, 10, [&](px::Fetcher::Result) { ++calls; });
  fetcher_.poll();
  // The second poll shows that the cancelled answer is gone and not merely put off.
  fetcher_.poll();
  EXPECT_EQ(calls, 1);
}

}  // namespace
