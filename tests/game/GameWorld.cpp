/*
 * Builds a world in a fixed order: options become a headless runtime, input mode and extra art are
 * set on it, then the root object is made, put on the stage and initialised. Test calls then work
 * on that live pair, with logical points turned into device pixels before they enter the headless
 * window. Asynchronous work advances only when a test pumps or steps frames. Destruction runs the
 * other way, the root object first.
 */
#include "GameWorld.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "data/UserData.h"
#include "managers/BitmapManager.h"
#include "managers/SoundManager.h"
#include "models/CachedBitmapSheet.h"
#include "platform/RecordStore.h"
#include "platform/SymbolLibrary.h"

namespace ph::test {

namespace {

px::sdl::Headless::Options headlessOptions(const WorldOptions& o) {
  px::sdl::Headless::Options h;
  h.stageWidth = o.width;
  h.stageHeight = o.height;
  h.decoder = o.decoder;
  h.fetcher = o.fetcher;
  if (o.generatedArt) {
    h.assetsDir = PATTYHAUS_TEST_ASSETS;
    h.loadLibrary = o.loadLibrary;
  } else {
    // Process id and counter together keep worlds apart, both within one process and between test
    // processes running at once.
    static std::atomic<int> counter{0};
    h.assetsDir = std::filesystem::temp_directory_path() /
                  ("pattyhaus-world-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)) / "assets";
    // Process ids come round again, so a folder left by an earlier run may bear this name; it is
    // emptied first.
    std::filesystem::remove_all(h.assetsDir.parent_path());
    std::filesystem::create_directories(h.assetsDir);
    h.saveDir = h.assetsDir.parent_path() / "records";
    h.loadLibrary = false;
  }
  return h;
}

}  // namespace

// assets_ is read from headless, so headless must stay declared above it. ownAssets_ guards the
// recursive delete in the destructor, which must never reach the build's generated art.
GameWorld::GameWorld(WorldOptions options)
    : headless(headlessOptions(options)), assets_(headless.runtime().assetsDir()), ownAssets_(!options.generatedArt) {
  stage().setTouchSupported(options.touch);
  stage().setInputMode(options.touch ? px::Stage::InputMode::TouchPoint : px::Stage::InputMode::Mouse);
  if (options.art) options.art(runtime());
  game = std::make_shared<GameModule>(runtime());
  stage().addChild(game);
  game->initStage();
  game->initServices();
}

GameWorld::~GameWorld() {
  // The root object goes while the runtime it uses is whole; what it handed over is freed.
  game->removeFromParent();
  // A shared pointer still held by a test would keep the root object alive beyond this reset.
  game.reset();
  runtime().pump();
  if (ownAssets_) {
    std::error_code ec;
    std::filesystem::remove_all(assets_.parent_path(), ec);
  }
}

void GameWorld::pump(int turns) {
  for (int i = 0; i < turns; ++i) runtime().pump();
}

void GameWorld::screenshotIfAsked(const std::string& name) {
  const char* folder = std::getenv("PATTYHAUS_SCREENSHOTS");
  if (!folder || !*folder) return;
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(headless.screenshot((std::filesystem::path(folder) / (name + ".png")).string()));
}

void GameWorld::loadSharedSheets() {
  for (auto& sheet : game->bitmapManager->cachedSheets) sheet->setupBitmaps();
  // The check comes before each pump, so sheets already loaded cost no turn; the bound turns an
  // endless wait into a failure.
  for (int i = 0; i < 1000; ++i) {
    bool all = true;
    for (auto& sheet : game->bitmapManager->cachedSheets) all = all && sheet->bitmaps.has_value();
    if (all) return;
    pump();
  }
  ADD_FAILURE() << "the shared sheets did not load";
}

bool GameWorld::tap(const px::DisplayObjectPtr& object, int pointer) {
  if (!object || !object->onStage()) return false;
  px::Rect b = object->getBounds(&stage());
  const double x = b.x + b.width / 2, y = b.y + b.height / 2;
  bool reaches = false;
  // A hit on a child counts as reaching the object, hence the climb through the parents.
  for (px::DisplayObject* o = stage().pressTargetAt({x, y}); o; o = o->parent()) reaches = reaches || o == object.get();
  // The press is sent even when something else covers the point, so a false result can still have
  // had effects.
  headless.press(x, y, pointer);
  headless.release(x, y, pointer);
  return reaches;
}

px::Point GameWorld::toDevice(px::Point logical) const {
  // Offsets are device pixels, added after scaling: at scale 2, logical (100, 50) gives (200, 100)
  // plus the offsets.
  return {logical.x * game->upscaleAmount + game->appLeftOffset, logical.y * game->upscaleAmount + game->appTopOffset};
}

void GameWorld::pressAt(px::Point logical, int pointer) {
  const px::Point p = toDevice(logical);
  headless.press(p.x, p.y, pointer);
}

void GameWorld::moveTo(px::Point logical, int pointer) {
  const px::Point p = toDevice(logical);
  headless.move(p.x, p.y, pointer);
}

void GameWorld::releaseAt(px::Point logical, int pointer) {
  const px::Point p = toDevice(logical);
  headless.release(p.x, p.y, pointer);
}

int GameWorld::played(const std::string& sound) const {
  const auto& h = const_cast<GameWorld*>(this)->headless.sound().history;
  return static_cast<int>(std::count(h.begin(), h.end(), sound));
}

std::string GameWorld::musicTrack() const {
  const SoundManager& s = *game->soundManager;
  // "none" marks that no fade is under way; a fading track wins over the playing one.
  return s.fadingWhichTrack != "none" ? s.fadingWhichTrack : s.playingWhichTrack;
}

void GameWorld::writeSlot(int slot, const px::Record& record) {
  // A failed assertion leaves only this function; the calling test runs on.
  ASSERT_TRUE(records().flush(UserData::slotRecordName(slot), record));
}

}  // namespace ph::test
