/*
 * Accepts connections on a background thread and answers one at a time from a table of paths.
 * Tests fill the table with serve() and read the counts with hits() from their own thread, so both
 * maps are guarded by a mutex. The constructor binds the port before it starts the thread, and the
 * destructor joins the thread before it closes any socket.
 */
#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace testsupport {

LoopbackHttpServer::LoopbackHttpServer() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // On failure listenFd_ stays -1 and no thread starts, so running() is false.
  if (fd < 0) return;
  int one = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free one; getsockname() reads back which.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 8) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(fd);
    return;
  }
  listenFd_ = fd;
  port_ = ntohs(addr.sin_port);
  thread_ = std::thread([this] { run(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  stop_ = true;
  // The thread may still add to held_, so it must end before the list is walked.
  if (thread_.joinable()) thread_.join();
  for (int fd : held_) ::close(fd);
  if (listenFd_ >= 0) ::close(listenFd_);
}

void LoopbackHttpServer::serve(const std::string& path, Answer answer) {
  std::lock_guard<std::mutex> lock(mutex_);
  answers_[path] = std::move(answer);
}

int LoopbackHttpServer::hits(const std::string& path) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = hits_.find(path);
  return it == hits_.end() ? 0 : it->second;
}

void LoopbackHttpServer::run() {
  while (!stop_) {
    pollfd p{listenFd_, POLLIN, 0};
    // The short timeout is what lets the loop notice stop_ when nobody connects.
    if (::poll(&p, 1, 20) <= 0) continue;
    int fd = ::accept(listenFd_, nullptr, nullptr);
    if (fd >= 0) handle(fd);
  }
}

void LoopbackHttpServer::handle(int fd) {
  std::string request;
  char buf[2048];
  // Reads up to the blank line that ends the headers; a body is not waited for.
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536 && !stop_) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 1000) <= 0) break;
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    request.append(buf, static_cast<std::size_t>(n));
  }
  std::string path;
  std::size_t sp1 = request.find(' ');
  std::size_t sp2 = sp1 == std::string::npos ? sp1 : request.find(' ', sp1 + 1);
  // "GET /a.png?x=1 HTTP/1.1" gives "/a.png?x=1", and the query is cut off next. A malformed line
  // leaves the path empty.
  if (sp2 != std::string::npos) path = request.substr(sp1 + 1, sp2 - sp1 - 1);
  path = path.substr(0, path.find('?'));

  Answer answer;
  answer.status = 404;
  answer.contentType = "text/plain";
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Counted before the lookup, so 404s and hanging requests count too.
    ++hits_[path];
    auto it = answers_.find(path);
    if (it != answers_.end()) answer = it->second;
    if (answer.hang) {
      // The socket stays open and silent until the destructor closes it.
      held_.push_back(fd);
      return;
    }
  }
  std::string head = "HTTP/1.1 " + std::to_string(answer.status) + (answer.status == 200 ? " OK" : " Error") +
                     "\r\nContent-Type: " + answer.contentType +
                     (answer.sendLength ? "\r\nContent-Length: " + std::to_string(answer.body.size()) : "") +
                     (answer.location.empty() ? "" : "\r\nLocation: " + answer.location) +
                     "\r\nConnection: close\r\n\r\n";
  std::string out = head + std::string(answer.body.begin(), answer.body.end());
  std::size_t sent = 0;
  while (sent < out.size()) {
    // send() may take only part of the data. MSG_NOSIGNAL turns a client that has gone into an
    // error instead of a SIGPIPE that would end the test program.
    ssize_t n = ::send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += static_cast<std::size_t>(n);
  }
  ::shutdown(fd, SHUT_WR);
  ::close(fd);
}

}  // namespace testsupport
