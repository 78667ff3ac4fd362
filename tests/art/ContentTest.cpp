// What the pictures show where the game depends on reading them at a glance: patty doneness
// by colour, tickets that match the toppings, and the icon.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "AssetFiles.h"

namespace {

double luminance(const arttest::Rgba& c) { return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b; }

class PattySide : public ::testing::TestWithParam<const char*> {};

// Stage 1 is raw meat, stage 8 burnt: each stage is darker than the one before, the raw one
// clearly red, the burnt one near black.
TEST_P(PattySide, DarkensFromRawToBurnt) {
  const auto sheet = arttest::loadImage(std::string(GetParam()) + ".png");
  ASSERT_TRUE(sheet);
  const int fw = 88, fh = sheet->h;
  double previous = 1e9;
  for (int stage = 1; stage <= 8; ++stage) {
    const auto c = arttest::meanColour(sheet.get(), stage * fw, 0, fw, fh);
    ASSERT_GT(c.a, 0) << "stage " << stage;
    EXPECT_LT(luminance(c), previous) << "stage " << stage;
    previous = luminance(c);
    if (stage == 1) {
      EXPECT_GT(c.r, c.g * 1.6) << "raw meat is pink-red";
    }
    if (stage == 8) {
      EXPECT_LT(luminance(c), 50) << "burnt is near black";
    }
  }
  const auto untouched = arttest::meanColour(sheet.get(), 0, 0, fw, fh);
  EXPECT_GT(untouched.r, untouched.g * 1.6) << "frame 0 is raw";
}

INSTANTIATE_TEST_SUITE_P(BothSides, PattySide,
                         ::testing::Values("burger_top_sheet", "burger_bottom_sheet"));

double distance(const arttest::Rgba& a, const arttest::Rgba& b) {
  return std::sqrt(double((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                          (a.b - b.b) * (a.b - b.b)));
}

// A ticket row is drawn from the item's own look: its colour is nearer to that item's
// kitchen picture than to any other item's (the two buns share a colour).
TEST(TicketRows, LookLikeTheirToppings) {
  struct Item {
    const char* ticket;
    const char* kitchen;
    int frame;  // frame of the kitchen sheet
    int frameWidth;
  };
  const Item items[] = {
      {"bun_heel", "build_bun_heel", 0, 92},   {"bun_top", "build_bun_top", 0, 91},
      {"lettuce", "build_lettuce", 0, 87},     {"tomato", "build_tomato", 0, 81},
      {"onion", "build_onion", 0, 79},         {"pickle", "build_pickle", 0, 84},
      {"cheese", "build_cheese", 6, 101},      {"swiss", "build_swiss", 6, 101},
      {"pepperjack", "build_pepperjack", 6, 101}, {"bacon", "build_bacon", 5, 101},
      {"mushrooms", "build_mushrooms", 5, 101}, {"jalapenos", "build_jalapenos", 5, 101},
      {"egg", "build_egg", 5, 101},            {"onionring", "build_onionring", 0, 79},
      {"ketchup", "build_sauce_ketchup", 10, 101}, {"mustard", "build_sauce_mustard", 10, 101},
      {"mayo", "build_sauce_mayo", 10, 101},   {"bbq", "build_sauce_bbq", 10, 101},
      {"awesome", "build_sauce_awesome", 10, 101}};
  std::vector<arttest::Rgba> kitchen, ticket;
  for (const auto& it : items) {
    const auto k = arttest::loadImage(std::string(it.kitchen) + ".png");
    const auto t = arttest::loadImage(std::string("ticket_") + it.ticket + "1_sheet.png");
    ASSERT_TRUE(k) << it.kitchen;
    ASSERT_TRUE(t) << it.ticket;
    kitchen.push_back(arttest::meanColour(k.get(), it.frame * it.frameWidth, 0, it.frameWidth, k->h));
    ticket.push_back(arttest::meanColour(t.get(), 0, 0, t->w, t->h));
  }
  const size_t n = std::size(items);
  for (size_t i = 0; i < n; ++i) {
    size_t nearest = 0;
    for (size_t j = 1; j < n; ++j)
      if (distance(ticket[i], kitchen[j]) < distance(ticket[i], kitchen[nearest])) nearest = j;
    const bool bun = i <= 1 && nearest <= 1;
    EXPECT_TRUE(nearest == i || bun) << items[i].ticket << " looks like " << items[nearest].ticket;
  }
}

TEST(Icon, IsASquareBurger) {
  const auto icon = arttest::loadImage("icon.png");
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->w, 256);
  EXPECT_EQ(icon->h, 256);
}

}  // namespace
