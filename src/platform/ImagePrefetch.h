// Decoding pictures of the assets folder ahead of time, on worker threads, so a chain of
// loads that asks for them one by one finds each already decoded.
//
// The order and the timing of what the game sees do not change: a Loader still delivers
// its completion on a later turn of the loop, in the order the loads were started; it only
// takes the decoded picture from here instead of decoding it itself. A picture asked for
// before a worker got to it is decoded by the asker, so nothing ever waits on a worker that
// has not started. Workers stay at most a memory budget ahead of what has been taken.
//
// The image decoder must be safe to call from several threads at once.
#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "BitmapData.h"

namespace px {

class ImageDecoder;

class ImagePrefetch {
 public:
  static constexpr std::size_t DEFAULT_BUDGET_BYTES = 24u << 20;

  ImagePrefetch() = default;
  ~ImagePrefetch();
  ImagePrefetch(const ImagePrefetch&) = delete;
  ImagePrefetch& operator=(const ImagePrefetch&) = delete;

  // What a worker needs to turn a file into a picture of the art.
  struct Source {
    ImageDecoder* decoder = nullptr;
    double density = 1;       // the library's
    double shownDensity = 1;  // within the density limit
  };
  // Queues files (paths as given to Loader::load, resolved below `assetsDir`), in the order
  // they will be asked for. Files already queued are not queued again.
  void start(const std::vector<std::string>& urls, const std::filesystem::path& assetsDir, Source source,
             unsigned workers = 0, std::size_t budgetBytes = DEFAULT_BUDGET_BYTES);
  bool has(const std::string& url) const;

  struct Result {
    BitmapDataPtr data;
    std::string error;  // why there is no data
  };
  // The picture for a queued url, waiting for its worker if it is being decoded and
  // decoding it here if no worker has started it; it is forgotten once taken. nullopt for
  // a url that was never queued (or was taken already).
  std::optional<Result> take(const std::string& url);
  // Stops the workers; what was not decoded yet is dropped.
  void stop();

  // One file of the assets folder read and decoded into a picture of the art, or why not:
  // what the workers do, and what a load does itself for a file not decoded ahead.
  static Result decodeFile(const std::filesystem::path& file, const Source& source);

  // Counters for tests and benchmarks.
  std::size_t decodedByWorkers() const;

 private:
  struct Job {
    std::string url;
    std::filesystem::path file;
    Source source;
    enum class State { Queued, Decoding, Done } state = State::Queued;
    Result result;
    std::size_t bytes = 0;
  };
  void work();

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, Job> jobs_;
  std::deque<std::string> queue_;
  std::vector<std::thread> threads_;
  std::size_t heldBytes_ = 0;  // decoded and not taken
  std::size_t budget_ = DEFAULT_BUDGET_BYTES;
  std::size_t decodedByWorkers_ = 0;
  bool stopping_ = false;
};

}  // namespace px
