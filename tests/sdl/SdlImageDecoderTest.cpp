/*
 * Checks the image decoder with PNG and JPEG files made on the spot from one small banded picture,
 * and with damaged or oversized input. The good files go out through SDL_image to a temporary
 * folder and come back as bytes, which decode() turns into pixels and peekSize() into a width and
 * height. Bad input must give a null result and an error text. The last test compares decodes on
 * several threads with results made beforehand on one.
 */
#include "platform/sdl/SdlImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include <gtest/gtest.h>

#include "TestSupport.h"

namespace {

// A file that cannot be opened gives an empty vector, not an error, so a caller that depends on
// the file has to check for that.
std::vector<std::uint8_t> readAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// 24 x 16: four vertical bands (red, green, blue, half-transparent white).
SDL_Surface* bands() {
  // The caller owns the surface and must free it.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 24, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  const std::uint32_t colors[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x80FFFFFF};
  // The pitch is in bytes, hence the division by 4 to step in 32-bit pixels. A band is 6 columns
  // wide: x = 14 gives 14 / 6 = 2, blue.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 24; ++x)
      static_cast<std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] = colors[x / 6];
  return s;
}

class ImageFiles : public testing::Test {
 protected:
  // The surface is freed before the result is checked, so a failed save does not leak it. A second
  // call for the same format overwrites the first file.
  std::vector<std::uint8_t> encode(bool jpeg) {
    SDL_Surface* s = bands();
    auto path = dir_.path() / (jpeg ? "bands.jpg" : "bands.png");
    int rc = jpeg ? IMG_SaveJPG(s, path.c_str(), 95) : IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    EXPECT_EQ(rc, 0) << IMG_GetError();
    return readAll(path);
  }
  pxtest::TempDir dir_;
  px::sdl::SdlImageDecoder decoder_;
};

TEST_F(ImageFiles, DecodesPngExactlyWithItsAlpha) {
  auto bytes = encode(false);
  std::string error;
  auto data = decoder_.decode(bytes, error);
  ASSERT_TRUE(data) << error;
  EXPECT_EQ(data->width(), 24);
  EXPECT_EQ(data->height(), 16);
  EXPECT_TRUE(data->transparent());
  // The columns 0, 8, 14 and 23 fall in bands 0 to 3, and two of the points are opposite corners,
  // so a shifted or flipped image shows up. The last value also shows that colour is not
  // multiplied by alpha, which would give 0x80808080.
  EXPECT_EQ(data->getPixel32(0, 0), 0xFFFF0000u);
  EXPECT_EQ(data->getPixel32(8, 15), 0xFF00FF00u);
  EXPECT_EQ(data->getPixel32(14, 3), 0xFF0000FFu);
  EXPECT_EQ(data->getPixel32(23, 15), 0x80FFFFFFu);
}

TEST_F(ImageFiles, DecodesJpegAsOpaque) {
  auto bytes = encode(true);
  std::string error;
  auto data = decoder_.decode(bytes, error);
  ASSERT_TRUE(data) << error;
  EXPECT_EQ(data->width(), 24);
  EXPECT_EQ(data->height(), 16);
  EXPECT_FALSE(data->transparent());
  // Lossy: the middle of each band stays close to its colour.
  EXPECT_LE(pxtest::channelDistance(data->getPixel32(2, 8), 0xFFFF0000), 24);
  EXPECT_LE(pxtest::channelDistance(data->getPixel32(9, 8), 0xFF00FF00), 24);
  EXPECT_LE(pxtest::channelDistance(data->getPixel32(15, 8), 0xFF0000FF), 24);
  // This band was half transparent in the source. JPEG stores no alpha, so it must come back as
  // 0xFF.
  EXPECT_EQ(data->getPixel32(21, 8) >> 24, 0xFFu);
}

TEST_F(ImageFiles, PeeksTheSizeOfBoth) {
  for (bool jpeg : {false, true}) {
    auto bytes = encode(jpeg);
    int w = 0, h = 0;
    EXPECT_TRUE(decoder_.peekSize(bytes, w, h)) << (jpeg ? "jpeg" : "png");
    EXPECT_EQ(w, 24);
    EXPECT_EQ(h, 16);
  }
}

TEST_F(ImageFiles, RefusesWhatIsNotAnImage) {
  auto png = encode(false);
  auto jpg = encode(true);
  // The peekSize checks below pick entries by index, so keep the order. Entry 2 is left out there
  // because its 30 bytes still hold the complete size.
  const std::vector<std::vector<std::uint8_t>> bad = {
      {},
      {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0},
      std::vector<std::uint8_t>(png.begin(), png.begin() + 30),  // signature and header, no data
      std::vector<std::uint8_t>(jpg.begin(), jpg.begin() + 4),
  };
  for (std::size_t i = 0; i < bad.size(); ++i) {
    std::string error;
    EXPECT_EQ(decoder_.decode(bad[i], error), nullptr) << i;
    EXPECT_FALSE(error.empty()) << i;
  }
  int w = 0, h = 0;
  EXPECT_FALSE(decoder_.peekSize(bad[0], w, h));
  EXPECT_FALSE(decoder_.peekSize(bad[1], w, h));
  EXPECT_FALSE(decoder_.peekSize(bad[3], w, h));
  // 8 bytes of signature, 4 of chunk length, 4 of type and 4 of width make 20, so the height is
  // missing.
  EXPECT_FALSE(decoder_.peekSize(std::vector<std::uint8_t>(png.begin(), png.begin() + 20), w, h));
  // A JPEG whose segment length runs off the end.
  EXPECT_FALSE(decoder_.peekSize({0xFF, 0xD8, 0xFF, 0xE0, 0xFF, 0xFF, 0x00}, w, h));
}

}  // namespace

namespace {

std::vector<std::uint8_t> regression(const char* name) {
  return readAll(std::filesystem::path(PATTYHAUS_SOURCE_DIR) / "fuzz/regressions/icon" / name);
}

// Bytes that once hung, crashed or cost seconds and hundreds of megabytes are refused at
// once, before anything is decoded.
TEST_F(ImageFiles, RefusesHostileBytesBeforeDecoding) {
  struct Case {
    const char* file;
    const char* error;
  };
  const Case cases[] = {
      {"gama-length-beyond-end.png", "declares 33554436 bytes"},  // libpng loops on it for good
      {"jpeg-magic-svg-30000.jpg", "JPEG size unreadable"},         // reached the SVG loader
      {"jpeg-magic-svg-8000.jpg", "JPEG size unreadable"},
      {"png-8000x8000.png", "image too large (8000x8000)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const auto bytes = regression(c.file);
    // An unreadable file would be refused as well, and the case would then say nothing about its
    // bytes.
    ASSERT_FALSE(bytes.empty());
    const auto start = std::chrono::steady_clock::now();
    std::string error;
    EXPECT_EQ(decoder_.decode(bytes, error), nullptr);
    // Matching part of the message ties the refusal to the expected check, not to just any
    // failure.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  }
  // A chunk cut short, and one that declares a length past 2^31.
  auto png = encode(false);
  // The closing IEND chunk is 12 bytes: length, type and checksum. Dropping 6 removes the checksum
  // and half of the type.
  std::vector<std::uint8_t> cut(png.begin(), png.end() - 6);
  std::vector<std::uint8_t> huge = png;
  // The signature takes 8 bytes and the header chunk 25 (4 + 4 + 13 + 4), so byte 33 is the top
  // byte of the next chunk's big-endian length. 0x80 there makes it at least 2147483648.
  huge[33] = 0x80;  // the first chunk after the header
  for (const auto& bytes : {cut, huge}) {
    std::string error;
    EXPECT_EQ(decoder_.decode(bytes, error), nullptr);
    EXPECT_NE(error.find("PNG chunk"), std::string::npos) << error;
  }
}

TEST_F(ImageFiles, DecodesOnManyThreadsAtOnce) {
  const auto png = encode(false), jpg = encode(true);
  std::string error;
  // Reference results, decoded before any thread starts.
  const auto pngOnce = decoder_.decode(png, error), jpgOnce = decoder_.decode(jpg, error);
  ASSERT_TRUE(pngOnce && jpgOnce) << error;
  std::vector<std::thread> threads;
  std::atomic<int> same{0};
  for (int t = 0; t < 6; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 20; ++i) {
        std::string why;
        // Neighbouring threads start on different formats and alternate, so PNG and JPEG decoding
        // can overlap.
        const auto& bytes = (t + i) % 2 ? jpg : png;
        auto data = decoder_.decode(bytes, why);
        const auto& expected = (t + i) % 2 ? jpgOnce : pngOnce;
        // A failed decode or a differing pixel leaves the count short of 120.
        if (data && std::equal(data->pixels(), data->pixels() + 24 * 16, expected->pixels())) ++same;
      }
    });
  }
  // The threads use locals of this function by reference, so they must be joined before it returns
  // and before the count is read.
  for (auto& th : threads) th.join();
  EXPECT_EQ(same.load(), 6 * 20);
}

}  // namespace
