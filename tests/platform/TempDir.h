// A fresh folder for one test, removed afterwards.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

namespace pxtest {

class TempDir {
 public:
  TempDir() {
    // mkdtemp writes the final name over the X characters, so it needs this writable copy.
    std::string tmpl = (std::filesystem::temp_directory_path() / "pxtest-XXXXXX").string();
    path_ = ::mkdtemp(tmpl.data()) ? std::filesystem::path(tmpl) : std::filesystem::path();
  }
  ~TempDir() {
    std::error_code ec;
    // An empty path means creation failed. The error code keeps remove_all from throwing out of
    // the destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace pxtest
