/*
 * Gives the shell tests a small symbol library and a game that takes its objects from a recording
 * factory. The symbols are registered before the game is made, and starting it with initGame is
 * left to the caller.
 */
#include "ShellFixture.h"

#include "data/UserData.h"
#include "platform/SymbolLibrary.h"

namespace ph::test {

namespace {

// Gives the item one key, at its first frame; callers reach it through keys.back() to move the
// item.
px::PlacementDef placement(px::PlacementDef::Kind kind, const std::string& name, int from, int to) {
  px::PlacementDef p;
  p.kind = kind;
  p.name = name;
  p.firstFrame = from;
  p.lastFrame = to;
  p.keys.push_back(px::PlacementKey{});
  p.keys.back().frame = from;
  return p;
}

}  // namespace

void addShellSymbols(px::SymbolLibrary& library) {
  px::SymbolDef corner;
  corner.name = "test_corner";
  library.addSymbol(corner);

  px::SymbolDef border;
  border.name = "border_overlay";
  border.totalFrames = 2;
  border.autoplay = false;
  // Present on frame 2 only, and with autoplay off the clip does not get there by itself.
  auto c = placement(px::PlacementDef::Kind::Symbol, "corner_topleft", 2, 2);
  c.symbol = "test_corner";
  c.keys.back().x = -107;
  border.placements.push_back(c);
  library.addSymbol(border);

  px::SymbolDef messages;
  messages.name = "test_messages";
  auto shadow = placement(px::PlacementDef::Kind::Text, "shadow_txt", 1, 1);
  shadow.keys.back().y = 2;
  auto message = placement(px::PlacementDef::Kind::Text, "message_txt", 1, 1);
  messages.placements.push_back(shadow);
  messages.placements.push_back(message);
  library.addSymbol(messages);

  // Both loading clips get the same nested texts, reachable as messages/message_txt.
  for (const char* name : {"initializeMC", "setupDayMC"}) {
    px::SymbolDef loading;
    loading.name = name;
    auto m = placement(px::PlacementDef::Kind::Symbol, "messages", 1, 1);
    m.symbol = "test_messages";
    loading.placements.push_back(m);
    library.addSymbol(loading);
  }
}

void setCurrentDay(GameModule& game, int day) { game.userData->currentDay = day; }

std::shared_ptr<GameModule> makeRecordingGame(HeadlessRuntime& h, CallLog& log, RecordingFactory** factory) {
  addShellSymbols(h.runtime->library());
  auto game = std::make_shared<GameModule>(*h.runtime);
  auto f = std::make_unique<RecordingFactory>(log);
  // Taken before the move empties f; the game owns the factory, so this pointer is valid only
  // while the game keeps it.
  if (factory) *factory = f.get();
  game->factory = std::move(f);
  h.runtime->stage().addChild(game);
  return game;
}

}  // namespace ph::test
