// PNG and JPEG decoding from memory with SDL_image.
#pragma once
#include "platform/Loader.h"

namespace px::sdl {

class SdlImageDecoder : public px::ImageDecoder {
 public:
  SdlImageDecoder();
  SdlImageDecoder(const SdlImageDecoder&) = delete;
  SdlImageDecoder& operator=(const SdlImageDecoder&) = delete;

  px::BitmapDataPtr decode(const std::vector<std::uint8_t>& bytes, std::string& error) override;
  // From the PNG IHDR or the JPEG start-of-frame marker.
  bool peekSize(const std::vector<std::uint8_t>& bytes, int& w, int& h) override;
};

}  // namespace px::sdl
