// The floor's art: the lobby, the take-order view, the HUD and the hints.
#include <gtest/gtest.h>

#include "FloorScenes.h"

namespace {

const std::set<std::string> ALL = {"jukebox", "newspaper", "table", "gumball", "megapatty", "bubblo", "plant", "corvane", "pimlo", "burger", "window", "bust"};

TEST(FloorPreview, Lobby) {
  for (int w : {480, 640}) {
    arttest::FloorScenes s(w);
    s.lobby(ALL, 4, true);
    s.hud("order", 4);
    s.preview("lobby_full_" + std::to_string(w));
  }
  for (int w : {480, 640}) {
    arttest::FloorScenes s(w);
    s.lobby({}, 0, false);
    s.preview("lobby_empty_" + std::to_string(w));
  }
  for (int w : {480, 640}) {
    arttest::FloorScenes s(w);
    s.lobby({"plant", "window", "bubblo", "jukebox"}, 2, false);
    s.hud("grill", 2);
    s.preview("lobby_some_" + std::to_string(w));
  }
}

}  // namespace

namespace {
TEST(FloorPreview, TakeOrder) {
  for (int w : {480, 640})
    for (bool closer : {false, true}) {
      arttest::FloorScenes s(w);
      s.takeOrder(closer);
      s.hud("takeOrder", 3);
      s.preview(std::string("takeorder_") + (closer ? "closer_" : "") + std::to_string(w));
    }
}
}  // namespace

namespace {
TEST(FloorPreview, Hints) {
  const char* lobbyHints[] = {"ticketbuttons", "tickettray", "tickettrayclose", "ribbon"};
  const char* orderHints[] = {"closer", "critic"};
  const char* kitchenHints[] = {"trashgrill", "trashbuild", "boostbutton", "grilltimer"};
  for (int w : {480, 640}) {
    for (const char* h : lobbyHints) {
      arttest::FloorScenes s(w);
      s.lobby(ALL, 2, true);
      s.hint(s.hud("order", 3), h);
      s.preview(std::string("hint_") + h + "_" + std::to_string(w));
    }
    for (const char* h : orderHints) {
      arttest::FloorScenes s(w);
      s.takeOrder(true);
      s.hint(s.hud("takeOrder", 3), h);
      s.preview(std::string("hint_") + h + "_" + std::to_string(w));
    }
    for (const char* h : kitchenHints) {
      arttest::FloorScenes s(w);
      s.hint(s.hud(std::string(h) == "trashbuild" ? "build" : "grill", 3), h);
      s.preview(std::string("hint_") + h + "_" + std::to_string(w));
    }
  }
}
}  // namespace
