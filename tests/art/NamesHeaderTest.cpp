// The art library's names as C++ constants: each symbol a namespace, each named child a
// namespace with its path, nested children of clips, labels; names that are no identifiers
// are made into ones.
#include "NamesHeader.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

const json LIBRARY = json::parse(R"({
  "symbols": {
    "screenMC": {"labels": {"show": 1, "hide": 7}, "children": [
      {"name": "panel", "kind": "symbol", "symbol": "panelMC", "from": 1, "to": 3},
      {"name": "panel", "kind": "symbol", "symbol": "panelMC", "from": 4, "to": 7},
      {"name": "title_txt", "kind": "text"},
      {"kind": "bitmap", "image": "unnamed"}]},
    "panelMC": {"labels": {"open": 2}, "children": [
      {"name": "new", "kind": "shape"}, {"name": "path", "kind": "shape"},
      {"name": "label_x", "kind": "shape"}, {"name": "2x-big", "kind": "shape"}]}
  }})");

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(NamesHeader, SymbolsChildrenPathsAndLabels) {
  const std::string h = artgen::namesHeader(LIBRARY);
  EXPECT_TRUE(has(h, "namespace screenMC {\ninline constexpr char symbol[] = \"screenMC\";\n"));
  EXPECT_TRUE(has(h, "inline constexpr char label_show[] = \"show\";"));
  EXPECT_TRUE(has(h, "namespace panel {\ninline constexpr char path[] = \"panel\";\n"
                     "inline constexpr char symbol[] = \"panelMC\";\ninline constexpr char label_open[] = \"open\";"));
  EXPECT_TRUE(has(h, "inline constexpr char path[] = \"panel/new\";"));
  EXPECT_TRUE(has(h, "namespace title_txt {\ninline constexpr char path[] = \"title_txt\";\n}"));
  // A name placed on two spans of frames is one part.
  const std::string screen = h.substr(h.find("namespace screenMC {"));
  EXPECT_EQ(screen.find("namespace panel {", screen.find("namespace panel {") + 1), std::string::npos);
}

TEST(NamesHeader, NamesThatAreNoIdentifiersAreMadeIntoOnes) {
  const std::string h = artgen::namesHeader(LIBRARY);
  EXPECT_TRUE(has(h, "namespace new_ {\ninline constexpr char path[] = \"new\";"));
  EXPECT_TRUE(has(h, "namespace path_ {\ninline constexpr char path[] = \"path\";"));
  EXPECT_TRUE(has(h, "namespace label_x_ {\ninline constexpr char path[] = \"label_x\";"));
  EXPECT_TRUE(has(h, "namespace _2x_big {\ninline constexpr char path[] = \"2x-big\";"));
}

}  // namespace
