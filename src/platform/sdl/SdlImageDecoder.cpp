/*
 * Decodes PNG and JPEG bytes into 32-bit ARGB bitmaps. decode() identifies the format by its first
 * bytes, reads the size from the header with peekSize() and checks the limits before SDL_image
 * sees the data. PNG chunks are also walked to confirm that they fit. The decoded surface must
 * match the header's size, and is then converted and copied into a tightly packed pixel array.
 * Failures return null with a reason in error.
 */
#include "SdlImageDecoder.h"

#include <cstdint>
#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

namespace px::sdl {

namespace {

constexpr std::uint8_t PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// Reads a big-endian number, so 00 00 01 00 gives 256. The caller must have checked that four
// bytes are there.
std::uint32_t be32(const std::uint8_t* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
unsigned be16(const std::uint8_t* p) { return (unsigned(p[0]) << 8) | p[1]; }

bool isPng(const std::vector<std::uint8_t>& b) {
  return b.size() >= 8 && std::memcmp(b.data(), PNG_SIGNATURE, 8) == 0;
}
bool isJpeg(const std::vector<std::uint8_t>& b) { return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }

// Every chunk from the header on lies whole inside the bytes, up to the end chunk (or the
// end of the bytes when there is none).
bool pngChunksFit(const std::vector<std::uint8_t>& b, std::string& error) {
  // Starts just after the 8-byte signature.
  std::size_t pos = 8;
  while (pos < b.size()) {
    // A chunk takes at least 12 bytes: length, type and checksum, 4 each. This check also keeps
    // the subtraction below from wrapping.
    if (b.size() - pos < 12) {
      error = "PNG chunk cut short at byte " + std::to_string(pos);
      return false;
    }
    const std::uint32_t length = be32(b.data() + pos);
    // With 40 bytes left, a length of 28 just fits and 29 fails. Comparing with what is left,
    // rather than adding to pos, avoids overflow.
    if (length > 0x7FFFFFFFu || length > b.size() - pos - 12) {
      error = "PNG chunk at byte " + std::to_string(pos) + " declares " + std::to_string(length) +
              " bytes, more than there are";
      return false;
    }
    const bool end = std::memcmp(b.data() + pos + 4, "IEND", 4) == 0;
    pos += 12 + std::size_t(length);
    // Bytes after the end chunk are not looked at.
    if (end) return true;
  }
  return true;
}

// The surface of a format's own loader; the bytes stay owned by the caller.
SDL_Surface* loadAs(bool png, const std::vector<std::uint8_t>& bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!rw) return nullptr;
  SDL_Surface* s = png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
  SDL_RWclose(rw);
  return s;
}

}  // namespace

SdlImageDecoder::SdlImageDecoder() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

px::BitmapDataPtr SdlImageDecoder::decode(const std::vector<std::uint8_t>& bytes, std::string& error) {
  const bool png = isPng(bytes);
  if (!png && !isJpeg(bytes)) {
    error = "not a PNG or JPEG image";
    return nullptr;
  }
  // loadAs() passes the size to SDL as an int.
  if (bytes.size() > std::size_t(INT32_MAX)) {
    error = "image larger than " + std::to_string(INT32_MAX) + " bytes";
    return nullptr;
  }
  int w = 0, h = 0;
  if (!peekSize(bytes, w, h)) {
    error = png ? "PNG header unreadable" : "JPEG size unreadable";
    return nullptr;
  }
  // Multiplied as 64-bit, since two large sides overflow an int: 65535 x 65535 is 4294836225.
  if ((long long)w * h > MAX_PIXELS) {
    error = "image too large (" + std::to_string(w) + "x" + std::to_string(h) + ")";
    return nullptr;
  }
  if (png && !pngChunksFit(bytes, error)) return nullptr;

  SDL_Surface* loaded = loadAs(png, bytes);
  if (!loaded) {
    error = std::string("cannot decode the image: ") + IMG_GetError();
    return nullptr;
  }
  // The copy below uses the header's w and h, so the surface must have exactly that size.
  if (loaded->w != w || loaded->h != h) {
    error = "image decoded as " + std::to_string(loaded->w) + "x" + std::to_string(loaded->h) + ", not the " +
            std::to_string(w) + "x" + std::to_string(h) + " of its header";
    SDL_FreeSurface(loaded);
    return nullptr;
  }
  // Must be read before the conversion, because an ARGB8888 surface has an alpha mask whatever the
  // source had. A PNG with a palette counts as transparent without looking at its colours.
  const bool transparent = png && (loaded->format->Amask != 0 || loaded->format->palette || SDL_HasColorKey(loaded));
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) {
    error = std::string("cannot convert the image: ") + SDL_GetError();
    return nullptr;
  }
  std::vector<std::uint32_t> pixels(std::size_t(w) * std::size_t(h));
  const auto* rows = static_cast<const std::uint8_t*>(argb->pixels);
  for (int row = 0; row < h; ++row) {
    // Rows of the surface may be padded to its pitch, while the target rows are packed.
    std::memcpy(pixels.data() + std::size_t(row) * std::size_t(w), rows + std::size_t(row) * std::size_t(argb->pitch),
                std::size_t(w) * 4);
  }
  SDL_FreeSurface(argb);
  if (!transparent) {
    for (auto& p : pixels) p |= 0xFF000000u;
  }
  return px::BitmapData::fromPixels(w, h, std::move(pixels), transparent);
}

// Reads only the header and sets w and h only on success. PNG has its size at a fixed place; for
// JPEG the segments are followed until a frame header turns up.
bool SdlImageDecoder::peekSize(const std::vector<std::uint8_t>& b, int& w, int& h) {
  if (isPng(b)) {
    // The 24 bytes are the signature (8), the chunk's length and type (4 each), then width and
    // height (4 each).
    if (b.size() < 24 || be32(b.data() + 8) != 13 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) return false;
    std::uint32_t pw = be32(b.data() + 16), ph = be32(b.data() + 20);
    if (pw == 0 || ph == 0 || pw > 0x7FFFFFFF || ph > 0x7FFFFFFF) return false;
    w = int(pw);
    h = int(ph);
    return true;
  }
  if (!isJpeg(b)) return false;
  std::size_t i = 2;
  while (i + 4 <= b.size()) {
    if (b[i] != 0xFF) return false;
    std::uint8_t marker = b[i + 1];
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length field
      i += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return false;  // end or scan data before any frame header
    unsigned len = be16(b.data() + i + 2);
    if (len < 2) return false;
    // Markers C0 to CF start a frame, except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
    // coding settings).
    const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startOfFrame) {
      // The frame header has marker (2), length (2), sample precision (1), height (2) and width
      // (2), with height first.
      if (i + 9 > b.size()) return false;
      unsigned fh = be16(b.data() + i + 5), fw = be16(b.data() + i + 7);
      if (fw == 0 || fh == 0) return false;
      w = int(fw);
      h = int(fh);
      return true;
    }
    // The length counts its own two bytes but not the marker: a segment at 2 with length 16 leads
    // to 20. A length running past the end stops the loop, and the size stays unknown.
    i += 2 + len;
  }
  return false;
}

}  // namespace px::sdl
