#include "FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>
#include <vector>

namespace px {

namespace {

std::string errnoText(int err) { return std::generic_category().message(err); }

}  // namespace

template <typename Buffer>
FileReadStatus readWholeFile(const std::filesystem::path& path, Buffer& out, std::size_t maxBytes,
                             std::string& why) {
  out.clear();
  // Non-blocking, so a pipe put in a file's place can't hold the open up.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    const int err = errno;
    why = path.string() + ": " + errnoText(err);
    return err == ENOENT || err == ENOTDIR ? FileReadStatus::Missing : FileReadStatus::Unreadable;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    why = path.string() + ": " + errnoText(errno);
    ::close(fd);
    return FileReadStatus::Unreadable;
  }
  if (!S_ISREG(st.st_mode)) {
    why = path.string() + ": not a file";
    ::close(fd);
    return FileReadStatus::NotAFile;
  }
  if (st.st_size < 0 || static_cast<std::uint64_t>(st.st_size) > maxBytes) {
    why = path.string() + ": larger than " + std::to_string(maxBytes) + " bytes";
    ::close(fd);
    return FileReadStatus::TooLarge;
  }
  out.resize(static_cast<std::size_t>(st.st_size));
  // The size is only a hint: a file that grows meanwhile is read up to the limit and no further.
  // Once the size is reached, a small read looks for the end (where nearly every file stops)
  // instead of growing the buffer first.
  std::size_t done = 0;
  char probe[4096];
  while (done <= maxBytes) {
    const bool pastSize = done == out.size();
    char* into = pastSize ? probe : reinterpret_cast<char*>(out.data()) + done;
    const std::size_t room = pastSize ? sizeof probe : out.size() - done;
    ssize_t n = ::read(fd, into, room);
    if (n < 0) {
      if (errno == EINTR) continue;
      why = path.string() + ": " + errnoText(errno);
      ::close(fd);
      out.clear();
      return FileReadStatus::Unreadable;
    }
    if (n == 0) break;
    if (pastSize) out.insert(out.end(), probe, probe + n);
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  out.resize(done);
  if (done > maxBytes) {
    why = path.string() + ": larger than " + std::to_string(maxBytes) + " bytes";
    out.clear();
    return FileReadStatus::TooLarge;
  }
  return FileReadStatus::Ok;
}

template FileReadStatus readWholeFile<std::string>(const std::filesystem::path&, std::string&, std::size_t,
                                                   std::string&);
template FileReadStatus readWholeFile<std::vector<std::uint8_t>>(const std::filesystem::path&,
                                                                 std::vector<std::uint8_t>&, std::size_t,
                                                                 std::string&);

}  // namespace px
