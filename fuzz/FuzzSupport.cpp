/*
 * Silences the two logs for a QuietLog's lifetime and gives each named purpose one scratch folder
 * per process, emptied on first request and deleted at normal exit.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <fstream>
#include <map>

#include "api/utils/Tracer.h"
#include "platform/Log.h"

namespace phfuzz {

namespace {

// Removes the scratch folders when the process ends normally.
struct ScratchFolders {
  std::map<std::string, std::filesystem::path> made;
  ~ScratchFolders() {
    std::error_code ec;
    // The error code keeps a failed removal from throwing out of the destructor, which would
    // terminate the process.
    for (const auto& [what, dir] : made) std::filesystem::remove_all(dir, ec);
  }
};

}  // namespace

QuietLog::QuietLog() : quiet_(!std::getenv("PATTYHAUS_FUZZ_LOG")) {
  if (!quiet_) return;
  px::setLogSink([](px::LogLevel, const std::string&) {});
  ph::Tracer::setOutput([](int, const std::string&) {});
}

QuietLog::~QuietLog() {
  if (!quiet_) return;
  px::setLogSink(nullptr);
  ph::Tracer::setOutput(nullptr);
}

const std::filesystem::path& scratchFolder(const std::string& what) {
  static ScratchFolders folders;
  auto it = folders.made.find(what);
  // Map nodes never move, so references handed out earlier survive later insertions.
  if (it != folders.made.end()) return it->second;
  std::error_code ec;
  std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) base = "/tmp";
  // The process id keeps parallel runs apart: "icon" in process 4321 gives
  // pattyhaus-fuzz-icon-4321. Ids get reused, hence the removal of leftovers first.
  auto dir = base / ("pattyhaus-fuzz-" + what + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir, ec);
  return folders.made.emplace(what, dir).first->second;
}

bool writeBytes(const std::filesystem::path& path, const void* data, std::size_t size) {
  // A missing parent folder is not created; the open fails, the write does nothing and the result
  // is false.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  return bool(out);
}

}  // namespace phfuzz
