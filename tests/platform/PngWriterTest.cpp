/*
 * Checks writePng() by reading its files back with a small decoder written here. readPng() splits
 * the file into chunks and joins the IDAT data, inflateStored() unpacks that into raw rows, and
 * the round-trip test compares each pixel with the bitmap. The decoder understands only what the
 * writer is expected to produce: stored deflate blocks, 8-bit RGBA and unfiltered rows.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "LogCapture.h"
#include "TempDir.h"
#include "platform/BitmapData.h"

using namespace px;

namespace {

// Bit-at-a-time CRC-32 (no table), as a second opinion on the writer's.
std::uint32_t slowCrc(const std::uint8_t* p, std::size_t n) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) {
    c ^= p[i];
    // 0u - (c & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // applied only when a 1 is shifted out.
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

std::uint32_t be32(const std::uint8_t* p) { return (std::uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }

struct Png {
  int width = 0, height = 0, depth = 0, colourType = 0;
  std::vector<std::string> chunkTypes;
  std::vector<std::uint8_t> idat;
};

// Reads the file's chunks, checking each CRC.
Png readPng(const std::vector<std::uint8_t>& f) {
  Png png;
  const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(f.size() > 8 && std::equal(sig, sig + 8, f.begin()));
  std::size_t at = 8;
  // A chunk takes 12 bytes besides its data: 4 each for length, type and CRC.
  while (at + 12 <= f.size()) {
    std::uint32_t len = be32(&f[at]);
    EXPECT_LE(at + 12 + len, f.size());
    // EXPECT_LE doesn't stop the function, so this break keeps the reads below inside the file.
    if (at + 12 + len > f.size()) break;
    std::string type(f.begin() + at + 4, f.begin() + at + 8);
    // The CRC covers the type and the data but not the length, hence the start at offset 4 and len
    // + 4 bytes.
    EXPECT_EQ(be32(&f[at + 8 + len]), slowCrc(&f[at + 4], len + 4)) << type;
    png.chunkTypes.push_back(type);
    const std::uint8_t* data = &f[at + 8];
    if (type == "IHDR") {
      png.width = int(be32(data));
      png.height = int(be32(data + 4));
      png.depth = data[8];
      png.colourType = data[9];
    } else if (type == "IDAT") {
      png.idat.insert(png.idat.end(), data, data + len);
    }
    at += 12 + len;
  }
  EXPECT_EQ(at, f.size());
  return png;
}

// Inflates a zlib stream made only of stored blocks, checking its header and Adler-32.
std::vector<std::uint8_t> inflateStored(const std::vector<std::uint8_t>& z, int& blocks) {
  std::vector<std::uint8_t> out;
  blocks = 0;
  EXPECT_GE(z.size(), 6u);
  EXPECT_EQ(z[0] & 0x0F, 8);                   // deflate
  EXPECT_EQ((z[0] * 256 + z[1]) % 31, 0);      // header check bits
  std::size_t at = 2;
  bool last = false;
  while (!last && at + 5 <= z.size()) {
    // Bit 0 marks the final block and the next two bits give its type. A stored block's length
    // starts at the next whole byte, so the header is 5 bytes.
    last = z[at] & 1;
    EXPECT_EQ((z[at] >> 1) & 3, 0) << "not a stored block";
    std::uint16_t len = std::uint16_t(z[at + 1] | (z[at + 2] << 8));
    std::uint16_t nlen = std::uint16_t(z[at + 3] | (z[at + 4] << 8));
    EXPECT_EQ(std::uint16_t(~len), nlen);
    at += 5;
    out.insert(out.end(), z.begin() + at, z.begin() + at + len);
    at += len;
    ++blocks;
  }
  // The loop also ends when the data runs out, so a stream without a final block is caught here.
  EXPECT_TRUE(last);
  std::uint32_t s1 = 1, s2 = 0;
  for (std::uint8_t v : out) {
    s1 = (s1 + v) % 65521;
    s2 = (s2 + s1) % 65521;
  }
  EXPECT_EQ(at + 4, z.size());
  if (at + 4 <= z.size()) {
    EXPECT_EQ(be32(&z[at]), (s2 << 16) | s1);
  }
  return out;
}

std::vector<std::uint8_t> slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Anchors slowCrc() to a known value before the other test relies on it. IEND has no data, so its
// CRC covers the type alone.
TEST(PngWriter, KnownChecksum) {
  const std::uint8_t iend[] = {'I', 'E', 'N', 'D'};
  EXPECT_EQ(slowCrc(iend, 4), 0xAE426082u);  // every PNG's last four bytes
}

TEST(PngWriter, RoundTripsPixelsOfAnySize) {
  pxtest::TempDir dir;
  struct Case {
    int w, h, expectedBlocks;
  };
  // 200 x 100 RGBA rows need more than one stored block (65535 bytes at most each).
  const Case cases[] = {{1, 1, 1}, {3, 2, 1}, {200, 100, 2}, {127, 128, 1}, {127, 129, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
    auto d = BitmapData::create(c.w, c.h);
    // Channels differ by position, so swapped axes or colours show up. Pixel 0,0 is 0x0000005A:
    // its blue must survive although alpha is 0.
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) d->setPixel32(x, y, (std::uint32_t(x * 7 + y) << 24) | (x << 16) | (y << 8) | 0x5A);
    auto path = dir.path() / "out.png";
    ASSERT_TRUE(writePng(*d, path.string()));
    Png png = readPng(slurp(path));
    EXPECT_EQ(png.width, c.w);
    EXPECT_EQ(png.height, c.h);
    EXPECT_EQ(png.depth, 8);
    EXPECT_EQ(png.colourType, 6);
    ASSERT_FALSE(png.chunkTypes.empty());
    EXPECT_EQ(png.chunkTypes.front(), "IHDR");
    EXPECT_EQ(png.chunkTypes.back(), "IEND");
    int blocks = 0;
    std::vector<std::uint8_t> raw = inflateStored(png.idat, blocks);
    EXPECT_EQ(blocks, c.expectedBlocks);
    ASSERT_EQ(raw.size(), std::size_t(c.h) * (std::size_t(c.w) * 4 + 1));
    for (int y = 0; y < c.h; ++y) {
      const std::uint8_t* row = &raw[std::size_t(y) * (c.w * 4 + 1)];
      ASSERT_EQ(row[0], 0);
      for (int x = 0; x < c.w; ++x) {
        std::uint32_t p = d->getPixel32(x, y);
        const std::uint8_t* q = row + 1 + x * 4;
        // The file stores R, G, B, A; the bitmap's value is ARGB.
        std::uint32_t back = (std::uint32_t(q[3]) << 24) | (q[0] << 16) | (q[1] << 8) | q[2];
        ASSERT_EQ(back, p) << x << "," << y;
      }
    }
  }
}

TEST(PngWriter, FailsWithoutPixelsOrAPlaceToWrite) {
  pxtest::LogCapture log;
  pxtest::TempDir dir;
  auto d = BitmapData::create(2, 2);
  EXPECT_FALSE(writePng(*d, (dir.path() / "missing" / "x.png").string()));
  // The folder exists this time, so the missing pixels are what makes the write fail.
  d->dispose();
  EXPECT_FALSE(writePng(*d, (dir.path() / "x.png").string()));
}

}  // namespace
