// A stand-in image format for tests: byte 0 is the width, byte 1 the height, byte 2 the
// blue level of an opaque fill. Anything shorter is "not an image".
#pragma once
#include <filesystem>
#include <fstream>

#include "platform/Loader.h"

namespace pxtest {

class FakeDecoder : public px::ImageDecoder {
 public:
  px::BitmapDataPtr decode(const std::vector<std::uint8_t>& bytes, std::string& error) override {
    ++decodes;
    if (bytes.size() < 3) {
      error = "not an image";
      return nullptr;
    }
    return px::BitmapData::create(bytes[0], bytes[1], true, 0xFF000000u | bytes[2]);
  }
  bool peekSize(const std::vector<std::uint8_t>& bytes, int& w, int& h) override {
    if (!canPeek || bytes.size() < 3) return false;
    w = bytes[0];
    h = bytes[1];
    return true;
  }
  int decodes = 0;
  bool canPeek = true;
};

inline std::vector<std::uint8_t> fakeImage(int w, int h, int blue) {
  return {std::uint8_t(w), std::uint8_t(h), std::uint8_t(blue)};
}

inline void writeFakeImage(const std::filesystem::path& p, int w, int h, int blue) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  auto bytes = fakeImage(w, h, blue);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace pxtest
