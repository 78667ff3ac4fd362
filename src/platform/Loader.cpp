/*
 * Loads one picture at a time from the network or the assets folder and reports the outcome as a
 * COMPLETE or IO_ERROR event. load() picks the route: a fetch, a picture decoded ahead, or a file
 * decoded on a later turn. The routes meet in the deliver closure, which drops stale results and
 * passes the rest to finish(). generation_ ties a result to its load, since close() and each new
 * load() change it.
 */
#include "Loader.h"

#include "FileRead.h"
#include "ImagePrefetch.h"
#include "Log.h"
#include "Runtime.h"

namespace px {

namespace {

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

bool isNetwork(const std::string& url) { return startsWith(url, "http://") || startsWith(url, "https://"); }

}  // namespace

std::optional<std::filesystem::path> assetFilePath(const std::string& url) {
  if (isNetwork(url)) return std::nullopt;
  // The prefix is optional: assets/ui/a.png and ui/a.png both give ui/a.png.
  std::string rel = startsWith(url, "assets/") ? url.substr(7) : url;
  std::filesystem::path p(rel);
  if (rel.empty() || p.is_absolute() || rel.find(':') != std::string::npos) return std::nullopt;
  // Whole components are compared, so a/../b.png is refused while a..b.png passes.
  for (const auto& part : p)
    if (part == "..") return std::nullopt;
  return p;
}

bool readFileBytes(const std::string& path, std::vector<std::uint8_t>& out, std::string* why) {
  std::string reason;
  const bool ok = readWholeFile(path, out, MAX_FILE_BYTES, reason) == FileReadStatus::Ok;
  if (!ok && why) *why = reason;
  return ok;
}

Loader::Loader() = default;

Loader::~Loader() {
  close();
  *alive_ = false;
}

void Loader::load(const std::string& url) {
  // Cancels the load before this one; a result of it already posted fails the generation test in
  // deliver.
  close();
  url_ = url;
  content_ = nullptr;
  if (!Runtime::exists()) {
    logError("loader: no runtime to load " + url);
    return;
  }
  Runtime& rt = Runtime::current();
  loading_ = true;
  std::uint64_t gen = ++generation_;
  std::weak_ptr<bool> alive = alive_;
  // Every outcome comes back through here on a later turn; a stale one is dropped.
  auto deliver = [this, alive, gen](BitmapDataPtr data, std::string error) {
    // Expiry is tested first, because the other two operands read members of a Loader that may be
    // gone.
    if (alive.expired() || gen != generation_ || !loading_) return;
    finish(std::move(data), error);
  };

  if (isNetwork(url)) {
    Fetcher* fetcher = rt.fetcher();
    if (!fetcher) {
      rt.post([deliver] { deliver(nullptr, "no network"); });
      return;
    }
    std::size_t cap = maxBytes;
    int pixelCap = maxPixels;
    fetch_ = fetcher->get(url, timeoutMs, cap, [deliver, cap, pixelCap](Fetcher::Result res) {
      if (!Runtime::exists()) return;
      Runtime::current().post([deliver, cap, pixelCap, res = std::move(res)] {
        if (!res.ok) return deliver(nullptr, res.error.empty() ? "fetch failed" : res.error);
        if (res.body.size() > cap) return deliver(nullptr, "image larger than " + std::to_string(cap) + " bytes");
        ImageDecoder* dec = Runtime::current().imageDecoder();
        if (!dec) return deliver(nullptr, "no image decoder");
        int w = 0, h = 0;
        // Tested before decoding, so a picture known to be oversized costs no decode. The product
        // is widened: 50000 by 50000 is 2.5 billion, past a 32-bit int.
        if (dec->peekSize(res.body, w, h) && (long long)w * h > pixelCap)
          return deliver(nullptr, "image too large (" + std::to_string(w) + "x" + std::to_string(h) + ")");
        std::string error;
        BitmapDataPtr data = dec->decode(res.body, error);
        if (!data) return deliver(nullptr, error.empty() ? "not an image" : error);
        // Catches what the earlier test let through when peekSize returned false.
        if ((long long)data->width() * data->height() > pixelCap)
          return deliver(nullptr, "image too large (" + std::to_string(data->width()) + "x" +
                                      std::to_string(data->height()) + ")");
        deliver(data, "");
      });
    });
    return;
  }

  std::optional<std::filesystem::path> rel = assetFilePath(url);
  if (!rel) {
    rt.post([deliver, url] { deliver(nullptr, "not a path below the assets folder: " + url); });
    return;
  }
  if (rt.prefetch().has(url)) {
    // Decoded ahead on a worker; it still arrives on a later turn, like any load.
    rt.post([deliver, url] {
      std::optional<ImagePrefetch::Result> got = Runtime::current().prefetch().take(url);
      if (!got) return deliver(nullptr, "not decoded: " + url);
      deliver(got->data, got->error);
    });
    return;
  }
  std::filesystem::path file = rt.assetsDir() / *rel;
  rt.post([deliver, file] {
    Runtime& now = Runtime::current();
    ImageDecoder* dec = now.imageDecoder();
    if (!dec) return deliver(nullptr, "no image decoder");
    // Files of the assets folder are the art, at the library's density.
    const SymbolLibrary& lib = now.library();
    // The densities are read when this turn runs, not when load() was called.
    const ImagePrefetch::Result got = ImagePrefetch::decodeFile(file, {dec, lib.density(), lib.shownDensity()});
    deliver(got.data, got.error);
  });
}

void Loader::close() {
  ++generation_;
  // fetch_ is 0 when no fetch is outstanding. content_ is left alone, so a finished picture
  // survives close().
  if (fetch_ && Runtime::exists() && Runtime::current().fetcher()) Runtime::current().fetcher()->cancel(fetch_);
  fetch_ = 0;
  loading_ = false;
}

void Loader::finish(BitmapDataPtr data, const std::string& error) {
  // Cleared before the event goes out, so a listener can call load() again. Nothing here touches
  // the Loader after dispatchEvent, as a listener may also destroy it.
  loading_ = false;
  fetch_ = 0;
  if (data) {
    content_ = std::move(data);
    Event e(EventType::COMPLETE);
    dispatchEvent(e);
  } else {
    logWarn("loader: " + url_ + ": " + error);
    Event e(EventType::IO_ERROR);
    e.text = error;
    dispatchEvent(e);
  }
}

}  // namespace px
