/*
 * Drives Loader through a Runtime whose clock, decoder and fetcher are fakes, over real files in a
 * temporary folder. load() only starts the work; the outcome comes as a COMPLETE or IO_ERROR event
 * during a later rt.pump(), which the fixture's turns() calls and watch() records in events.
 * Network loads have one more stage: the fake fetcher keeps the request until a test answers it,
 * and that answer also waits for a pump. The tests take both routes through good, bad, cancelled
 * and destroyed loads.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "FakeImages.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "platform/Loader.h"
#include "platform/Runtime.h"

using namespace px;
namespace fs = std::filesystem;

namespace {

// Holds requests until the test answers them, as a real fetcher would between frames.
class FakeFetcher : public Fetcher {
 public:
  struct Request {
    std::string url;
    double timeoutMs;
    std::size_t maxBytes;
    std::function<void(Result)> done;
    bool cancelled = false;
  };
  // Returns the request's index plus one, so the first handle is 1 and cancel() subtracts one to
  // find the entry. With answerAtOnce set, done runs before get() returns, when the caller has no
  // handle yet.
  Handle get(const std::string& url, double timeoutMs, std::size_t maxBytes, std::function<void(Result)> done) override {
    requests.push_back({url, timeoutMs, maxBytes, std::move(done)});
    if (answerAtOnce) answer(requests.size() - 1, *answerAtOnce);
    return requests.size();
  }
  void cancel(Handle h) override { requests.at(h - 1).cancelled = true; }
  void poll() override {}
  // Drops the answer to a cancelled request; a test that wants a late answer to get through must
  // call done itself.
  void answer(std::size_t i, Result r) {
    if (!requests.at(i).cancelled) requests[i].done(std::move(r));
  }
  std::vector<Request> requests;
  std::optional<Result> answerAtOnce;
};

class LoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pxtest::writeFakeImage(dir.path() / "img/a.png", 4, 3, 0x10);
    pxtest::writeFakeImage(dir.path() / "img/b.png", 6, 2, 0x20);
    // Readable but no image, so the failure comes after the read. An ofstream creates no folders,
    // so img must exist by now.
    std::ofstream(dir.path() / "img/bad.png") << "x";
  }
  // Counts events; "complete" or "error: <text>" in order.
  void watch(Loader& l) {
    l.addEventListener(EventType::COMPLETE, [&](Event&) { events.push_back("complete"); });
    l.addEventListener(EventType::IO_ERROR, [&](Event& e) { events.push_back("error: " + e.text); });
  }
  // One outcome needs fewer turns than this; the spare ones give a doubled or late event the
  // chance to show up in events.
  void turns(int n = 3) {
    for (int i = 0; i < n; ++i) rt.pump();
  }
  pxtest::TempDir dir;
  pxtest::FakeDecoder decoder;
  FakeFetcher fetcher;
  FakeClock clock;
  // Takes pointers to the fakes, so it must be declared after them: members are destroyed in
  // reverse order, which ends the runtime while clock, decoder and fetcher still live.
  Runtime rt{Services{&clock, nullptr, nullptr, &decoder, &fetcher, nullptr, dir.path()}};
  std::vector<std::string> events;
  pxtest::LogCapture log;
};

TEST_F(LoaderTest, FilesLoadOnALaterTurn) {
  struct Case {
    std::string url;
    std::string outcome;  // "complete" or the start of the error
    // 0 marks a case that fails and must leave content() null.
    int width;
  };
  // The "assets/" prefix is optional and names the same file. "img/../../outside.png" leaves the
  // folder only at its second "..", so a check of the path's start alone would let it pass.
  const Case cases[] = {
      {"img/a.png", "complete", 4},
      {"assets/img/a.png", "complete", 4},
      {"img/missing.png", "error: cannot read", 0},
      {"img/bad.png", "error: not an image", 0},
      {"../outside.png", "error: not a path below the assets folder", 0},
      {"img/../../outside.png", "error: not a path below the assets folder", 0},
      {"/etc/passwd", "error: not a path below the assets folder", 0},
      {"file:///etc/passwd", "error: not a path below the assets folder", 0},
      {"", "error: not a path below the assets folder", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    events.clear();
    Loader l;
    watch(l);
    l.load(c.url);
    EXPECT_TRUE(events.empty());  // never inside load()
    EXPECT_TRUE(l.loading());
    turns();
    ASSERT_EQ(events.size(), 1u);
    // rfind from position 0 can match only at the start, so this is a prefix test and the rest of
    // the message may vary.
    EXPECT_EQ(events[0].rfind(c.outcome, 0), 0u) << events[0];
    EXPECT_FALSE(l.loading());
    if (c.width) {
      ASSERT_NE(l.content(), nullptr);
      EXPECT_EQ(l.content()->width(), c.width);
    } else {
      EXPECT_EQ(l.content(), nullptr);
    }
  }
}

// What stands where a file should be and is none fails like a missing file, on a later
// turn: once, a folder threw out of the loop, a pipe held the read up and a device never
// ended.
TEST_F(LoaderTest, PathsThatAreNoFilesFailLikeMissingOnes) {
  fs::create_directories(dir.path() / "img/folder.png");
  ASSERT_EQ(::mkfifo((dir.path() / "img/pipe.png").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", dir.path() / "img/zeros.png");
  for (const char* url : {"img/folder.png", "img/pipe.png", "img/zeros.png"}) {
    SCOPED_TRACE(url);
    events.clear();
    Loader l;
    watch(l);
    l.load(url);
    turns();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rfind("error: cannot read " + (dir.path() / url).string() + ": not a file", 0), 0u)
        << events[0];
    EXPECT_TRUE(log.has(url, LogLevel::Warn));
  }
  EXPECT_EQ(decoder.decodes, 0);
}

TEST_F(LoaderTest, CloseAndNewLoadCancel) {
  Loader l;
  watch(l);
  l.load("img/a.png");
  l.close();
  turns();
  EXPECT_TRUE(events.empty());
  l.load("img/a.png");
  // Replaces the pending load of a.png, so a single event arrives and the content is b.png, 6
  // pixels wide.
  l.load("img/b.png");
  turns();
  EXPECT_EQ(events, std::vector<std::string>{"complete"});
  EXPECT_EQ(l.content()->width(), 6);
  EXPECT_EQ(l.url(), "img/b.png");
}

TEST_F(LoaderTest, LoaderMayEndBeforeItsResult) {
  auto l = std::make_unique<Loader>();
  l->load("img/a.png");
  // Replaces the file load. Only this one goes to the fetcher, hence the single request below.
  l->load("https://example.com/x.png");
  l.reset();
  turns();
  ASSERT_EQ(fetcher.requests.size(), 1u);
  EXPECT_TRUE(fetcher.requests[0].cancelled);
}

TEST_F(LoaderTest, HandlerMayEndTheLoader) {
  auto l = std::make_unique<Loader>();
  // Destroys the loader while its own event is being sent, so nothing that runs after the handler
  // may touch it.
  l->addEventListener(EventType::COMPLETE, [&](Event&) { l.reset(); });
  l->load("img/a.png");
  turns();
  EXPECT_EQ(l, nullptr);
}

TEST_F(LoaderTest, NetworkImagesAreCheckedBeforeUse) {
  struct Case {
    const char* what;
    Fetcher::Result result;
    // When false, the size can't be learned from the header, and the pixel limit has to be applied
    // after decoding.
    bool canPeek;
    std::string outcome;
    int decodes;
  };
  auto ok = [](std::vector<std::uint8_t> body) {
    Fetcher::Result r;
    r.ok = true;
    r.status = 200;
    r.body = std::move(body);
    return r;
  };
  Fetcher::Result timeout;
  timeout.error = "timed out";
  std::vector<std::uint8_t> huge = pxtest::fakeImage(8, 8, 1);
  // Few pixels but 300 bytes, so only the byte limit of 256 can refuse it.
  huge.resize(300);
  const Case cases[] = {
      {"fine", ok(pxtest::fakeImage(8, 8, 1)), true, "complete", 1},
      {"failed fetch", timeout, true, "error: timed out", 0},
      {"too many bytes", ok(huge), true, "error: image larger than 256 bytes", 0},
      {"too many pixels by header", ok(pxtest::fakeImage(200, 200, 1)), true, "error: image too large (200x200)", 0},
      {"too many pixels once decoded", ok(pxtest::fakeImage(200, 200, 1)), false, "error: image too large", 1},
      {"not an image", ok({1}), true, "error: not an image", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    events.clear();
    fetcher.requests.clear();
    decoder.decodes = 0;
    decoder.canPeek = c.canPeek;
    Loader l;
    l.maxBytes = 256;
    // 10000 pixels: 8x8 is 64 and passes, 200x200 is 40000 and fails.
    l.maxPixels = 100 * 100;
    l.timeoutMs = 1234;
    watch(l);
    l.load("https://promo.example.com/icon.png");
    ASSERT_EQ(fetcher.requests.size(), 1u);
    EXPECT_EQ(fetcher.requests[0].url, "https://promo.example.com/icon.png");
    EXPECT_EQ(fetcher.requests[0].timeoutMs, 1234);
    EXPECT_EQ(fetcher.requests[0].maxBytes, 256u);
    // The fake doesn't enforce maxBytes, so the 300-byte body reaches the loader, which must check
    // the size itself.
    fetcher.answer(0, c.result);
    EXPECT_TRUE(events.empty());  // the answer waits for the loop
    turns();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rfind(c.outcome, 0), 0u) << events[0];
    EXPECT_EQ(decoder.decodes, c.decodes);
  }
}

TEST_F(LoaderTest, FetcherAnsweringAtOnceStillWaitsForTheLoop) {
  Fetcher::Result r;
  r.ok = true;
  r.body = pxtest::fakeImage(2, 2, 3);
  // The answer now arrives inside load(). Its status keeps the default value, so success depends
  // on ok.
  fetcher.answerAtOnce = r;
  Loader l;
  watch(l);
  l.load("http://example.com/a.png");
  EXPECT_TRUE(events.empty());
  turns();
  EXPECT_EQ(events, std::vector<std::string>{"complete"});
}

TEST_F(LoaderTest, CancelledNetworkLoadSendsNothing) {
  Loader l;
  watch(l);
  l.load("https://example.com/a.png");
  Fetcher::Result r;
  r.ok = true;
  r.body = pxtest::fakeImage(2, 2, 3);
  // Copied so that it can be called directly after the cancel, past the check in answer().
  auto done = fetcher.requests[0].done;
  l.close();
  EXPECT_TRUE(fetcher.requests[0].cancelled);
  done(r);  // a fetcher that answers despite the cancel
  turns();
  EXPECT_TRUE(events.empty());
}

TEST(LoaderWithoutNetwork, FailsOnALaterTurn) {
  pxtest::LogCapture log;
  FakeClock clock;
  pxtest::FakeDecoder decoder;
  Runtime rt(Services{&clock, nullptr, nullptr, &decoder, nullptr, nullptr, {}});
  Loader l;
  std::string error;
  l.addEventListener(EventType::IO_ERROR, [&](Event& e) { error = e.text; });
  l.load("https://example.com/a.png");
  EXPECT_EQ(error, "");
  // One pump is enough here, as there is no file or fetcher to wait for.
  rt.pump();
  EXPECT_EQ(error, "no network");
}

}  // namespace
