// Network GETs with libcurl's multi interface, driven from poll() on the main thread: no
// thread of its own, and every callback runs from a poll() after the get() that asked.
#pragma once
#include <map>
#include <memory>

#include "platform/Loader.h"

namespace px::sdl {

class CurlFetcher : public px::Fetcher {
 public:
  CurlFetcher();
  ~CurlFetcher() override;
  CurlFetcher(const CurlFetcher&) = delete;
  CurlFetcher& operator=(const CurlFetcher&) = delete;

  // http and https only, following at most MAX_REDIRECTS redirects. A body larger than
  // maxBytes aborts the transfer and fails it.
  Handle get(const std::string& url, double timeoutMs, std::size_t maxBytes,
             std::function<void(Result)> done) override;
  void cancel(Handle h) override;
  void poll() override;

  std::size_t active() const { return transfers_.size(); }
  static constexpr long MAX_REDIRECTS = 5;

 struct Transfer;  // one transfer in flight (public for libcurl's C callbacks)

 private:
  void finish(Handle h, Result r);
  void* multi_ = nullptr;  // CURLM*
  std::map<Handle, std::unique_ptr<Transfer>> transfers_;
  std::map<Handle, std::pair<Result, std::function<void(Result)>>> ready_;  // waiting for delivery
  Handle next_ = 1;
};

}  // namespace px::sdl
