// Every sound effect and music loop that the game plays by its library name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "AssetFiles.h"

namespace {

// Entries are compared with the library's keys exactly: effects carry their extension, music loops
// don't.
const char* const SOUNDS[] = {
    "buttonclick.wav",     "talkbubble.wav",      "getstar.wav",
    "grabtopping.wav",     "customer_overjoyed.wav", "customer_happy.wav",
    "customer_worried.wav", "customer_upset.wav", "customer_pissed.wav",
    "singlecoin.wav",      "multicoin.wav",       "boing.wav",
    "giveorder_drumroll.wav", "dropticket.wav",   "droptopping.wav",
    "trayslide.wav",       "grillburger.wav",     "press_machine_button.wav",
    "boosting.wav",        "release_button.wav",  "timeralarm.wav",
    "landburger1.wav",     "landburger2.wav",     "endofday.wav",
    "startofday.wav",      "doorchime.wav",       "grabticket.wav",
    "orderscreen_music",   "grillscreen_music",   "buildscreen_music",
    "title_music",         "other_music"};

class LibrarySound : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    // A skip during set-up keeps the test body from running, so a tree without sounds reports
    // skips, not failures.
    if (!std::filesystem::exists(arttest::assetsDir() / "sounds"))
      GTEST_SKIP() << "the sounds are not generated yet";
  }
};

TEST_P(LibrarySound, IsListedWithAFile) {
  // A library without the table yields an empty object, so the check below fails with the sound's
  // name. That check must precede the indexing, which needs the key to exist.
  const auto& sounds = arttest::library().value("sounds", nlohmann::json::object());
  ASSERT_TRUE(sounds.contains(GetParam())) << GetParam();
  const auto file = arttest::assetsDir() / sounds[GetParam()].get<std::string>();
  ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;
  EXPECT_GT(std::filesystem::file_size(file), 44u) << "more than a bare WAV header";
}

INSTANTIATE_TEST_SUITE_P(Effects, LibrarySound, ::testing::ValuesIn(SOUNDS),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           // Test names allow only letters, digits and underscores:
                           // buttonclick.wav becomes buttonclick_wav. The cast is needed because
                           // isalnum is undefined for negative char values.
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
