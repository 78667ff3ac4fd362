// A tiny HTTP/1.1 server on 127.0.0.1 for the tests of network fetches: it serves fixed
// answers by path (the query is ignored), can redirect, send a body without a length or hold
// a request open without ever answering, and counts the requests it has seen. It runs on its
// own thread; the code under test never knows.
#pragma once
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class LoopbackHttpServer {
 public:
  struct Answer {
    int status = 200;
    std::string contentType = "image/png";
    std::vector<std::uint8_t> body;
    bool hang = false;         // read the request, then never answer
    bool sendLength = true;    // without it the body ends only when the connection closes
    std::string location;      // sent as a Location header (a redirect with a 3xx status)
  };

  LoopbackHttpServer();
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  bool running() const { return listenFd_ >= 0; }
  int port() const { return port_; }
  std::string baseURL() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  // The address of a path: url("/hello").
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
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

}  // namespace testsupport
