/*
 * Runs a job table shared by worker threads and the callers of take(). A job goes from Queued to
 * Decoding to Done; mutex_ guards that state, while reading and decoding a file happen with it
 * released. The one condition variable, changed_, announces new jobs, finished pictures, freed
 * budget and shutdown, so each waiter rechecks its own condition. Once stop() has returned,
 * start() can be used again.
 */
#include "ImagePrefetch.h"

#include <algorithm>

#include "Loader.h"
#include "SymbolLibrary.h"

namespace px {

ImagePrefetch::~ImagePrefetch() { stop(); }

void ImagePrefetch::start(const std::vector<std::string>& urls, const std::filesystem::path& assetsDir,
                          Source source, unsigned workers, std::size_t budgetBytes) {
  if (!source.decoder) return;
  std::lock_guard<std::mutex> lock(mutex_);
  if (stopping_) return;
  budget_ = budgetBytes;
  for (const std::string& url : urls) {
    std::optional<std::filesystem::path> rel = assetFilePath(url);
    // Paths that assetFilePath refuses are skipped, so has() stays false for them, and a url
    // listed twice gets one job.
    if (!rel || jobs_.count(url)) continue;
    Job job;
    job.url = url;
    job.file = assetsDir / *rel;
    job.source = source;
    jobs_.emplace(url, std::move(job));
    queue_.push_back(url);
  }
  // Half the hardware threads, kept from 1 to 8: 12 give 6, and an unknown count, reported as 0,
  // gives 1.
  if (workers == 0) workers = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 8u);
  while (threads_.size() < workers) threads_.emplace_back([this] { work(); });
  changed_.notify_all();
}

bool ImagePrefetch::has(const std::string& url) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return jobs_.count(url) > 0;
}

ImagePrefetch::Result ImagePrefetch::decodeFile(const std::filesystem::path& file, const Source& source) {
  Result r;
  std::vector<std::uint8_t> bytes;
  std::string why;
  if (!readFileBytes(file.string(), bytes, &why)) {
    r.error = "cannot read " + why;
    return r;
  }
  std::string error;
  r.data = source.decoder->decode(bytes, error);
  if (!r.data) {
    r.error = (error.empty() ? "not an image" : error) + ": " + file.string();
    return r;
  }
  r.data = SymbolLibrary::asArt(std::move(r.data), source.density, source.shownDensity);
  return r;
}

void ImagePrefetch::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    // The budget is tested before a decode, so the held total can pass it by the pictures already
    // in progress.
    changed_.wait(lock, [this] { return stopping_ || (!queue_.empty() && heldBytes_ < budget_); });
    if (stopping_) return;
    const std::string url = queue_.front();
    queue_.pop_front();
    auto it = jobs_.find(url);
    if (it == jobs_.end() || it->second.state != Job::State::Queued) continue;
    it->second.state = Job::State::Decoding;
    // A copy, because the decode below reads it without the lock.
    const Job job = it->second;
    lock.unlock();
    Result result = decodeFile(job.file, job.source);
    lock.lock();
    it = jobs_.find(url);
    if (it == jobs_.end()) continue;  // dropped by stop()
    it->second.result = std::move(result);
    it->second.state = Job::State::Done;
    // Four bytes a pixel: 1024 by 1024 counts as 4 MiB, so six of them reach the default budget. A
    // failed decode holds no pixels and counts 0.
    if (const BitmapDataPtr& d = it->second.result.data)
      it->second.bytes = std::size_t(d->pixelWidth()) * std::size_t(d->pixelHeight()) * 4;
    heldBytes_ += it->second.bytes;
    ++decodedByWorkers_;
    changed_.notify_all();
  }
}

std::optional<ImagePrefetch::Result> ImagePrefetch::take(const std::string& url) {
  std::unique_lock<std::mutex> lock(mutex_);
  auto it = jobs_.find(url);
  if (it == jobs_.end()) return std::nullopt;
  if (it->second.state == Job::State::Queued) {
    // No worker has it: decode it here rather than wait behind the others.
    Job job = it->second;
    jobs_.erase(it);
    queue_.erase(std::remove(queue_.begin(), queue_.end(), url), queue_.end());
    lock.unlock();
    return decodeFile(job.file, job.source);
  }
  changed_.wait(lock, [&] {
    auto at = jobs_.find(url);
    return at == jobs_.end() || at->second.state == Job::State::Done;
  });
  it = jobs_.find(url);
  if (it == jobs_.end()) return std::nullopt;
  Result result = std::move(it->second.result);
  heldBytes_ -= it->second.bytes;
  jobs_.erase(it);
  // The freed bytes may let a worker waiting on the budget continue.
  changed_.notify_all();
  return result;
}

void ImagePrefetch::stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  changed_.notify_all();
  // Joined with the mutex free, since a worker must take it again to store its result and see
  // stopping_.
  for (std::thread& t : threads_) t.join();
  threads_.clear();
  std::lock_guard<std::mutex> lock(mutex_);
  jobs_.clear();
  heldBytes_ = 0;
  stopping_ = false;
}

std::size_t ImagePrefetch::decodedByWorkers() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return decodedByWorkers_;
}

}  // namespace px
