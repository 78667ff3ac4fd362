// Every symbol, frame label and required part that the game's code names literally exists in
// the generated library; and the source scan that finds them finds what it should.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ArtRequestScan.h"
#include "AssetFiles.h"

namespace arttest {
namespace {

using Kind = ArtRequest::Kind;

std::string kindName(Kind k) { return k == Kind::Symbol ? "symbol" : k == Kind::Label ? "label" : "child"; }

// "child messages/message_txt <initializeMC setupDayMC>" for comparisons.
std::string describe(const ArtRequest& r) {
  // Leaves out where, so the scan cases compare kind, name and receivers but not line numbers.
  std::string s = kindName(r.kind) + " " + r.name;
  if (!r.receiverSymbols.empty()) {
    s += " <";
    // The set iterates in sorted order, so the text does not depend on which symbol the source
    // assigned first. The last character tells whether a separating space is due.
    for (const std::string& sym : r.receiverSymbols) s += (s.back() == '<' ? "" : " ") + sym;
    s += ">";
  }
  return s;
}

std::vector<std::string> describeAll(const std::vector<ArtRequest>& requests) {
  std::vector<std::string> out;
  for (const ArtRequest& r : requests) out.push_back(describe(r));
  return out;
}

// One source text and the described requests it must give, in source order: the whole list is
// compared, so an extra request fails as surely as a missing one.
struct ScanCase {
  const char* name;
  const char* source;
  std::vector<std::string> found;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ScanCase; otherwise a failure would print the struct's raw bytes.
void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }

class SourceScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(SourceScan, FindsTheLiteralRequests) {
  EXPECT_EQ(describeAll(scanArtRequests(GetParam().source, "x.cpp")), GetParam().found);
}

// The names become part of the test names, so they must be unique and use only letters, digits and
// underscores. The cases cover both sides of each pattern: a literal alone in the call is found,
// one joined with + is not; depart("y") must not pass for part. In the header case, tips_txt is
// reached through two chained aliases, while label_nextset sits below panels and so gets no
// receiver, unlike label_open directly on shopMC.
INSTANTIATE_TEST_SUITE_P(
    Sources, SourceScan,
    ::testing::Values(
        ScanCase{"made_by_name", R"(clip = runtime.library().create("fooMC"); auto b = px::makeClip("barMC");)",
                 {"symbol fooMC", "symbol barMC"}},
        ScanCase{"names_built_at_run_time_are_left_out",
                 R"(library().create("promo" + std::to_string(n)); part("cheat" + std::to_string(n));)", {}},
        ScanCase{"comments_and_raw_strings_are_left_out",
                 "// create(\"a\")\n/* gotoAndStop(\"b\") */ auto j = R\"(x->gotoAndPlay(\"c\") z)\";", {}},
        ScanCase{"a_lookup_on_a_clip_made_in_the_file",
                 R"(auto panel = lib.create("panelMC");
                    setText(ArtLookup::part<px::TextField>(panel, "panel/title_txt"), t);)",
                 {"symbol panelMC", "child panel/title_txt <panelMC>"}},
        ScanCase{"a_variable_made_from_two_symbols",
                 R"(preloadMC = lib.create("aMC"); preloadMC = lib.create("bMC");
                    ArtLookup::part(preloadMC, "messages");)",
                 {"symbol aMC", "symbol bMC", "child messages <aMC bMC>"}},
        ScanCase{"a_screens_own_parts_are_of_its_clip",
                 R"(clip = gameObj->runtime.library().create("splashMC");
                    listen(part("play_btn"), f); if (auto s = part<px::Clip>("settings")) s->gotoAndPlay("show");)",
                 {"symbol splashMC", "child play_btn <splashMC>", "child settings <splashMC>", "label show"}},
        ScanCase{"a_receiver_of_unknown_making", R"(ArtLookup::part<px::Container>(slot, "holder"); a.gotoAndStop("idle");)",
                 {"child holder", "label idle"}},
        ScanCase{"labels_of_a_clip_made_in_the_file", R"(border = lib.create("borderMC"); border->gotoAndStop("wide");)",
                 {"symbol borderMC", "label wide <borderMC>"}},
        ScanCase{"names_of_the_generated_art_header",
                 R"(clip = lib.create(art::shopMC::symbol); namespace mc = art::shopMC; namespace in = mc::inside;
                    from.text(in::tips_txt::path); c->gotoAndPlay(art::shopMC::panels::label_nextset);
                    c->gotoAndStop(art::shopMC::label_open); auto x = other::thing::path;)",
                 {"symbol shopMC", "child inside/tips_txt <shopMC>", "label nextset", "label open <shopMC>"}},
        ScanCase{"numbers_and_other_calls_are_no_requests",
                 R"(border->gotoAndStop(2); s.find("x"); ArtLookup::ownerName(*c); x.depart("y");)", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SourceScanLines, EachRequestSaysWhereItIs) {
  const auto found = scanArtRequests("// one\n\nfoo(\n  part(\"b\"));\nlib.create(\"c\");\n", "f.cpp");
  // Must stop the test on a wrong count, as the lines below index both entries.
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].where, "f.cpp:4");
  EXPECT_EQ(found[1].where, "f.cpp:5");
}

// The problem is matched as the full message, including the "f.cpp:1" place that req fills in.
struct CheckCase {
  const char* name;
  ArtRequest request;
  const char* problem;  // "" when met
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class RequestCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(RequestCheck, AgainstALibrary) {
  // A small library with the shapes that matter: panel is placed twice, leading to innerMC on
  // frame 1 and otherMC on frame 2; title_txt is text; plainMC has neither labels nor children.
  // Being static, it is parsed once for all cases.
  static const nlohmann::json library = nlohmann::json::parse(R"({
    "symbols": {
      "outerMC": {"labels": {"show": 2}, "children": [
        {"name": "panel", "kind": "symbol", "symbol": "innerMC", "from": 1, "to": 1},
        {"name": "panel", "kind": "symbol", "symbol": "otherMC", "from": 2, "to": 2},
        {"name": "title_txt", "kind": "text"}]},
      "innerMC": {"children": [{"name": "back_btn", "kind": "shape"}]},
      "otherMC": {"children": [{"name": "close_btn", "kind": "shape"}]},
      "plainMC": {}
    }})");
  EXPECT_EQ(checkArtRequest(GetParam().request, library), GetParam().problem);
}

ArtRequest req(Kind kind, const char* name, std::set<std::string> receivers = {}) {
  return {kind, name, std::move(receivers), "f.cpp:1"};
}

// panel/back_btn resolves through the first placement of panel; panel/close_btn fails there and
// must go on to the second. title_txt/x matches its first step but stops, as text has nothing to
// step into. The empty path becomes a single step with an empty name, which no child of outerMC
// has, so its message ends in a bare space. For the label asked of two symbols, outerMC passes and
// the message names plainMC, the first that fails.
INSTANTIATE_TEST_SUITE_P(
    Requests, RequestCheck,
    ::testing::Values(CheckCase{"symbol", req(Kind::Symbol, "innerMC"), ""},
                      CheckCase{"missing_symbol", req(Kind::Symbol, "gone"), "f.cpp:1: no symbol gone"},
                      CheckCase{"label_of_its_symbol", req(Kind::Label, "show", {"outerMC"}), ""},
                      CheckCase{"label_of_another_symbol", req(Kind::Label, "show", {"outerMC", "plainMC"}),
                                "f.cpp:1: plainMC has no label show"},
                      CheckCase{"label_of_some_symbol", req(Kind::Label, "show"), ""},
                      CheckCase{"label_of_no_symbol", req(Kind::Label, "hide"), "f.cpp:1: no symbol has the label hide"},
                      CheckCase{"nested_child", req(Kind::Child, "panel/back_btn", {"outerMC"}), ""},
                      CheckCase{"child_of_the_panel_on_another_frame", req(Kind::Child, "panel/close_btn", {"outerMC"}), ""},
                      CheckCase{"missing_step", req(Kind::Child, "panel/reward_txt", {"outerMC"}),
                                "f.cpp:1: outerMC has no child panel/reward_txt"},
                      CheckCase{"no_stepping_into_text", req(Kind::Child, "title_txt/x", {"outerMC"}),
                                "f.cpp:1: outerMC has no child title_txt/x"},
                      CheckCase{"child_of_some_symbol", req(Kind::Child, "back_btn"), ""},
                      CheckCase{"child_of_no_symbol", req(Kind::Child, "holder"), "f.cpp:1: no symbol has the child holder"},
                      CheckCase{"empty_path", req(Kind::Child, "", {"outerMC"}), "f.cpp:1: outerMC has no child "}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The game's own sources against the generated library ---------------------------------

// Scanned once: the scan is slow in a sanitizer build.
const std::vector<ArtRequest>& gameRequests() {
  static const std::vector<ArtRequest> all = [] {
    std::vector<ArtRequest> found;
    // The folder comes from the build, so the tests read the source tree itself; if it does not
    // exist, the iterator below throws and the test fails.
    const std::filesystem::path root = std::filesystem::path(PATTYHAUS_SOURCE_DIR) / "src" / "game";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      // Each file is scanned by itself, so a clip assigned in a header is not known as a receiver
      // in its .cpp, where the request then accepts any symbol. Paths are kept relative to
      // src/game to make the reported places short.
      auto inFile = scanArtRequests(text.str(), std::filesystem::relative(entry.path(), root).string());
      found.insert(found.end(), inFile.begin(), inFile.end());
    }
    return found;
  }();
  return all;
}

TEST(GameArtRequests, AreAllInTheGeneratedLibrary) {
  // Without this stop, a library lacking symbols would have every request reported as a problem of
  // its own.
  ASSERT_TRUE(library().contains("symbols")) << "no generated library";
  const auto& requests = gameRequests();
  // Problems are gathered rather than asserted one at a time, so a single run lists everything
  // missing.
  std::string problems;
  for (const ArtRequest& r : requests) {
    const std::string problem = checkArtRequest(r, library());
    if (!problem.empty()) problems += "\n  " + problem;
  }
  EXPECT_TRUE(problems.empty()) << "the code asks for art the library lacks:" << problems;
}

// Guards the test above, which would also pass if the scan found nothing. The strings include
// receivers, so <initializeMC setupDayMC> also proves that one variable in one file was linked to
// both symbols. Renaming such art or moving the assignment to another file means changing this
// list.
TEST(GameArtRequests, TheScanSeesTheShellsAndTheTitleScreensRequests) {
  const auto found = describeAll(gameRequests());
  for (const char* expected :
       {"symbol border_overlay", "symbol initializeMC", "symbol setupDayMC", "symbol splashScreenMC",
        "symbol badgeDropdownMC", "child corner_topleft <border_overlay>",
        "child messages/message_txt <initializeMC setupDayMC>", "child panel/reward_txt <badgeDropdownMC>",
        "child settings/inside/version_txt <splashScreenMC>", "child promo1/holder <splashScreenMC>", "label show",
        "label hide"}) {
    // Looks for the exact description anywhere in the list, since the order in which the directory
    // is walked is unspecified.
    EXPECT_NE(std::find(found.begin(), found.end(), expected), found.end()) << expected;
  }
}

}  // namespace
}  // namespace arttest
