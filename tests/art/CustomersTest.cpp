// The customers' generated art: every art name has its sheets and thumbnails at the sizes
// the game cuts them by, every frame shows someone, the expressions and steps really
// change between frames, and no two customers look alike.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include "AssetFiles.h"

namespace {

namespace fs = std::filesystem;

// The roster's art names by customer index (1 first). Customer 8 is a stand-in that the
// game shows as whichever worker the player did not choose, so it has no art of its own.
const std::vector<std::string> ROSTER_ART_NAMES = {
    "Pimlo",         "Tilbo",         "Breem",    "Yelva",   "Pellima",       "Torvin",
    "Rusko",         "DovranOrSelwa", "Brinn",    "Orvik",   "Triss",         "Barlo",
    "Pesha",         "Dugal",         "Gusmar",   "Haneto",  "Pirro",         "Quilla",
    "Brisco",        "Ewart",         "Minue",    "Ketti",   "Hesper",        "Oskel",
    "BigOsmer",      "Yorla",         "Dalbrook", "Pimsy",   "Orrin",         "Keela",
    "Holm",          "Ebba",          "Bastin",   "Tovah",   "Ulrin",         "Nessa",
    "MaffeoVescari", "Mabsy",         "Quint",    "Nerys",   "Elvey",         "Quella",
    "Bartel",        "Dorrit",        "Gilm",     "Amsel",   "TavioVescari",  "Ondine",
    "Haskel",        "Snappet",       "Skiff",    "Zapkid",  "Lembo",         "CaptainVelka",
    "Nilo",          "Branka",        "Hobb",     "Suvi",    "OrlennVescari", "GruntleFan",
    "Gertla",        "LittleFabrizo", "Odella",   "Zanzibo", "GrumboBelvin"};

std::vector<std::string> artNames() {
  std::vector<std::string> names;
  for (const std::string& name : ROSTER_ART_NAMES)
    if (name != "DovranOrSelwa") names.push_back(name);
  names.push_back("Dovran");
  names.push_back("Selwa");
  return names;
}

constexpr int LARGE_W = 230, LARGE_H = 215, LARGE_PER_ROW = 8, LARGE_FRAMES = 16;
constexpr int SMALL_W = 115, SMALL_H = 200, SMALL_FRAMES = 6;
constexpr int THUMB = 40;

fs::path assetsDir() {
  return fs::path(PATTYHAUS_TEST_ASSETS);
}
fs::path largeSheet(const std::string& n) {
  return assetsDir() / "customers" / ("customer_" + n + "_large.png");
}
fs::path smallSheet(const std::string& n) {
  return assetsDir() / "customers" / ("customer_" + n + "_small.png");
}
fs::path thumb(const std::string& n, int v) {
  return assetsDir() / "thumbs" / ("customer_" + n + "_t" + std::to_string(v) + ".png");
}

struct PngSize {
  bool valid = false;
  int width = 0, height = 0;
};

// Width and height straight from the IHDR chunk, without decoding.
PngSize pngSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char head[24] = {};
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return {};
  static const unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(SIGNATURE, SIGNATURE + 8, head) || std::string(head + 12, head + 16) != "IHDR")
    return {};
  auto be32 = [&](int at) {
    return static_cast<int>((head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) |
                            head[at + 3]);
  };
  // In the game's units: the stored pixels over the library's density.
  return {true, be32(16) / arttest::density(), be32(20) / arttest::density()};
}

// A decoded picture as RGBA bytes, with frames cut as the game cuts them.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;

  static Picture load(const fs::path& file) {
    Picture p;
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    if (!raw) return p;
    arttest::Surface logical = arttest::atLogicalSize(raw);
    SDL_FreeSurface(raw);
    SDL_Surface* s = logical.get();
    if (!s) return p;
    p.width = s->w;
    p.height = s->h;
    p.rgba.resize(static_cast<std::size_t>(p.width) * p.height * 4);
    for (int y = 0; y < p.height; ++y) {
      const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
      std::copy(row, row + p.width * 4,
                p.rgba.begin() + static_cast<std::ptrdiff_t>(y) * p.width * 4);
    }
    return p;
  }

  Picture frame(int index, int fw, int fh) const {
    const int perRow = width / fw;
    const int fx = (index % perRow) * fw, fy = (index / perRow) * fh;
    Picture f;
    f.width = fw;
    f.height = fh;
    f.rgba.resize(static_cast<std::size_t>(fw) * fh * 4);
    for (int y = 0; y < fh; ++y)
      std::copy_n(rgba.begin() + (static_cast<std::ptrdiff_t>(fy + y) * width + fx) * 4, fw * 4,
                  f.rgba.begin() + static_cast<std::ptrdiff_t>(y) * fw * 4);
    return f;
  }

  int opaquePixels() const {
    int count = 0;
    for (std::size_t i = 3; i < rgba.size(); i += 4) count += rgba[i] >= 128;
    return count;
  }

  std::uint8_t alphaAt(int x, int y) const {
    return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3];
  }
};

// How many pixels of two same-sized pictures differ visibly in colour or coverage.
int differingPixels(const Picture& a, const Picture& b) {
  int count = 0;
  for (std::size_t i = 0; i + 3 < a.rgba.size(); i += 4) {
    int most = 0;
    for (int c = 0; c < 4; ++c)
      most = std::max(most, std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])));
    count += most > 40;
  }
  return count;
}

bool haveAssets() {
  return fs::is_directory(assetsDir() / "customers");
}

class CustomerArt : public ::testing::TestWithParam<std::string> {
 protected:
  static void SetUpTestSuite() { IMG_Init(IMG_INIT_PNG); }
  void SetUp() override {
    if (!haveAssets()) GTEST_SKIP() << "no generated customers in " << assetsDir();
  }
};

TEST_P(CustomerArt, FilesHaveTheSizesTheGameCutsThemBy) {
  const std::string& name = GetParam();
  struct Expected {
    fs::path file;
    int width, height;
  };
  const Expected files[] = {
      {largeSheet(name), LARGE_W * LARGE_PER_ROW,
       LARGE_H * ((LARGE_FRAMES + LARGE_PER_ROW - 1) / LARGE_PER_ROW)},
      {smallSheet(name), SMALL_W * SMALL_FRAMES, SMALL_H},
      {thumb(name, 1), THUMB, THUMB},
      {thumb(name, 2), THUMB, THUMB},
  };
  for (const Expected& e : files) {
    PngSize size = pngSize(e.file);
    ASSERT_TRUE(size.valid) << e.file << " is missing or not a PNG";
    EXPECT_EQ(size.width, e.width) << e.file;
    EXPECT_EQ(size.height, e.height) << e.file;
  }
}

TEST_P(CustomerArt, EveryFrameShowsTheCustomerOnAClearBackground) {
  const std::string& name = GetParam();
  struct Sheet {
    fs::path file;
    int fw, fh, frames;
  };
  const Sheet sheets[] = {{largeSheet(name), LARGE_W, LARGE_H, LARGE_FRAMES},
                          {smallSheet(name), SMALL_W, SMALL_H, SMALL_FRAMES},
                          {thumb(name, 1), THUMB, THUMB, 1},
                          {thumb(name, 2), THUMB, THUMB, 1}};
  for (const Sheet& s : sheets) {
    Picture sheet = Picture::load(s.file);
    ASSERT_GT(sheet.width, 0) << s.file << ": " << IMG_GetError();
    for (int i = 0; i < s.frames; ++i) {
      Picture f = sheet.frame(i, s.fw, s.fh);
      // A figure covers a good share of its frame; a stray mark would not.
      EXPECT_GT(f.opaquePixels(), s.fw * s.fh / 8) << s.file << " frame " << i;
      EXPECT_EQ(f.alphaAt(0, 0), 0) << s.file << " frame " << i << " has no transparent corner";
      EXPECT_EQ(f.alphaAt(s.fw - 1, 0), 0)
          << s.file << " frame " << i << " has no transparent corner";
    }
  }
}

TEST_P(CustomerArt, ExpressionsAndStepsChangeThePicture) {
  const std::string& name = GetParam();
  Picture large = Picture::load(largeSheet(name));
  Picture small = Picture::load(smallSheet(name));
  ASSERT_GT(large.width, 0);
  ASSERT_GT(small.width, 0);
  // Pairs of frames the game shows one after another or in place of each other; each
  // pair must look different, or a reaction or a step would not be seen.
  struct Pair {
    const char* what;
    int a, b;
  };
  const Pair largePairs[] = {
      {"overjoyed against rest", 4, 2},       {"happy against rest", 6, 2},
      {"worried against rest", 8, 2},         {"upset against rest", 10, 2},
      {"pissed against rest", 12, 2},         {"overjoyed against happy", 4, 6},
      {"worried against upset", 8, 10},       {"upset against pissed", 10, 12},
      {"happy against worried", 6, 8},        {"wide talk against done", 13, 14},
      {"half talk against done", 15, 14},     {"wide against half talk", 13, 15},
      {"arrival against looking down", 0, 1},
  };
  for (const Pair& p : largePairs)
    EXPECT_GT(
        differingPixels(large.frame(p.a, LARGE_W, LARGE_H), large.frame(p.b, LARGE_W, LARGE_H)), 80)
        << name << ": " << p.what;
  const Pair smallPairs[] = {
      {"near stride against standing", 5, 0},
      {"far stride against standing", 4, 0},
      {"near against far stride", 5, 4},
      {"half stride against full", 3, 4},
  };
  for (const Pair& p : smallPairs)
    EXPECT_GT(
        differingPixels(small.frame(p.a, SMALL_W, SMALL_H), small.frame(p.b, SMALL_W, SMALL_H)), 80)
        << name << ": " << p.what;
  EXPECT_GT(differingPixels(Picture::load(thumb(name, 1)), Picture::load(thumb(name, 2))),
            THUMB * THUMB / 10)
      << name << ": a met and an unmet thumbnail look alike";
}

std::string paramName(const ::testing::TestParamInfo<std::string>& info) {
  return info.param;
}

INSTANTIATE_TEST_SUITE_P(AllArtNames, CustomerArt, ::testing::ValuesIn(artNames()), paramName);

TEST(CustomerArtCast, NoTwoCustomersLookAlike) {
  if (!haveAssets()) GTEST_SKIP() << "no generated customers in " << assetsDir();
  IMG_Init(IMG_INIT_PNG);
  const std::vector<std::string> names = artNames();
  ASSERT_EQ(names.size(), 66u);
  std::vector<Picture> portraits, thumbs;
  for (const std::string& name : names) {
    portraits.push_back(Picture::load(largeSheet(name)).frame(0, LARGE_W, LARGE_H));
    thumbs.push_back(Picture::load(thumb(name, 1)));
    ASSERT_EQ(portraits.back().width, LARGE_W) << name;
    ASSERT_EQ(thumbs.back().width, THUMB) << name;
  }
  // Two customers must differ over a real share of the portrait (a different hair, hat or
  // shirt), not in a few pixels, and still tell apart at thumbnail size.
  for (std::size_t i = 0; i < names.size(); ++i)
    for (std::size_t j = i + 1; j < names.size(); ++j) {
      EXPECT_GT(differingPixels(portraits[i], portraits[j]), LARGE_W * LARGE_H / 50)
          << names[i] << " and " << names[j] << " look alike";
      EXPECT_GT(differingPixels(thumbs[i], thumbs[j]), THUMB * THUMB / 50)
          << names[i] << " and " << names[j] << " have like thumbnails";
    }
}

}  // namespace
