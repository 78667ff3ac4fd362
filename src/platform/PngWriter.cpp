// writePng: a minimal PNG encoder. RGBA 8-bit, no filtering, and a zlib stream of stored
// (uncompressed) blocks: larger files, but no compression library to depend on.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "BitmapData.h"
#include "Log.h"

namespace px {

namespace {

// Built once, on first use. Each entry is its index put through eight shifts, lowest bit first:
// 128 shifts down to 1 in seven steps, and the eighth makes it 0xEDB88320.
const std::array<std::uint32_t, 256>& crcTable() {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

// PNG's CRC starts from all ones and is inverted at the end; empty input therefore gives 0.
std::uint32_t crc32(const std::uint8_t* p, std::size_t n) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) c = crcTable()[(c ^ p[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::uint32_t adler32(const std::vector<std::uint8_t>& data) {
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t v : data) {
    // Reducing at every byte keeps both sums below 65536, so they pack into one 32-bit word: the
    // single byte 1 gives a = 2, b = 2 and 0x00020002.
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

// Most significant byte first, as PNG's integers and zlib's closing checksum both need.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(std::uint8_t(v >> 24));
  out.push_back(std::uint8_t(v >> 16));
  out.push_back(std::uint8_t(v >> 8));
  out.push_back(std::uint8_t(v));
}

void chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
  put32(out, std::uint32_t(data.size()));
  // The CRC covers the type and the data but not the length, so its range starts here.
  std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  put32(out, crc32(out.data() + start, out.size() - start));
}

std::vector<std::uint8_t> zlibStored(const std::vector<std::uint8_t>& raw) {
  std::vector<std::uint8_t> z = {0x78, 0x01};
  // A stored block's length field has 16 bits: 70000 bytes become blocks of 65535 and 4465, and
  // only the second is marked last.
  const std::size_t MAX_BLOCK = 65535;
  std::size_t pos = 0;
  // The body runs at least once, so empty input still gets the final block that ends the stream.
  do {
    std::size_t n = std::min(MAX_BLOCK, raw.size() - pos);
    bool last = pos + n == raw.size();
    z.push_back(last ? 1 : 0);  // BFINAL, BTYPE 00 (stored)
    z.push_back(std::uint8_t(n));
    z.push_back(std::uint8_t(n >> 8));
    // The length is repeated with its bits inverted, low byte first: 4465 (0x1171) is written 71
    // 11 8E EE.
    z.push_back(std::uint8_t(~n));
    z.push_back(std::uint8_t(~n >> 8));
    z.insert(z.end(), raw.begin() + std::ptrdiff_t(pos), raw.begin() + std::ptrdiff_t(pos + n));
    pos += n;
  } while (pos < raw.size());
  // The checksum is taken over the raw bytes, without the block headers.
  put32(z, adler32(raw));
  return z;
}

}  // namespace

bool writePng(const BitmapData& data, const std::string& path) {
  // The stored pixels, whatever the density.
  int w = data.pixelWidth(), h = data.pixelHeight();
  if (w <= 0 || h <= 0) {
    logError("png: nothing to write to " + path);
    return false;
  }
  std::vector<std::uint8_t> raw;
  // Each row takes one filter byte plus four per pixel: a 2 by 2 image needs 18 bytes.
  raw.reserve(std::size_t(h) * (std::size_t(w) * 4 + 1));
  for (int y = 0; y < h; ++y) {
    raw.push_back(0);  // filter: none
    for (int x = 0; x < w; ++x) {
      std::uint32_t p = data.pixelAt(x, y);
      // The pixel holds alpha in its top byte, while PNG wants it last: 0x80FF0000 goes out as FF
      // 00 00 80.
      raw.push_back(std::uint8_t(p >> 16));
      raw.push_back(std::uint8_t(p >> 8));
      raw.push_back(std::uint8_t(p));
      raw.push_back(std::uint8_t(p >> 24));
    }
  }
  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> ihdr;
  put32(ihdr, std::uint32_t(w));
  put32(ihdr, std::uint32_t(h));
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, no interlace
  chunk(png, "IHDR", ihdr);
  chunk(png, "IDAT", zlibStored(raw));
  chunk(png, "IEND", {});

  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    logError("png: cannot create " + path);
    return false;
  }
  bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
  // Closing flushes buffered bytes and can fail itself, so it counts towards the result; it comes
  // first in the condition so that it also runs after a short write.
  ok = (std::fclose(f) == 0) && ok;
  if (!ok) logError("png: cannot write " + path);
  return ok;
}

}  // namespace px
