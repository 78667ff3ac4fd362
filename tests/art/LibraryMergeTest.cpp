// Merging art/library.json, the art/symbols/*.json fragments, the drawn pictures and the
// sound files into one library, and the mistakes the merge must refuse.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Library.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Gives each test its own folder tree with art sources and assets. A test writes its sources,
// calls build, then looks at the returned library and at the messages left in errors.
class LibraryMerge : public ::testing::Test {
 protected:
  void SetUp() override {
    // A parameterised test's name holds a '/': one folder, not a folder in a folder that
    // TearDown would leave behind.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
      if (c == '/') c = '_';
    // The process id keeps test programs running at the same time apart, and the test name keeps
    // the tests within one apart.
    root = fs::temp_directory_path() / ("artgen-merge-" + std::to_string(::getpid()) + "-" + name);
    art = root / "art";
    assets = root / "assets";
    // Clears what a broken-off run with the same process id may have left, so no stray fragment
    // joins the merge.
    fs::remove_all(root);
    fs::create_directories(art / "symbols");
    fs::create_directories(assets / "images");
    // The one picture file that exists in every test. It holds a single letter, so these tests can
    // rely on its being there but not on its being decoded.
    touch("images/panel.png");
  }
  void TearDown() override { fs::remove_all(root); }

  void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before build
    // reads it. An existing file is replaced.
    std::ofstream(path) << text;
  }
  void touch(const std::string& rel) { write(assets / rel, "x"); }
  json build(const std::vector<artgen::ImageDef>& defs = {}) {
    // Drops the messages of an earlier build, so errorMentions speaks only of the latest one.
    errors.clear();
    return artgen::buildLibrary(art, assets, defs, errors);
  }
  // Both texts must occur in the same message, not in two different ones. An empty text is found
  // in any string, so leaving out b tests a alone.
  bool errorMentions(const std::string& a, const std::string& b = "") const {
    for (const auto& e : errors)
      if (e.find(a) != std::string::npos && e.find(b) != std::string::npos) return true;
    return false;
  }

  fs::path root, art, assets;
  std::vector<std::string> errors;
};

TEST_F(LibraryMerge, FragmentsJoinTheBaseLibrary) {
  write(art / "library.json", R"({ "version": 1, "symbols": { "a": {} } })");
  write(art / "symbols" / "title.json", R"({
    // comments are allowed in the sources
    "images": { "panel": "images/panel.png" },
    "symbols": { "titleMC": { "children": [ { "kind": "bitmap", "image": "panel" },
                                            { "kind": "symbol", "symbol": "a" } ] } } })");
  const json lib = build();
  // The streamed part is evaluated only when the expectation fails, so front is never called on an
  // empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(lib["version"], 1);
  EXPECT_TRUE(lib["symbols"].contains("a"));
  EXPECT_TRUE(lib["symbols"].contains("titleMC"));
  EXPECT_EQ(lib["images"]["panel"], "images/panel.png");
}

TEST_F(LibraryMerge, DrawnPicturesAreListedByName) {
  // The unnamed picture's file was never created, so this also requires that the merge raise no
  // error over it.
  const json lib = build({{"title_logo", "images/panel.png", 4, 4, 1, nullptr},
                          {"", "badges/badge0.png", 4, 4, 1, nullptr}});
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(lib["images"]["title_logo"], "images/panel.png");
  EXPECT_EQ(lib["images"].size(), 1u) << "an unnamed picture stays out of the library";
}

// Each broken source, and the words its error must carry.
struct BrokenCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores and must
  // be unique.
  const char* label;
  const char* fragment;  // art/symbols/b.json; art/symbols/a.json holds "shared"
  const char* mention1;
  // Empty when the first word is enough.
  const char* mention2;
};

// LibraryMerge already derives from the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second base.
class BrokenSource : public LibraryMerge, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenSource, IsRefusedWithAMessage) {
  // Sound by itself, so the expected message has to come from b.json or from its clash with this
  // file.
  write(art / "symbols" / "a.json", R"({ "symbols": { "shared": {} } })");
  write(art / "symbols" / "b.json", GetParam().fragment);
  build();
  EXPECT_TRUE(errorMentions(GetParam().mention1, GetParam().mention2))
      << (errors.empty() ? "no error" : errors.front());
}

// Each fragment breaks one rule: LabelOffFrames, for instance, puts a label on frame 4 of a
// 3-frame symbol, and NotJson ends right after a colon.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSource,
    ::testing::Values(
        BrokenCase{"SymbolTwice", R"({ "symbols": { "shared": {} } })", "shared", "b.json"},
        BrokenCase{"UnknownTable", R"({ "symbol": { "x": {} } })", "unknown table", "symbol"},
        BrokenCase{"MissingImage",
                   R"({ "symbols": { "x": { "children": [ { "kind": "bitmap", "image": "nope" } ] } } })",
                   "unknown image", "nope"},
        BrokenCase{"MissingSymbol",
                   R"({ "symbols": { "x": { "children": [ { "kind": "symbol", "symbol": "gone" } ] } } })",
                   "unknown symbol", "gone"},
        BrokenCase{"LabelOffFrames", R"({ "symbols": { "x": { "frames": 3, "labels": { "end": 4 } } } })",
                   "label", "end"},
        BrokenCase{"ImageFileMissing", R"({ "images": { "ghost": "images/ghost.png" } })", "ghost",
                   "no file"},
        BrokenCase{"NotJson", R"({ "symbols": )", "b.json", ""}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return info.param.label; });

TEST_F(LibraryMerge, ADrawnPictureMayNotTakeAFragmentsName) {
  write(art / "symbols" / "a.json", R"({ "images": { "panel": "images/panel.png" } })");
  // Both entries point to the same file, so the clash lies in the name alone.
  build({{"panel", "images/panel.png", 4, 4, 1, nullptr}});
  EXPECT_TRUE(errorMentions("panel", "twice"));
}

TEST_F(LibraryMerge, SoundsComeFromTheWritersTableAndTheFolder) {
  touch("sounds/buttonclick.wav");
  touch("sounds/title_music.wav");
  touch("sounds/boing.wav");
  touch("sounds/readme.txt");
  // This effect is both in the table and in the folder; the count of 3 below shows that it is
  // listed once.
  write(assets / "sounds" / "sounds.json", R"({ "boing.wav": "sounds/boing.wav" })");
  const json lib = build();
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(lib["sounds"]["buttonclick.wav"], "sounds/buttonclick.wav");
  EXPECT_EQ(lib["sounds"]["title_music"], "sounds/title_music.wav");
  EXPECT_EQ(lib["sounds"]["boing.wav"], "sounds/boing.wav");
  EXPECT_EQ(lib["sounds"].size(), 3u) << "neither the table nor a text file is a sound";
}

TEST(SoundName, EffectsKeepTheirFileNameMusicLoopsDropTheExtension) {
  EXPECT_EQ(artgen::soundName("sounds/buttonclick.wav"), "buttonclick.wav");
  EXPECT_EQ(artgen::soundName("sounds/other_music.ogg"), "other_music");
  // With nothing before _music the name counts as an effect and keeps its extension.
  EXPECT_EQ(artgen::soundName("sounds/_music.wav"), "_music.wav");
}

}  // namespace
