// A tiny HTTP/1.1 server on 127.0.0.1 for the promotion tests: it serves fixed answers by
// path (the query is ignored), can hold a request open without ever answering, and counts
// the requests it has seen. It runs on its own thread; the game under test never knows.
#pragma once
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace titletest {

class LoopbackHttpServer {
 public:
  struct Answer {
    int status = 200;
    std::string contentType = "image/png";
    std::vector<std::uint8_t> body;
    bool hang = false;  // read the request, then never answer
  };

  LoopbackHttpServer();
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  bool running() const { return listenFd_ >= 0; }
  int port() const { return port_; }
  std::string baseURL() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  // path: "/name.png"; paths without an answer get 404.
  void serve(const std::string& path, Answer answer);
  int hits(const std::string& path) const;

 private:
  void run();
  void handle(int fd);
  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::map<std::string, Answer> answers_;
  std::map<std::string, int> hits_;
  std::vector<int> held_;
  std::thread thread_;
};

}  // namespace titletest
