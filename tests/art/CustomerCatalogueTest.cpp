// Every customer's sheets and gallery thumbnails, by art name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "AssetFiles.h"

namespace {

// The roster's art names; customer 8 is drawn as whichever player character was not chosen.
const char* const ART_NAMES[] = {
    "Pimlo",  "Tilbo",  "Breem",  "Yelva",  "Pellima", "Torvin", "Rusko",  "Dovran",
    "Selwa",  "Brinn",  "Orvik",  "Triss",  "Barlo",   "Pesha",  "Dugal",  "Gusmar",
    "Haneto", "Pirro",  "Quilla", "Brisco", "Ewart",   "Minue",  "Ketti",  "Hesper",
    "Oskel",  "BigOsmer", "Yorla", "Dalbrook", "Pimsy", "Orrin", "Keela",  "Holm",
    "Ebba",   "Bastin", "Tovah",  "Ulrin",  "Nessa",   "MaffeoVescari", "Mabsy", "Quint",
    "Nerys",  "Elvey",  "Quella", "Bartel", "Dorrit",  "Gilm",   "Amsel",  "TavioVescari",
    "Ondine", "Haskel", "Snappet", "Skiff", "Zapkid",  "Lembo",  "CaptainVelka", "Nilo",
    "Branka", "Hobb",   "Suvi",   "OrlennVescari", "GruntleFan", "Gertla", "LittleFabrizo",
    "Odella", "Zanzibo", "GrumboBelvin"};

bool customersDelivered() {
  return std::filesystem::exists(arttest::assetsDir() / "customers") ||
         std::filesystem::exists(arttest::assetsDir() / "thumbs");
}

class CustomerCatalogue : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (!customersDelivered()) GTEST_SKIP() << "the customers' art is not generated yet";
  }
};

// The lobby figure: one row of 115 x 200 frames, at least the six it walks and stands with.
TEST_P(CustomerCatalogue, SmallSheetHoldsTheWalk) {
  const auto sheet = arttest::loadImage(std::string("customers/customer_") + GetParam() + "_small.png");
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->h, 200);
  EXPECT_EQ(sheet->w % 115, 0);
  EXPECT_GE(sheet->w / 115, 6);
}

// The portrait: 230 x 215 frames, 8 a row, at least the 16 it talks and reacts with.
TEST_P(CustomerCatalogue, LargeSheetHoldsTalkAndReactions) {
  const auto sheet = arttest::loadImage(std::string("customers/customer_") + GetParam() + "_large.png");
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->w, 8 * 230);
  EXPECT_EQ(sheet->h % 215, 0);
  EXPECT_GE(sheet->h / 215 * 8, 16);
}

TEST_P(CustomerCatalogue, HasBothThumbnails) {
  for (const char* variant : {"t1", "t2"}) {
    const std::string file = std::string("thumbs/customer_") + GetParam() + "_" + variant + ".png";
    EXPECT_TRUE(arttest::loadImage(file)) << file;
  }
}

INSTANTIATE_TEST_SUITE_P(Roster, CustomerCatalogue, ::testing::ValuesIn(ART_NAMES));

TEST(CustomerRoster, NamesEveryCustomerOnce) {
  EXPECT_EQ(std::size(ART_NAMES), 66u);  // 65 customers, customer 8 in two looks
}

}  // namespace
