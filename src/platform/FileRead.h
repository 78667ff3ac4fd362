// Reading a whole file that the game did not write (art, sheets, save records), without
// exceptions and within a size limit: a folder, a device or a file that grows without end
// is refused before it costs memory or time.
#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace px {

enum class FileReadStatus {
  Ok,
  Missing,     // nothing at the path
  NotAFile,    // a folder, a device, a pipe...
  TooLarge,    // more than maxBytes
  Unreadable,  // opening or reading failed (permissions, I/O error)
};

// Asset files are far below this; anything larger is not one of the game's files.
constexpr std::size_t MAX_FILE_BYTES = std::size_t(64) << 20;

// Reads the whole regular file at `path` into `out` (a std::string or a byte vector).
// `why` says what was wrong, with the path, unless the status is Ok. Safe on any thread.
template <typename Buffer>
FileReadStatus readWholeFile(const std::filesystem::path& path, Buffer& out, std::size_t maxBytes,
                             std::string& why);

}  // namespace px
