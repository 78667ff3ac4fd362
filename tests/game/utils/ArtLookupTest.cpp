// Required parts of library clips: found by path and kind, or logged as missing art in the
// words the log watch of the art runs looks for.
#include "utils/ArtLookup.h"

#include <gtest/gtest.h>

#include <string>

#include "game/art/MissingArtWatch.h"
#include "platform/Runtime.h"
#include "platform/SymbolLibrary.h"
#include "platform/TextField.h"

namespace ph::test {
namespace {

// Builds one named placement with a single default key. `symbol` is given just for placements that
// show another symbol.
px::PlacementDef placed(px::PlacementDef::Kind kind, const std::string& name, const std::string& symbol = "") {
  px::PlacementDef p;
  p.kind = kind;
  p.name = name;
  p.symbol = symbol;
  p.keys.push_back({});
  return p;
}

// Builds a tree of two levels: a clip of t_panelMC holds "panel", an instance of t_inner, which
// holds title_txt and back_btn. Paths use the placement names, while the log names the owner by
// its symbol.
class ArtLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    px::SymbolDef inner;
    inner.name = "t_inner";
    inner.placements = {placed(px::PlacementDef::Kind::Text, "title_txt"),
                        placed(px::PlacementDef::Kind::Shape, "back_btn")};
    library.addSymbol(inner);
    px::SymbolDef outer;
    outer.name = "t_panelMC";
    outer.placements = {placed(px::PlacementDef::Kind::Symbol, "panel", "t_inner")};
    library.addSymbol(outer);
    clip = library.create("t_panelMC");
  }
  // Declared first, so it exists before the library and is destroyed after the library and the
  // clip; what they log in between can be heard.
  MissingArtWatch watch;
  px::SymbolLibrary library;
  px::ClipPtr clip;
};

// Any calls part without a type argument; the others name the type that the found part must have.
enum class Ask { Any, Text, Clip, Container };

struct LookupCase {
  const char* path;
  Ask ask;
  bool found;
  const char* logged;  // "" for nothing
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.path; }

class RequiredPart : public ArtLookupTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(RequiredPart, IsFoundOrLoggedAsMissingArt) {
  const LookupCase& c = GetParam();
  bool found = false;
  switch (c.ask) {
    case Ask::Any: found = ArtLookup::part(clip, c.path) != nullptr; break;
    case Ask::Text: found = ArtLookup::part<px::TextField>(clip, c.path) != nullptr; break;
    case Ask::Clip: found = ArtLookup::part<px::Clip>(clip, c.path) != nullptr; break;
    case Ask::Container: found = ArtLookup::part<px::Container>(clip, c.path) != nullptr; break;
  }
  EXPECT_EQ(found, c.found);
  // Exactly one message is expected, even when the lookup fails several steps down the path.
  if (*c.logged) {
    ASSERT_EQ(watch.missingArt().size(), 1u);
    EXPECT_EQ(watch.missingArt()[0], c.logged);
    EXPECT_FALSE(watch.noMissingArt());
  } else {
    EXPECT_TRUE(watch.noMissingArt());
  }
}

// The message repeats the whole path, not just the step that failed. back_btn is found as a
// Container but not as a TextField, and that mismatch gets its own ending, so a wrong type can be
// told from an absent child. An empty path leaves two spaces in the message.
INSTANTIATE_TEST_SUITE_P(
    Paths, RequiredPart,
    ::testing::Values(LookupCase{"panel", Ask::Clip, true, ""},
                      LookupCase{"panel/title_txt", Ask::Text, true, ""},
                      LookupCase{"panel/back_btn", Ask::Any, true, ""},
                      LookupCase{"panel/back_btn", Ask::Container, true, ""},
                      LookupCase{"title_txt", Ask::Text, false, "missing art: child title_txt in t_panelMC"},
                      LookupCase{"panel/reward_txt", Ask::Text, false,
                                 "missing art: child panel/reward_txt in t_panelMC"},
                      LookupCase{"pane/title_txt", Ask::Any, false, "missing art: child pane/title_txt in t_panelMC"},
                      // A text field has no children to step into.
                      LookupCase{"panel/title_txt/x", Ask::Any, false,
                                 "missing art: child panel/title_txt/x in t_panelMC"},
                      LookupCase{"panel/back_btn", Ask::Text, false,
                                 "missing art: child panel/back_btn in t_panelMC (of another kind)"},
                      LookupCase{"", Ask::Any, false, "missing art: child  in t_panelMC"}));

// A container made directly comes from no symbol, so its instance name takes the place that
// t_panelMC has in the messages above.
TEST_F(ArtLookupTest, NamesAPlainContainerByItsOwnName) {
  auto holder = px::make<px::Container>();
  holder->name = "holder";
  EXPECT_EQ(ArtLookup::part(holder, "icon"), nullptr);
  ASSERT_EQ(watch.missingArt().size(), 1u);
  EXPECT_EQ(watch.missingArt()[0], "missing art: child icon in holder");
}

// The result is null as for a missing part, but without a message, so a clip that could not be
// created is not reported again for each of its parts.
TEST_F(ArtLookupTest, ANullOwnerAnswersNothingAndLogsNothingMore) {
  px::ClipPtr none;
  EXPECT_EQ(ArtLookup::part<px::TextField>(none, "panel/title_txt"), nullptr);
  EXPECT_TRUE(watch.noMissingArt());
}

TEST_F(ArtLookupTest, TheWatchAlsoHearsTheLibrarysOwnMissingArt) {
  library.create("t_nope");
  clip->gotoAndStop("nolabel");
  library.image("t_gone");
  // The whole list is compared, so the order of the three messages and the absence of others are
  // checked too.
  EXPECT_EQ(watch.missingArt(), (std::vector<std::string>{"missing art: symbol t_nope",
                                                           "missing art: label nolabel in t_panelMC",
                                                           "missing art: image t_gone"}));
}

}  // namespace
}  // namespace ph::test
