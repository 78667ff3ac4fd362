// PNG and JPEG decoding from memory with SDL_image, strict about bytes from outside: the
// format is told by its signature and decoded by that format's own loader (never SDL_image's
// guess, which reaches loaders of other formats); a PNG's chunks must lie inside the bytes
// before libpng sees them (a chunk declaring more than is there makes libpng loop for good);
// and the size must be read from the header and be at most MAX_PIXELS before anything is
// decoded. Holds no state between calls, so it may decode on any thread.
#pragma once
#include "platform/Loader.h"

namespace px::sdl {

class SdlImageDecoder : public px::ImageDecoder {
 public:
  // No picture of the game comes near this; a larger one is refused before it costs memory.
  static constexpr long long MAX_PIXELS = 4096LL * 4096LL;

  SdlImageDecoder();
  SdlImageDecoder(const SdlImageDecoder&) = delete;
  SdlImageDecoder& operator=(const SdlImageDecoder&) = delete;

  px::BitmapDataPtr decode(const std::vector<std::uint8_t>& bytes, std::string& error) override;
  // From the PNG IHDR or the JPEG start-of-frame marker.
  bool peekSize(const std::vector<std::uint8_t>& bytes, int& w, int& h) override;
};

}  // namespace px::sdl
