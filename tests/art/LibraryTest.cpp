// The symbol library's clips, children and frame labels that the game drives by name, and
// the pictures it reads from the library or by file: badges, unlock pictures, digit strips.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "AssetFiles.h"

namespace {

using nlohmann::json;

struct ChildCase {
  const char* symbol;
  const char* path;  // dotted instance names
  const char* kind;  // "text", "bitmap", "symbol", "shape", or "" for any
  int frame;         // a frame on which the child must be present; 0 for any
};

const ChildCase CHILDREN[] = {
    {"border_overlay", "corner_topleft", "", 2},
    {"initializeMC", "messages", "symbol", 0},
    {"initializeMC", "messages.message_txt", "text", 0},
    {"initializeMC", "messages.shadow_txt", "text", 0},
    {"setupDayMC", "messages", "symbol", 0},
    {"setupDayMC", "messages.message_txt", "text", 0},
    {"setupDayMC", "messages.shadow_txt", "text", 0},
    {"badgeDropdownMC", "panel", "symbol", 0},
    {"badgeDropdownMC", "panel.title_txt", "text", 0},
    {"badgeDropdownMC", "panel.description_txt", "text", 0},
    {"badgeDropdownMC", "panel.reward_txt", "text", 0},
};

void PrintTo(const ChildCase& c, std::ostream* os) { *os << c.symbol << "." << c.path; }

class SymbolChild : public ::testing::TestWithParam<ChildCase> {};

TEST_P(SymbolChild, IsThereWithItsKind) {
  const ChildCase& c = GetParam();
  const auto child = arttest::findChild(c.symbol, c.path);
  ASSERT_TRUE(child) << c.symbol << " has no " << c.path;
  if (*c.kind) {
    EXPECT_EQ(child->value("kind", "symbol"), c.kind) << c.symbol << "." << c.path;
  }
  if (c.frame > 0) {
    EXPECT_LE(child->value("from", 1), c.frame);
    if (child->contains("to")) {
      EXPECT_GE((*child)["to"].get<int>(), c.frame);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Clips, SymbolChild, ::testing::ValuesIn(CHILDREN));

TEST(BorderOverlay, HasAPlainFrameAndACorneredFrame) {
  const auto& sym = arttest::library()["symbols"]["border_overlay"];
  ASSERT_TRUE(sym.is_object());
  EXPECT_EQ(sym.value("frames", 1), 2);
  // The corner must not show on the plain frame.
  const auto corner = arttest::findChild("border_overlay", "corner_topleft");
  ASSERT_TRUE(corner);
  EXPECT_GE(corner->value("from", 1), 2);
}

// The border hides everything beyond the laid-out area on every screen of the fit table,
// up to the widest (3200 x 1440: 711 units across, left edge at -116), and leaves the
// laid-out area itself uncovered.
TEST(BorderOverlay, CoversBeyondTheLaidOutWidthOnly) {
  const auto& sym = arttest::library()["symbols"]["border_overlay"];
  std::vector<std::vector<double>> rects;
  for (const auto& child : sym.value("children", json::array()))
    if (child.value("kind", "") == "shape")
      for (const auto& f : child["fills"]) rects.push_back({f[0], f[1], f[2], f[3]});
  auto covered = [&](double x, double y) {
    for (const auto& r : rects)
      if (x >= r[0] && x < r[0] + r[2] && y >= r[1] && y < r[1] + r[3]) return true;
    return false;
  };
  const double outside[][2] = {{-81, 0}, {-116, 160}, {-600, 319}, {560, 0}, {596, 160},
                               {1100, 319}};
  for (const auto& p : outside) EXPECT_TRUE(covered(p[0], p[1])) << p[0] << "," << p[1];
  const double inside[][2] = {{-80, 0}, {0, 0}, {240, 160}, {479, 319}, {559, 319}};
  for (const auto& p : inside) EXPECT_FALSE(covered(p[0], p[1])) << p[0] << "," << p[1];
}

TEST(PromotionFallbacks, ExistAndShowAPicture) {
  for (int n = 1; n <= 3; ++n) {
    const std::string name = "splash_failsafe_promo" + std::to_string(n);
    const auto& sym = arttest::library()["symbols"][name];
    ASSERT_TRUE(sym.is_object()) << name;
    bool picture = false;
    for (const auto& child : sym.value("children", json::array()))
      picture = picture || child.value("kind", "") == "bitmap";
    EXPECT_TRUE(picture) << name;
  }
}

// Every image a symbol or the game names must be listed with a readable file.
TEST(LibraryImages, EveryListedFileLoads) {
  const auto& images = arttest::library().value("images", json::object());
  ASSERT_FALSE(images.empty());
  for (const auto& [name, file] : images.items())
    EXPECT_TRUE(arttest::loadImage(file.get<std::string>())) << name << " -> " << file;
}

TEST(UnlockPictures, OnePerToppingUnlockedInPlay) {
  const char* toppings[] = {"mayo",      "bacon", "bbq",        "swiss",     "mushrooms",
                            "awesome",   "pepperjack", "onionring", "jalapenos", "egg"};
  const auto& images = arttest::library().value("images", json::object());
  for (const char* t : toppings) {
    const std::string name = std::string("unlock_") + t;
    ASSERT_TRUE(images.contains(name)) << name;
    const auto image = arttest::loadImage(images[name].get<std::string>());
    ASSERT_TRUE(image) << name;
    // Shown centred on (240, 180) at its own size: it must fit the stage.
    EXPECT_LE(image->w, 480) << name;
    EXPECT_LE(image->h, 280) << name;
  }
}

TEST(BadgeIcons, EveryBadgeHasAColourAndAGreyIconOfOneSize) {
  for (int n = 0; n < 52; ++n) {
    const std::string file = "badge" + std::to_string(n) + ".png";
    const auto colour = arttest::loadImage("badges/" + file);
    const auto grey = arttest::loadImage("badgesgray/" + file);
    ASSERT_TRUE(colour) << "badges/" << file;
    ASSERT_TRUE(grey) << "badgesgray/" << file;
    EXPECT_EQ(colour->w, grey->w) << file;
    EXPECT_EQ(colour->h, grey->h) << file;
    // The drop-down and the badge list show it at (5, 5) in a 48-high row.
    EXPECT_LE(colour->h, 38) << file;
    // Grey really is grey: no pixel with a visible tint.
    int tinted = 0;
    for (int y = 0; y < grey->h; ++y)
      for (int x = 0; x < grey->w; ++x) {
        const auto p = arttest::pixel(grey.get(), x, y);
        if (p.a > 0 && (std::abs(p.r - p.g) > 6 || std::abs(p.g - p.b) > 6)) ++tinted;
      }
    EXPECT_EQ(tinted, 0) << file;
  }
}

TEST(BadgeIcons, AreAllDifferent) {
  std::vector<std::vector<Uint8>> seen;
  for (int n = 0; n < 52; ++n) {
    const auto icon = arttest::loadImage("badges/badge" + std::to_string(n) + ".png");
    ASSERT_TRUE(icon);
    const auto* bytes = static_cast<const Uint8*>(icon->pixels);
    std::vector<Uint8> data(bytes, bytes + icon->pitch * icon->h);
    for (size_t k = 0; k < seen.size(); ++k) EXPECT_NE(seen[k], data) << k << " and " << n;
    seen.push_back(std::move(data));
  }
}

struct DigitFont {
  const char* image;
  std::vector<int> widths;  // 0 to 9, then the suffix glyph (0: none)
};

void PrintTo(const DigitFont& f, std::ostream* os) { *os << f.image; }

class DigitStrip : public ::testing::TestWithParam<DigitFont> {};

// Numbers are composed by copying cells at fixed offsets: the picture must be exactly as
// wide as its cells, and no glyph may reach into its neighbour's cell.
TEST_P(DigitStrip, CellsHaveTheirWidthsAndKeepTheirInkInside) {
  const DigitFont& font = GetParam();
  const auto& images = arttest::library().value("images", json::object());
  ASSERT_TRUE(images.contains(font.image)) << font.image;
  const auto strip = arttest::loadImage(images[font.image].get<std::string>());
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->w, std::accumulate(font.widths.begin(), font.widths.end(), 0));
  int left = 0;
  for (size_t g = 0; g < font.widths.size(); ++g) {
    const int w = font.widths[g];
    if (w == 0) continue;
    if (left + w > strip->w) break;
    EXPECT_GT(arttest::meanColour(strip.get(), left, 0, w, strip->h).a, 10)
        << font.image << " glyph " << g << " is empty";
    for (int y = 0; y < strip->h; ++y) {
      EXPECT_LT(arttest::pixel(strip.get(), left, y).a, 40) << font.image << " glyph " << g;
      EXPECT_LT(arttest::pixel(strip.get(), left + w - 1, y).a, 40)
          << font.image << " glyph " << g;
    }
    left += w;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, DigitStrip,
    ::testing::Values(DigitFont{"ranktext_small", {43, 23, 40, 38, 42, 42, 40, 38, 41, 43, 0}},
                      DigitFont{"qualitytext", {33, 18, 30, 29, 32, 30, 33, 30, 31, 34, 35}}));

}  // namespace
