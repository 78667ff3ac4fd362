// Start-up: the layers and long-lived objects, the loading clip with its rotating message,
// the shared sheets loading one after another from the first frame, then the title screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "ShellFixture.h"
#include "managers/BitmapManager.h"
#include "managers/SoundManager.h"
#include "platform/TextField.h"

namespace ph::test {
namespace {

class StartUp : public ::testing::Test {
 protected:
  void SetUp() override {
    h.runtime->stage().setSize(480, 320);
    game = makeRecordingGame(h, log, &factory);
    // The lambda reads the member at each draw, so a test may set `randomValue` at any time before
    // the draw it wants to steer.
    game->random = [this] { return randomValue; };
  }
  // A missing field gives an empty string, so a text comparison fails instead of following a null
  // pointer.
  std::string message() const {
    auto field = game->preloadMC->findByPath("messages/message_txt");
    return field ? std::static_pointer_cast<px::TextField>(field)->text() : "";
  }
  std::string shadow() const {
    auto field = game->preloadMC->findByPath("messages/shadow_txt");
    return field ? std::static_pointer_cast<px::TextField>(field)->text() : "";
  }
  int sheetsLoading() const {
    const auto& sheets = game->bitmapManager->cachedSheets;
    return static_cast<int>(std::count_if(sheets.begin(), sheets.end(), [](auto& s) { return s->isLoadingBitmap; }));
  }

  void TearDown() override { h.finish(game); }
  HeadlessRuntime h;
  TraceCapture trace;
  CallLog log;
  RecordingFactory* factory = nullptr;
  double randomValue = 0;
  std::shared_ptr<GameModule> game;
};

TEST_F(StartUp, MakesTheServicesAndShowsTheLoadingClip) {
  game->initGame();
  EXPECT_TRUE(game->customerData && game->userData && game->gameData && game->challengeManager &&
              game->bitmapManager && game->soundManager && game->apiHelper);
  EXPECT_EQ(Tracer::level, Tracer::ALL);
  EXPECT_EQ(trace.count(Tracer::INFO_LEVEL, "Init Game"), 1);
  ASSERT_TRUE(game->preloadMC);
  EXPECT_EQ(game->preloadMC->symbolName(), "initializeMC");
  EXPECT_EQ(game->preloadMC->parent(), game->gameStage.get());
  // The random value is 0 by default, which picks message 0.
  EXPECT_EQ(message(), "WASHING HANDS...");
  EXPECT_EQ(shadow(), "WASHING HANDS...");
  // The five music loops run from the start, silent.
  for (const char* music : {"orderscreen_music", "grillscreen_music", "buildscreen_music", "title_music", "other_music"})
    EXPECT_NE(std::find(h.sound.history.begin(), h.sound.history.end(), music), h.sound.history.end()) << music;
  EXPECT_EQ(game->soundManager->playingWhichTrack, "none");
}

TEST_F(StartUp, SheetsStartLoadingOnTheFirstFrameOneAtATime) {
  game->initGame();
  // Pumping runs timers and completions but no frame, so nothing may have started loading yet.
  h.pump();
  EXPECT_EQ(game->bitmapManager->sheetsRendered, 0);
  h.tick();
  EXPECT_EQ(game->bitmapManager->sheetsRendered, 1);
  int last = 1;
  // The turn limit makes a stalled chain fail the checks below instead of looping forever.
  for (int turn = 0; turn < 2000 && !factory->find("SplashScreen"); ++turn) {
    EXPECT_LE(sheetsLoading(), 1);
    const int now = game->bitmapManager->sheetsRendered;
    // The count may also stand still for a turn while a sheet is finishing, so the growth per turn
    // is 0 or 1.
    EXPECT_LE(now - last, 1) << "two sheets started in one turn";
    last = now;
    h.runtime->pump();
  }
  // The assets folder is empty here, so the full count shows that a missing file does not break
  // the chain.
  EXPECT_EQ(game->bitmapManager->sheetsRendered, 117);
  EXPECT_EQ(factory->countMade("SplashScreen"), 1);
  EXPECT_FALSE(game->preloadMC);
  EXPECT_EQ(game->gameStage->numChildren(), 0);
  EXPECT_EQ(trace.count(Tracer::INFO_LEVEL, "Time to create Sprite Bitmaps: "), 1);
  // Later frames start nothing new.
  h.tick();
  EXPECT_EQ(game->bitmapManager->sheetsRendered, 117);
}

TEST_F(StartUp, MissingAndBrokenSheetsAreLoggedAndTheTitleStillComes) {
  // The image is 792 x 24, which must be cut into nine bitmaps; the backdrop below, 2560 x 320,
  // gives four.
  h.writeImage("burger_bottom_sheet.png", 88 * 9, 24);
  h.writeJunk("burger_top_sheet.png");
  h.writeImage("order_backdrop_sheet.jpg", 640 * 4, 320);
  game->initGame();
  h.tick();
  h.pump(400);
  EXPECT_EQ(factory->countMade("SplashScreen"), 1);
  auto* bottom = game->bitmapManager->getCachedSheet("burger_bottom_sheet");
  auto* top = game->bitmapManager->getCachedSheet("burger_top_sheet");
  auto* backdrop = game->bitmapManager->getCachedSheet("order_backdrop_sheet");
  ASSERT_TRUE(bottom && top && backdrop);
  EXPECT_EQ(bottom->bitmaps->size(), 9u);
  EXPECT_EQ(backdrop->bitmaps->size(), 4u);
  // A sheet that fails to decode ends with an empty list, not a null one, and asking it for a
  // frame gives null.
  ASSERT_TRUE(top->bitmaps);
  EXPECT_TRUE(top->bitmaps->empty());
  EXPECT_EQ(top->getBitmapData(0), nullptr);
  EXPECT_EQ(trace.count(Tracer::ERROR_LEVEL, "assets/burger_top_sheet.png"), 1);
  EXPECT_EQ(trace.count(Tracer::ERROR_LEVEL, "assets/build_egg.png"), 1);
}

struct FirstMessageCase {
  double random;
  int index;
};

class FirstMessage : public StartUp, public ::testing::WithParamInterface<FirstMessageCase> {};

TEST_P(FirstMessage, IsDrawnUniformlyFromTheThirteen) {
  randomValue = GetParam().random;
  game->initGame();
  EXPECT_EQ(game->preloadMessageIndex, GetParam().index);
}

// The index is the draw times 13, rounded down: 0.5 gives 6.5 and so 6, and a value just under
// 12/13 still gives 11. The last draw gives 12.99998; rounding to nearest would make that 13, past
// the last message.
INSTANTIATE_TEST_SUITE_P(Draws, FirstMessage,
                         ::testing::Values(FirstMessageCase{0.0, 0}, FirstMessageCase{0.5, 6},
                                           FirstMessageCase{12.0 / 13 - 1e-9, 11}, FirstMessageCase{12.5 / 13, 12},
                                           FirstMessageCase{0.999999, 12}));

TEST_F(StartUp, MessagesMoveOnAtMostOnceIn1200Ms) {
  randomValue = 11.5 / 13;  // "Slicing the Pickles"
  game->initGame();
  struct Step {
    double atMs;
    int index;
    const char* text;
  };
  // The wait is measured from the last change: 1199 ms is too early and 1200 moves on. Index 12
  // wraps to 0 at 2400. At 9000 several waits have passed, yet one call moves the message one
  // place only, to 1.
  const Step steps[] = {
      {0, 11, "SLICING THE PICKLES..."},  {500, 11, "SLICING THE PICKLES..."},
      {1199, 11, "SLICING THE PICKLES..."}, {1200, 12, "CLEANING THE LETTUCE..."},
      {2399, 12, "CLEANING THE LETTUCE..."}, {2400, 0, "WASHING HANDS..."},
      {2401, 0, "WASHING HANDS..."},          {9000, 1, "SWEEPING THE FLOOR..."},
  };
  for (const Step& s : steps) {
    h.clock.set(s.atMs);
    game->cyclePreloadMessage();
    EXPECT_EQ(game->preloadMessageIndex, s.index) << "at " << s.atMs;
    EXPECT_EQ(message(), s.text) << "at " << s.atMs;
    EXPECT_EQ(shadow(), s.text) << "at " << s.atMs;
  }
}

TEST_F(StartUp, NotchedScreensGetTheSmallerMessage) {
  // At 2400 x 1080 the window is wider than 2:1, and the size must be set before initGame builds
  // the clip.
  h.runtime->stage().setSize(2400, 1080);
  game->initGame();
  auto text = std::static_pointer_cast<px::TextField>(game->preloadMC->findByPath("messages/message_txt"));
  auto shade = std::static_pointer_cast<px::TextField>(game->preloadMC->findByPath("messages/shadow_txt"));
  EXPECT_EQ(text->format().size, 14);
  EXPECT_EQ(shade->format().size, 14);
  EXPECT_EQ(text->y, 6);
  EXPECT_EQ(shade->y, 8);
}

TEST_F(StartUp, ALoadingClipWithoutMessagesIsLogged) {
  px::SymbolDef bare;
  bare.name = "initializeMC";
  // Takes the place of the fixture's symbol of the same name, so the clip is made without its
  // message fields.
  h.runtime->library().addSymbol(bare);
  game->initGame();
  EXPECT_EQ(trace.count(Tracer::ERROR_LEVEL, "Error with preload message."), 1);
  ASSERT_TRUE(game->preloadMC);
}

}  // namespace
}  // namespace ph::test
