// Fitting the 480 x 320 logical stage to the window: scale, offsets, visible bounds, the
// border's frame and the notched-screen flag, and turning presses into logical positions.
#include <gtest/gtest.h>

#include "ShellFixture.h"

namespace ph::test {
namespace {

class StageFit : public ::testing::Test {
 protected:
  void SetUp() override {
    game = makeRecordingGame(h, log);
  }
  void start(int w, int hh) {
    h.runtime->stage().setSize(w, hh);
    game->initGame();
  }
  void TearDown() override { h.finish(game); }
  HeadlessRuntime h;
  CallLog log;
  std::shared_ptr<GameModule> game;
};

struct FitCase {
  int w, h;
  double upscale, left, top, boundsLeft, boundsRight, offscreenTop;
  int borderFrame;
  bool notched;
};

class StageFitTable : public StageFit, public ::testing::WithParamInterface<FitCase> {};

TEST_P(StageFitTable, FitsTheWindow) {
  const FitCase& c = GetParam();
  start(c.w, c.h);
  EXPECT_NEAR(game->upscaleAmount, c.upscale, 1e-9);
  EXPECT_EQ(game->appLeftOffset, c.left);
  EXPECT_EQ(game->appTopOffset, c.top);
  EXPECT_EQ(game->OFFSCREEN_LEFT, c.boundsLeft);
  EXPECT_EQ(game->OFFSCREEN_RIGHT, c.boundsRight);
  EXPECT_EQ(game->OFFSCREEN_TOP, c.offscreenTop);
  EXPECT_EQ(game->blackBorder->currentFrame(), c.borderFrame);
  EXPECT_EQ(game->isNotchedPhone, c.notched);
  // Everything is drawn through the one scaled container.
  EXPECT_NEAR(game->resizerClip->scaleX, c.upscale, 1e-9);
  EXPECT_NEAR(game->resizerClip->scaleY, c.upscale, 1e-9);
  EXPECT_EQ(game->resizerClip->x, c.left);
  EXPECT_EQ(game->resizerClip->y, c.top);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, StageFitTable,
    ::testing::Values(FitCase{480, 320, 1, 0, 0, 0, 480, 0, 1, false},
                      FitCase{960, 640, 2, 0, 0, 0, 480, 0, 1, false},
                      FitCase{800, 480, 1.5, 40, 0, -27, 507, 0, 1, false},
                      FitCase{1024, 600, 1.875, 62, 0, -34, 514, 0, 1, false},
                      FitCase{1280, 800, 2.5, 40, 0, -16, 496, 0, 1, false},
                      FitCase{1280, 720, 2.25, 100, 0, -45, 525, 0, 1, false},
                      FitCase{1920, 1080, 3.375, 150, 0, -45, 525, 0, 1, false},
                      FitCase{1024, 768, 1024.0 / 480, 0, 43, 0, 480, -21, 1, false},
                      FitCase{2048, 1536, 2048.0 / 480, 0, 85, 0, 480, -20, 1, false},
                      FitCase{2160, 1080, 3.375, 270, 0, -80, 560, 0, 1, true},
                      FitCase{2340, 1080, 3.375, 360, 0, -80, 560, 0, 1, true},
                      FitCase{2400, 1080, 3.375, 390, 0, -80, 560, 0, 2, true},
                      FitCase{3200, 1440, 4.5, 520, 0, -80, 560, 0, 2, true},
                      // A portrait window is fitted by its width, with bars above and below.
                      FitCase{1080, 2400, 2.25, 0, 840, 0, 480, -374, 1, false},
                      FitCase{400, 700, 400.0 / 480, 0, 217, 0, 480, -261, 1, false}));

TEST_F(StageFit, EveryResizeRefitsAndTheNotchedFlagStays) {
  struct Step {
    int w, h;
    double top, offscreenTop;
    int borderFrame;
    bool notched;
  };
  const Step steps[] = {
      {1024, 768, 43, -21, 1, false},  // narrow: fitted by width
      {2400, 1080, 0, 0, 2, true},     // wide: top offset gone, corners on
      {1280, 720, 0, 0, 1, true},      // back below 2:1: still counted as notched
      {1024, 768, 43, -21, 1, true},
  };
  start(steps[0].w, steps[0].h);
  for (const Step& s : steps) {
    h.runtime->stage().setSize(s.w, s.h);
    EXPECT_EQ(game->appTopOffset, s.top) << s.w << "x" << s.h;
    EXPECT_EQ(game->OFFSCREEN_TOP, s.offscreenTop) << s.w << "x" << s.h;
    EXPECT_EQ(game->blackBorder->currentFrame(), s.borderFrame) << s.w << "x" << s.h;
    EXPECT_EQ(game->isNotchedPhone, s.notched) << s.w << "x" << s.h;
  }
}

TEST_F(StageFit, AnEmptyWindowKeepsTheLastFit) {
  start(800, 480);
  h.runtime->stage().setSize(0, 0);
  EXPECT_EQ(game->upscaleAmount, 1.5);
  EXPECT_EQ(game->appLeftOffset, 40);
  EXPECT_EQ(game->OFFSCREEN_LEFT, -27);
}

TEST_F(StageFit, LayersStackInOrderUnderTheBorder) {
  start(480, 320);
  ASSERT_EQ(game->numChildren(), 1);
  EXPECT_EQ(game->getChildAt(0), game->resizerClip);
  const auto& layers = game->resizerClip->children();
  ASSERT_EQ(layers.size(), 4u);
  EXPECT_EQ(layers[0], game->gameStage);
  EXPECT_EQ(layers[1], game->gameOverlay);
  EXPECT_EQ(layers[2], game->badgeOverlay);
  EXPECT_EQ(layers[3], game->blackBorder);
  for (auto& layer : {game->resizerClip, game->gameStage, game->gameOverlay, game->badgeOverlay})
    EXPECT_FALSE(layer->mouseEnabled);
}

// A press's logical position: the device position less the logical origin's offset, over
// the scale. On screens wider than 2:1 the visible edge is clamped, so adding it instead of
// taking the offset away lands up to 36 units off.
TEST_F(StageFit, PressesMapToLogicalPositions) {
  struct Press {
    int w, h;
    px::Point device, logical;
  };
  const Press presses[] = {
      {480, 320, {0, 0}, {0, 0}},
      {480, 320, {479, 319}, {479, 319}},
      {800, 480, {40, 0}, {0, 0}},
      {800, 480, {0, 0}, {-40.0 / 1.5, 0}},
      {1024, 768, {512, 43}, {240, 0}},
      {2400, 1080, {390, 540}, {0, 160}},
      {2400, 1080, {0, 0}, {-390 / 3.375, 0}},  // the far left edge: -115.6, beyond the clamp
      {2400, 1080, {2400, 1080}, {(2400 - 390) / 3.375, 320}},
  };
  for (const Press& p : presses) {
    h.runtime->stage().setSize(p.w, p.h);
    if (!game->resizerClip) game->initGame();
    const px::Point got = game->toLogical(p.device);
    EXPECT_NEAR(got.x, p.logical.x, 1e-9) << p.w << "x" << p.h << " at " << p.device.x;
    EXPECT_NEAR(got.y, p.logical.y, 1e-9) << p.w << "x" << p.h << " at " << p.device.y;
    // The same point as the display tree maps it.
    const px::Point tree = game->resizerClip->globalToLocal(p.device);
    EXPECT_NEAR(tree.x, got.x, 1e-9);
    EXPECT_NEAR(tree.y, got.y, 1e-9);
  }
}

}  // namespace
}  // namespace ph::test
