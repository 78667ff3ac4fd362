// The whole start-up on the real backend's headless runtime with the game's own assets:
// the loading clip first, the shared sheets cut one after another, then the title.
#include <gtest/gtest.h>

#include <filesystem>

#include "Main.h"
#include "ShellFixture.h"
#include "managers/BitmapManager.h"
#include "platform/sdl/Headless.h"

namespace ph::test {
namespace {

TEST(GameStart, ReachesTheTitleHeadless) {
  TraceCapture trace;
  const std::filesystem::path assets = PATTYHAUS_TEST_ASSETS;
  px::sdl::Headless h(960, 640, assets);
  Main main(h.runtime());
  GameModule& game = *main.gameModule;
  ASSERT_TRUE(game.preloadMC);
  EXPECT_EQ(game.preloadMC->parent(), game.gameStage.get());
  EXPECT_EQ(game.upscaleAmount, 2);

  int frames = 0;
  while (game.preloadMC && frames < 30 * 120) {
    h.stepFrames(1);
    ++frames;
  }
  ASSERT_FALSE(game.preloadMC) << "still loading after " << frames << " frames";
  EXPECT_EQ(game.bitmapManager->sheetsRendered, 117);
  for (const auto& sheet : game.bitmapManager->cachedSheets) {
    ASSERT_TRUE(sheet->bitmaps) << sheet->sheetName;
    EXPECT_FALSE(sheet->isLoadingBitmap) << sheet->sheetName;
    if (std::filesystem::exists(assets / sheet->fileUrl().substr(7))) {
      EXPECT_FALSE(sheet->bitmaps->empty()) << sheet->sheetName;
      EXPECT_TRUE(sheet->getBitmapData(0)) << sheet->sheetName;
    }
  }
  EXPECT_TRUE(game.screen(ScreenKind::Splash));
  EXPECT_TRUE(game.splashScreen);
  h.stepFrames(30);
}

}  // namespace
}  // namespace ph::test
