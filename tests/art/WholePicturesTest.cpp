// Pictures the player sees whole: nothing drawn past its canvas, no piece of the save-slot
// wall cut by the edge of a common screen, and every picture of a person wearing the colours
// of that person's portrait. Sizes are read from the files, so the checks hold at any density.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "AssetFiles.h"

namespace {

// One frame of a sheet: its file below assets/, how many frames the sheet has in one row
// (or rows of `perRow`), and which one.
struct Frame {
  std::string file;
  int frames = 1;
  int index = 0;
  int perRow = 0;  // 0: all in one row
  int rows() const { return perRow ? (frames + perRow - 1) / perRow : 1; }
  int columns() const { return perRow ? perRow : frames; }
};

struct FrameBox {
  int x = 0, y = 0, w = 0, h = 0;
};

FrameBox boxOf(const SDL_Surface* s, const Frame& f) {
  const int w = s->w / f.columns(), h = s->h / f.rows();
  return {(f.index % f.columns()) * w, (f.index / f.columns()) * h, w, h};
}

void PrintTo(const Frame& f, std::ostream* os) { *os << f.file << " frame " << f.index; }

// ---- Drawn inside the canvas ------------------------------------------------------------

class WholePicture : public ::testing::TestWithParam<Frame> {};

// A picture that runs past its canvas comes out cut flat where the canvas ends, so every
// pixel of its outermost ring must be clear.
TEST_P(WholePicture, LeavesItsBorderClear) {
  const Frame& f = GetParam();
  const auto image = arttest::loadImage(f.file);
  ASSERT_TRUE(image) << f.file;
  const FrameBox b = boxOf(image.get(), f);
  const int painted = arttest::paintedPixels(image.get(), b.x, b.y, b.w, 1) +
                      arttest::paintedPixels(image.get(), b.x, b.y + b.h - 1, b.w, 1) +
                      arttest::paintedPixels(image.get(), b.x, b.y, 1, b.h) +
                      arttest::paintedPixels(image.get(), b.x + b.w - 1, b.y, 1, b.h);
  EXPECT_EQ(painted, 0) << f.file << " frame " << f.index << " is cut by its canvas";
}

std::vector<Frame> wholePictures() {
  std::vector<Frame> all;
  for (const char* name :
       {"slots_banner", "slots_character_banner", "slots_card", "slots_rank_plate", "slots_new_btn",
        "slots_continue_btn", "slots_erase_btn", "slots_confirm_panel", "slots_yes_btn",
        "slots_no_btn", "slots_back_btn", "slots_mute_btn", "slots_unmute_btn", "title_logo",
        "title_play_btn", "title_settings_btn", "title_moregames_btn", "title_settings_panel",
        "title_mute_btn", "title_unmute_btn", "title_close_btn", "title_promo_card",
        "title_promo_label"})
    all.push_back({std::string("images/") + name + ".png"});
  for (int i = 0; i < 2; ++i) {
    all.push_back({"slots_character_card_sheet.png", 2, i});
    all.push_back({"slots_cheat_btn_sheet.png", 2, i});
  }
  all.push_back({"dovran_levelup_sheet.png"});
  all.push_back({"selwa_levelup_sheet.png"});
  for (const char* cook : {"dovran", "selwa"}) {
    for (int i = 0; i < 13; ++i) all.push_back({std::string(cook) + "_stand_sheet.png", 13, i});
    for (int i = 0; i < 6; ++i) all.push_back({std::string("intro_") + cook + "_jacket_sheet.png", 6, i});
  }
  return all;
}

INSTANTIATE_TEST_SUITE_P(Shown, WholePicture, ::testing::ValuesIn(wholePictures()),
                         [](const ::testing::TestParamInfo<Frame>& info) {
                           std::string name = info.param.file.substr(info.param.file.rfind('/') + 1);
                           name = name.substr(0, name.find('.')) + "_" + std::to_string(info.param.index);
                           return name;
                         });

// ---- The save-slot wall at the screen's edges -------------------------------------------

// The wall is 640 units wide and shown from x -80; a screen of shape r (width over height)
// sees 320 r units of it, at most all 640, centred. At the edges of the common shapes the
// wall must be bare wallpaper, which repeats every 24 units: the same column as one from
// the middle of the wall, where the cards cover it and nothing hangs.
TEST(SlotWall, CommonScreenEdgesFallOnBareWallpaper) {
  const auto wall = arttest::loadImage("images/slots_backdrop.png");
  ASSERT_TRUE(wall);
  const double density = wall->w / 640.0;
  const int wallpaperBottom = static_cast<int>(250 * density);  // the chair rail starts there
  auto sameColumn = [&](int x, int reference) {
    for (int y = 0; y < wallpaperBottom; ++y) {
      const auto a = arttest::pixel(wall.get(), x, y), b = arttest::pixel(wall.get(), reference, y);
      if (std::abs(a.r - b.r) > 3 || std::abs(a.g - b.g) > 3 || std::abs(a.b - b.b) > 3) return false;
    }
    return true;
  };
  struct Shape {
    const char* name;
    double ratio;
  };
  for (const Shape shape : {Shape{"3:2", 1.5}, Shape{"16:10", 1.6}, Shape{"5:3", 5.0 / 3},
                            Shape{"16:9", 16.0 / 9}}) {
    const double seen = std::min(640.0, 320 * shape.ratio);
    const double left = 80 - (seen - 480) / 2, right = 640 - left;
    for (double edge : {left, right}) {
      for (int x : {static_cast<int>(std::floor(edge * density)) - 1,
                    static_cast<int>(std::ceil(edge * density))}) {
        // A column at the same place in the wallpaper's 24-unit repeat, near the middle.
        const int period = static_cast<int>(std::lround(24 * density));
        const int middle = static_cast<int>(320 * density);
        const int reference = middle + ((x - middle) % period + period) % period;
        EXPECT_TRUE(sameColumn(x, reference))
            << shape.name << ": the edge at wall x " << edge << " cuts through a picture";
      }
    }
  }
}

// ---- One person, one look ---------------------------------------------------------------

using Bin = int;  // a colour rounded to 16 steps a channel

// The few colours that cover most of a picture, by the share of its opaque pixels.
std::map<Bin, double> colourShares(const SDL_Surface* s, const FrameBox& b) {
  std::map<Bin, double> shares;
  int opaque = 0;
  for (int y = b.y; y < b.y + b.h; ++y)
    for (int x = b.x; x < b.x + b.w; ++x) {
      const auto p = arttest::pixel(s, x, y);
      if (p.a < 255) continue;
      ++opaque;
      shares[(p.r >> 4) << 8 | (p.g >> 4) << 4 | (p.b >> 4)] += 1;
    }
  for (auto& [bin, share] : shares) share /= std::max(opaque, 1);
  return shares;
}

std::vector<Bin> mainColours(const std::map<Bin, double>& shares, int count) {
  std::vector<std::pair<double, Bin>> byShare;
  for (const auto& [bin, share] : shares) byShare.push_back({share, bin});
  std::sort(byShare.rbegin(), byShare.rend());
  std::vector<Bin> top;
  for (int i = 0; i < count && i < static_cast<int>(byShare.size()); ++i) top.push_back(byShare[i].second);
  return top;
}

struct Person {
  std::string artName;               // the portrait's sheet
  std::vector<Frame> otherPictures;  // every other picture of the same person
};

void PrintTo(const Person& p, std::ostream* os) { *os << p.artName; }

class OnePerson : public ::testing::TestWithParam<Person> {};

// The portrait at rest sets the person's colours (skin, hair, clothes, outline): each of its
// four main colours must cover a visible part of every other picture of that person.
TEST_P(OnePerson, EveryPictureWearsThePortraitsColours) {
  const Person& person = GetParam();
  const Frame portrait{"customers/customer_" + person.artName + "_large.png", 16, 2, 8};
  const auto sheet = arttest::loadImage(portrait.file);
  ASSERT_TRUE(sheet) << portrait.file;
  const std::vector<Bin> colours = mainColours(colourShares(sheet.get(), boxOf(sheet.get(), portrait)), 4);
  ASSERT_EQ(colours.size(), 4u);
  for (const Frame& other : person.otherPictures) {
    const auto image = arttest::loadImage(other.file);
    ASSERT_TRUE(image) << other.file;
    const auto shares = colourShares(image.get(), boxOf(image.get(), other));
    for (Bin colour : colours) {
      const auto found = shares.find(colour);
      EXPECT_GT(found == shares.end() ? 0.0 : found->second, 0.01)
          << other.file << " frame " << other.index << " lacks the portrait's colour #" << std::hex
          << colour;
    }
  }
}

std::vector<Person> people() {
  std::vector<Person> all;
  for (const char* name :
       {"Pimlo", "Tilbo", "Breem", "Yelva", "Pellima", "Torvin", "Rusko", "CaptainVelka",
        "BigOsmer", "LittleFabrizo", "Zapkid", "GruntleFan", "GrumboBelvin", "Skiff",
        "MaffeoVescari", "OrlennVescari", "Triss", "Nessa"})
    all.push_back({name, {{"customers/customer_" + std::string(name) + "_small.png", 6, 0},
                          {"customers/customer_" + std::string(name) + "_small.png", 6, 5}}});
  const struct {
    const char* art;
    const char* id;
    int peek;
  } cooks[] = {{"Dovran", "dovran", 0}, {"Selwa", "selwa", 1}};
  for (const auto& cook : cooks) {
    const std::string id = cook.id;
    all.push_back({cook.art,
                   {{"customers/customer_" + std::string(cook.art) + "_small.png", 6, 0},
                    {id + "_takeorder_sheet.png", 5, 0},
                    {id + "_takeorder_sheet.png", 5, 4},
                    {id + "_stand_sheet.png", 13, 0},
                    {id + "_stand_sheet.png", 13, 9},
                    {id + "_levelup_sheet.png"},
                    {"workers_peek_sheet.png", 2, cook.peek}}});
  }
  return all;
}

INSTANTIATE_TEST_SUITE_P(Cast, OnePerson, ::testing::ValuesIn(people()),
                         [](const ::testing::TestParamInfo<Person>& info) { return info.param.artName; });

}  // namespace
