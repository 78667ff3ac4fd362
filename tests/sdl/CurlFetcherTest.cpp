#include "platform/sdl/CurlFetcher.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

namespace {

// A tiny HTTP server on 127.0.0.1, one thread a connection:
//   /hello   200 "hello world"
//   /missing 404
//   /hang    never answers
//   /big     200 with 200000 bytes and no length given, so only the byte count stops it
//   /sized   200 with 200000 bytes and a Content-Length
//   /bounce  302 to /hello
class TinyServer {
 public:
  TinyServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listener_, 16);
    socklen_t len = sizeof addr;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    acceptor_ = std::thread([this] { acceptLoop(); });
  }
  ~TinyServer() {
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    acceptor_.join();
    for (auto& t : workers_) t.join();
  }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  void acceptLoop() {
    while (!stopping_) {
      int c = ::accept(listener_, nullptr, nullptr);
      if (c < 0) return;
      workers_.emplace_back([this, c] { serve(c); });
    }
  }
  static void sendAll(int c, const std::string& s) {
    std::size_t off = 0;
    while (off < s.size()) {
      ssize_t n = ::send(c, s.data() + off, s.size() - off, MSG_NOSIGNAL);
      if (n <= 0) return;
      off += std::size_t(n);
    }
  }
  void serve(int c) {
    std::string req;
    char buf[1024];
    while (req.find("\r\n\r\n") == std::string::npos) {
      ssize_t n = ::recv(c, buf, sizeof buf, 0);
      if (n <= 0) break;
      req.append(buf, std::size_t(n));
    }
    if (req.rfind("GET ", 0) != 0) {  // the client went away before asking
      ::close(c);
      return;
    }
    std::string path = req.substr(4, req.find(' ', 4) - 4);
    if (path == "/hello") {
      sendAll(c, "HTTP/1.1 200 OK\r\nContent-Length: 11\r\nConnection: close\r\n\r\nhello world");
    } else if (path == "/bounce") {
      sendAll(c, "HTTP/1.1 302 Found\r\nLocation: /hello\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    } else if (path == "/hang") {
      while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } else if (path == "/big" || path == "/sized") {
      std::string head = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
      if (path == "/sized") head += "Content-Length: 200000\r\n";
      sendAll(c, head + "\r\n" + std::string(200000, 'x'));
    } else {
      sendAll(c, "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\nConnection: close\r\n\r\nnope");
    }
    ::close(c);
  }
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread acceptor_;
  std::vector<std::thread> workers_;
};

class Fetches : public testing::Test {
 protected:
  // Polls until the answer comes or 5 s pass.
  std::optional<px::Fetcher::Result> await(px::Fetcher::Handle h, std::optional<px::Fetcher::Result>& slot) {
    (void)h;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!slot && std::chrono::steady_clock::now() < until) {
      fetcher_.poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return slot;
  }
  TinyServer server_;
  px::sdl::CurlFetcher fetcher_;
};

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
  EXPECT_LT(tookMs, c.timeoutMs + 1500);
  // Exactly one answer.
  for (int i = 0; i < 20; ++i) fetcher_.poll();
  EXPECT_EQ(calls, 1);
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
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(fetcher_.active(), 0u);
}

TEST_F(Fetches, ACallbackMayCancelAnotherWaitingAnswer) {
  int calls = 0;
  px::Fetcher::Handle second = 0;
  fetcher_.get("ftp://a", 1000, 10, [&](px::Fetcher::Result) {
    ++calls;
    fetcher_.cancel(second);
  });
  second = fetcher_.get("ftp://b", 1000, 10, [&](px::Fetcher::Result) { ++calls; });
  fetcher_.poll();
  fetcher_.poll();
  EXPECT_EQ(calls, 1);
}

}  // namespace
