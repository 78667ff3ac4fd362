/*
 * Runs HTTP downloads through one libcurl multi handle, moved along by poll(). A get() that can
 * start puts its transfer in transfers_; one that can't puts a failed result straight in ready_.
 * poll() lets libcurl work, turns finished transfers into results through finish(), then delivers
 * what waits in ready_. A handle thus sits in at most one of the two maps, and cancel() clears
 * both. Callbacks run only from poll(), not from inside get().
 */
#include "CurlFetcher.h"

#include <curl/curl.h>

#include <cmath>
#include <vector>

#include "platform/Log.h"

namespace px::sdl {

// libcurl keeps raw pointers to this struct and to errorText, so it lives on the heap at a fixed
// address and must outlast its easy handle.
struct CurlFetcher::Transfer {
  CURL* easy = nullptr;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  std::vector<std::uint8_t> body;
  std::function<void(Result)> done;
  char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

// libcurl may call this many times per body, so the limit is checked against the running total:
// with maxBytes 100 and 90 bytes held, a piece of 20 makes 110 and stops the transfer. libcurl
// then reports only a write error; tooLarge lets poll() give the real reason.
std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<CurlFetcher::Transfer*>(user);
  std::size_t n = size * count;
  if (t->body.size() + n > t->maxBytes) {
    t->tooLarge = true;
    return 0;  // anything but n aborts the transfer
  }
  t->body.insert(t->body.end(), data, data + n);
  return n;
}

CURLM* asMulti(void* p) { return static_cast<CURLM*>(p); }

}  // namespace

CurlFetcher::CurlFetcher() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

// Unfinished transfers and undelivered results are dropped without calling their callbacks. Each
// easy handle leaves the multi handle before either is cleaned up, and the Transfer objects go
// after the handles that point to them.
CurlFetcher::~CurlFetcher() {
  for (auto& [h, t] : transfers_) {
    curl_multi_remove_handle(asMulti(multi_), t->easy);
    curl_easy_cleanup(t->easy);
  }
  transfers_.clear();
  curl_multi_cleanup(asMulti(multi_));
  curl_global_cleanup();
}

px::Fetcher::Handle CurlFetcher::get(const std::string& url, double timeoutMs, std::size_t maxBytes,
                                     std::function<void(Result)> done) {
  Handle h = next_++;
  const bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
  CURL* easy = web && multi_ ? curl_easy_init() : nullptr;
  // A refused address or a failed setup still returns a handle and reports through ready_, so
  // callers have one path for errors and can cancel this one too.
  if (!easy) {
    Result r;
    r.error = web ? "cannot start the download" : "not a web address: " + url;
    ready_[h] = {std::move(r), std::move(done)};
    return h;
  }
  auto t = std::make_unique<Transfer>();
  t->easy = easy;
  t->maxBytes = maxBytes;
  t->done = std::move(done);
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Rounded up and kept at 1 or more, since libcurl takes 0 as no timeout: 0.4 becomes 1.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(std::max(1.0, std::ceil(timeoutMs))));
  // Turns down a body whose announced size is too large before it is downloaded; onBody catches
  // those that announce none.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(maxBytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorText);
  // The handle travels as a pointer-sized number, which poll() reads back to find the transfer.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(h)));
  curl_multi_add_handle(asMulti(multi_), easy);
  transfers_[h] = std::move(t);
  return h;
}

void CurlFetcher::cancel(Handle h) {
  ready_.erase(h);
  auto it = transfers_.find(h);
  if (it == transfers_.end()) return;
  curl_multi_remove_handle(asMulti(multi_), it->second->easy);
  curl_easy_cleanup(it->second->easy);
  transfers_.erase(it);
}

void CurlFetcher::finish(Handle h, Result r) {
  auto it = transfers_.find(h);
  if (it == transfers_.end()) return;
  // The callback is moved out first because erasing the entry destroys the Transfer that holds it.
  ready_[h] = {std::move(r), std::move(it->second->done)};
  curl_multi_remove_handle(asMulti(multi_), it->second->easy);
  curl_easy_cleanup(it->second->easy);
  transfers_.erase(it);
}

void CurlFetcher::poll() {
  // An entry in transfers_ also implies that multi_ was created, since get() starts nothing
  // without it.
  if (!transfers_.empty()) {
    int running = 0;
    curl_multi_perform(asMulti(multi_), &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(asMulti(multi_), &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      void* priv = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
      Handle h = static_cast<Handle>(reinterpret_cast<std::uintptr_t>(priv));
      auto it = transfers_.find(h);
      if (it == transfers_.end()) continue;
      Transfer& t = *it->second;
      Result r;
      curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
      CURLcode code = msg->data.result;
      // Checked before the general failure case, as an abort from onBody also arrives as an error
      // code.
      if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        r.error = "larger than " + std::to_string(t.maxBytes) + " bytes";
      } else if (code != CURLE_OK) {
        r.error = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
      } else if (r.status < 200 || r.status >= 300) {
        r.error = "HTTP status " + std::to_string(r.status);
      } else {
        r.ok = true;
        r.body = std::move(t.body);
      }
      // Must come last: finish() removes the easy handle, which invalidates msg, and frees the
      // Transfer that t refers to.
      finish(h, std::move(r));
    }
  }

  // Only what was ready before the first callback runs: a get() made by a callback is
  // answered on a later poll, and a callback may cancel another one still waiting here.
  std::vector<Handle> due;
  for (auto& [h, entry] : ready_) due.push_back(h);
  for (Handle h : due) {
    auto it = ready_.find(h);
    if (it == ready_.end()) continue;
    // The entry leaves the map before its callback runs, so the callback may call get() or
    // cancel(), even with its own handle, without disturbing this loop.
    auto entry = std::move(it->second);
    ready_.erase(it);
    if (entry.second) entry.second(std::move(entry.first));
  }
}

}  // namespace px::sdl
