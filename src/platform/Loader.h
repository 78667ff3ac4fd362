// Loading images: from the application's own files ("assets/...", or any path below the
// assets folder) and from the network (http and https, through the Fetcher). Completion and
// error always arrive on a later turn of the loop, never inside load().
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "BitmapData.h"
#include "Events.h"

namespace px {

class ImageDecoder {
 public:
  virtual ~ImageDecoder() = default;
  // Decodes PNG or JPEG bytes; nullptr (and `error` set) when they are not an image. Safe to
  // call from several threads at once (pictures are decoded ahead on worker threads).
  virtual BitmapDataPtr decode(const std::vector<std::uint8_t>& bytes, std::string& error) = 0;
  // Reads the size from the header without decoding; false when unknown.
  virtual bool peekSize(const std::vector<std::uint8_t>& bytes, int& w, int& h) {
    (void)bytes; (void)w; (void)h;
    return false;
  }
};

// Network fetches. Implementations run their transfers from pump() on the one thread and
// call back between frames.
class Fetcher {
 public:
  virtual ~Fetcher() = default;
  struct Result {
    bool ok = false;
    long status = 0;
    std::vector<std::uint8_t> body;
    std::string error;
  };
  using Handle = std::uint64_t;
  // Starts a GET. `done` runs once on a later turn unless cancelled first.
  virtual Handle get(const std::string& url, double timeoutMs, std::size_t maxBytes,
                     std::function<void(Result)> done) = 0;
  virtual void cancel(Handle h) = 0;
  // Drives transfers; called by Runtime::pump().
  virtual void poll() = 0;
};

// Loads one image at a time; a new load() first cancels the previous one. Dispatches
// COMPLETE (content() ready) or IO_ERROR (Event::text says why). A file path may not leave
// the assets folder (no "..", no absolute path). Network bodies over maxBytes, and images
// over maxPixels (by their header when the decoder can tell, else once decoded), fail.
// Needs a live runtime; destroying the loader cancels it.
class Loader : public EventDispatcher {
 public:
  Loader();
  ~Loader() override;
  void load(const std::string& url);
  void close();  // cancels a load in flight: no event will come
  BitmapDataPtr content() const { return content_; }
  const std::string& url() const { return url_; }
  bool loading() const { return loading_; }
  // Limits on network images, checked before decoding.
  std::size_t maxBytes = 1 << 20;
  int maxPixels = 512 * 512;
  double timeoutMs = 10000;

 private:
  void finish(BitmapDataPtr data, const std::string& error);
  std::string url_;
  BitmapDataPtr content_;
  bool loading_ = false;
  std::uint64_t generation_ = 0;
  std::uint64_t fetch_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Reads a whole file; false when it can't be read (missing, not a file, larger than an asset
// can be, or failing), with `why` naming the path and the reason when given.
bool readFileBytes(const std::string& path, std::vector<std::uint8_t>& out, std::string* why = nullptr);
// The path below the assets folder that a file url ("assets/..." or a relative path) names;
// nullopt for a network url or one that would leave the folder.
std::optional<std::filesystem::path> assetFilePath(const std::string& url);

}  // namespace px
