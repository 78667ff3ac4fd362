/*
 * Draws bitmaps, fills and whole stages through SdlRenderer into an in-memory surface and compares
 * the pixels read back with expected colours. The fixture owns the surface, the SDL renderer on
 * top of it and the renderer under test, which must be torn down in the reverse order. Tests draw
 * first and then call pixel(), which flushes SDL's queue before it reads. The texture cache is
 * checked through its counters, and placement, blending and clipping through a table of cases that
 * share one test body. The last test calls a plain calculation and needs no surface.
 */
#include "platform/sdl/SdlRenderer.h"

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/BitmapData.h"
#include "platform/Stage.h"
#include "platform/sdl/SdlApp.h"

namespace {

// Colours are 0xAARRGGBB, the layout of the surface too, so a constant can be compared with a
// pixel directly.
constexpr std::uint32_t BACKGROUND = 0xFF000000;
constexpr std::uint32_t RED = 0xFFFF0000;

// A software renderer drawing into a 64 x 64 surface, read back pixel by pixel.
class SurfaceTarget : public testing::Test {
 protected:
  void SetUp() override {
    // ARGB8888 gives one 32-bit word per pixel, which is what pixel() relies on when it casts the
    // buffer.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface_, nullptr);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(sdl_, nullptr);
    renderer_ = std::make_unique<px::sdl::SdlRenderer>(sdl_);
    clear();
  }
  // GoogleTest calls this even when an ASSERT in SetUp has failed, hence the null checks. The
  // renderer under test goes first, while the SDL renderer it was given still exists, and the
  // surface last, because the software renderer draws into it.
  void TearDown() override {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  void clear() {
    // Opaque black equals BACKGROUND, so a pixel that nothing touched compares exactly.
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
  }
  std::uint32_t pixel(int x, int y) {
    // SDL may queue draw commands; without the flush the surface could still show the state before
    // the last draw.
    SDL_RenderFlush(sdl_);
    // The pitch is in bytes, so it is divided by 4 to step in pixels; a row may be longer than 64
    // * 4 = 256 bytes.
    return static_cast<std::uint32_t*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
  }
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<px::sdl::SdlRenderer> renderer_;
};

TEST_F(SurfaceTarget, UploadsATextureOnlyWhenTheDataChanges) {
  auto data = px::BitmapData::create(8, 8, true, RED);
  auto draw = [&] { renderer_->drawBitmap(*data, data->rect(), {}, 1, false, false); };
  draw();
  draw();
  EXPECT_EQ(renderer_->textureUploads(), 1u);
  EXPECT_EQ(pixel(3, 3), RED);

  // Changing one pixel has to trigger exactly one more upload: the count goes from 1 to 2 and
  // stays there on the next unchanged draw, while the data keeps a single cache entry.
  data->setPixel32(3, 3, 0xFF00FF00);
  draw();
  EXPECT_EQ(renderer_->textureUploads(), 2u);
  EXPECT_EQ(pixel(3, 3), 0xFF00FF00u);
  draw();
  EXPECT_EQ(renderer_->textureUploads(), 2u);
  EXPECT_EQ(renderer_->cachedTextures(), 1u);

  // A second data shown from the same pixels is its own texture.
  auto copy = data->clone();
  renderer_->drawBitmap(*copy, copy->rect(), {}, 1, false, false);
  EXPECT_EQ(renderer_->cachedTextures(), 2u);
  // Two uploads for the first data and one for its clone.
  EXPECT_EQ(renderer_->textureUploads(), 3u);
}

TEST_F(SurfaceTarget, DropsTheTextureOfDisposedData) {
  auto data = px::BitmapData::create(8, 8, true, RED);
  renderer_->drawBitmap(*data, data->rect(), {}, 1, false, false);
  ASSERT_EQ(renderer_->cachedTextures(), 1u);
  data->dispose();
  // Wipes the red of the first draw, which would otherwise hide whether the second one painted.
  clear();
  // The draw call itself has to notice the disposed data, drop its texture and paint nothing. The
  // rectangle is spelled out so that the request stays 8 x 8 whatever rect() gives after
  // dispose().
  renderer_->drawBitmap(*data, {0, 0, 8, 8}, {}, 1, false, false);
  EXPECT_EQ(renderer_->cachedTextures(), 0u);
  EXPECT_EQ(pixel(3, 3), BACKGROUND);
}

TEST_F(SurfaceTarget, EvictsTexturesLeftUndrawn) {
  auto kept = px::BitmapData::create(4, 4, true, RED);
  auto gone = px::BitmapData::create(4, 4, true, RED);
  renderer_->drawBitmap(*gone, gone->rect(), {}, 1, false, false);
  // The <= makes one more frame than the limit: with a limit of 3 there would be four endFrame()
  // calls. The kept data is drawn in each of them and so never grows old, while the other was
  // drawn only before the first.
  for (std::uint64_t f = 0; f <= px::sdl::SdlRenderer::EVICT_AFTER_FRAMES; ++f) {
    renderer_->drawBitmap(*kept, kept->rect(), {}, 1, false, false);
    renderer_->endFrame();
  }
  EXPECT_EQ(renderer_->cachedTextures(), 1u);
  // Drawing the kept one again needs no new upload.
  std::uint64_t uploads = renderer_->textureUploads();
  renderer_->drawBitmap(*kept, kept->rect(), {}, 1, false, false);
  EXPECT_EQ(renderer_->textureUploads(), uploads);
}

// What a drawing puts where: exact for opaque pixels, within a step or two where blended.
struct DrawCase {
  // Becomes part of the test's name through the lambda at the end of the table, so it must be
  // unique and made of letters and digits.
  const char* name;
  // Gets the renderer and the 8 x 8 test picture; the fill and clip cases ignore the picture.
  std::function<void(px::sdl::SdlRenderer&, const px::BitmapData&)> draw;
  std::vector<std::tuple<int, int, std::uint32_t, int>> expected;  // x, y, argb, tolerance
};

// Each case runs with its own SetUp, so it starts on a black surface with an empty cache.
class SurfaceDrawing : public SurfaceTarget, public testing::WithParamInterface<DrawCase> {};

TEST_P(SurfaceDrawing, PutsPixelsWhereTheyBelong) {
  // 8 x 8: red, with a blue top-left quarter to show orientation.
  auto data = px::BitmapData::create(8, 8, true, RED);
  // Blue covers 0 to 3 on both axes and red the rest, so a flip or a turn shows up as a swapped
  // colour.
  data->fillRect({0, 0, 4, 4}, 0xFF0000FF);
  GetParam().draw(*renderer_, *data);
  for (auto [x, y, argb, tol] : GetParam().expected) {
    std::uint32_t got = pixel(x, y);
    // The tolerance applies to the worst single channel, alpha included. EXPECT rather than ASSERT
    // reports all wrong points of a case in one run.
    EXPECT_LE(pxtest::channelDistance(got, argb), tol)
        << "at " << x << "," << y << " got " << std::hex << got << " wanted " << argb;
  }
}

// Points are chosen just inside and just outside each edge: 8 x 8 moved to 10,20 fills x 10 to 17
// and y 20 to 27, so 17,27 is red and 18,27 is background. A matrix {a, b, c, d, tx, ty} maps x to
// a*x + c*y + tx and y to b*x + d*y + ty. The quarter turn thus sends x,y to 40 - y,x, and the
// blue quarter lands on x 36 to 39, y 0 to 3. Half alpha over black gives 255 * 0.5, about 0x80.
INSTANTIATE_TEST_SUITE_P(
    Cases, SurfaceDrawing,
    testing::Values(
        DrawCase{"Translated",
                 [](auto& r, auto& d) { r.drawBitmap(d, d.rect(), {1, 0, 0, 1, 10, 20}, 1, false, false); },
                 {{10, 20, 0xFF0000FF, 0}, {17, 27, RED, 0}, {9, 20, BACKGROUND, 0}, {18, 27, BACKGROUND, 0},
                  {10, 28, BACKGROUND, 0}}},
        DrawCase{"SnappedToWholePixels",
                 [](auto& r, auto& d) { r.drawBitmap(d, d.rect(), {1, 0, 0, 1, 10.4, 19.6}, 1, false, true); },
                 {{10, 20, 0xFF0000FF, 0}, {17, 27, RED, 0}, {9, 20, BACKGROUND, 0}, {10, 19, BACKGROUND, 0}}},
        DrawCase{"ScaledTwice",
                 [](auto& r, auto& d) { r.drawBitmap(d, d.rect(), {2, 0, 0, 2, 0, 0}, 1, false, false); },
                 {{7, 7, 0xFF0000FF, 0}, {8, 8, RED, 0}, {15, 15, RED, 0}, {16, 16, BACKGROUND, 0}}},
        DrawCase{"RotatedQuarterTurn",
                 // 90 degrees clockwise about the origin, moved back into view: the blue
                 // corner lands top right.
                 [](auto& r, auto& d) { r.drawBitmap(d, d.rect(), {0, 1, -1, 0, 40, 0}, 1, false, false); },
                 {{38, 1, 0xFF0000FF, 0}, {33, 1, RED, 0}, {38, 6, RED, 0}, {41, 1, BACKGROUND, 0}}},
        DrawCase{"SourceRectangleOnly",
                 [](auto& r, auto& d) { r.drawBitmap(d, {4, 4, 4, 4}, {1, 0, 0, 1, 0, 0}, 1, false, false); },
                 {{4, 4, RED, 0}, {7, 7, RED, 0}, {3, 3, BACKGROUND, 0}}},
        DrawCase{"HalfAlphaBlendsOverTheTarget",
                 [](auto& r, auto& d) { r.drawBitmap(d, d.rect(), {}, 0.5, false, false); },
                 {{6, 6, 0xFF800000, 2}, {1, 1, 0xFF000080, 2}}},
        DrawCase{"FillWithItsOwnAlpha",
                 [](auto& r, auto&) { r.fillRect({0, 0, 10, 10}, {}, 0x80FFFFFF, 1); },
                 {{5, 5, 0xFF808080, 2}, {10, 10, BACKGROUND, 0}}},
        DrawCase{"FillTransformed",
                 [](auto& r, auto&) { r.fillRect({0, 0, 5, 5}, {2, 0, 0, 2, 20, 20}, 0xFF00FF00, 1); },
                 {{20, 20, 0xFF00FF00, 0}, {29, 29, 0xFF00FF00, 0}, {30, 30, BACKGROUND, 0}}},
        DrawCase{"NestedClipsIntersect",
                 [](auto& r, auto&) {
                   r.pushClip({0, 0, 20, 20});
                   // Covers 10 to 49 by itself, but within the outer clip only 10 to 19 is left,
                   // so 9,15 and 20,20 stay black.
                   r.pushClip({10, 10, 40, 40});
                   r.fillRect({0, 0, 64, 64}, {}, 0xFFFFFFFF, 1);
                   r.popClip();
                   // Lies wholly outside the inner clip, so it shows at 2,2 only if the pop
                   // brought the outer one back.
                   r.fillRect({0, 0, 5, 5}, {}, 0xFF00FF00, 1);
                   r.popClip();
                   // Lies outside both clips and shows only if the last pop switched clipping off.
                   r.fillRect({60, 60, 4, 4}, {}, 0xFFFF0000, 1);
                 },
                 {{10, 10, 0xFFFFFFFF, 0}, {19, 19, 0xFFFFFFFF, 0}, {20, 20, BACKGROUND, 0},
                  {9, 15, BACKGROUND, 0}, {30, 30, BACKGROUND, 0}, {2, 2, 0xFF00FF00, 0}, {62, 62, RED, 0}}},
        DrawCase{"DisjointClipsShowNothing",
                 [](auto& r, auto&) {
                   r.pushClip({0, 0, 10, 10});
                   // Shares no pixel with the first clip. The empty intersection must not be taken
                   // for having no clip, which would turn the whole surface white.
                   r.pushClip({20, 20, 10, 10});
                   r.fillRect({0, 0, 64, 64}, {}, 0xFFFFFFFF, 1);
                   r.popClip();
                   r.popClip();
                 },
                 {{5, 5, BACKGROUND, 0}, {25, 25, BACKGROUND, 0}, {0, 0, BACKGROUND, 0}}}),
    [](const testing::TestParamInfo<DrawCase>& i) { return std::string(i.param.name); });

// Half resolution, scaled up: what lies on even device pixels stays where it was; only
// edges between them may move by a pixel.
TEST_F(SurfaceTarget, ReducedDrawingMatchesFullDrawingAwayFromEdges) {
  auto stage = std::make_shared<px::Stage>();
  stage->setSize(64, 64);
  stage->color = 0xFF203040;
  auto block = px::make<px::Shape>();
  // Fills x 10 to 29 and y 10 to 39. These edges and those of the bitmap at 40,8 are even, so they
  // fall between the pixels of the half-size drawing.
  block->addRect(10, 10, 20, 30, 0xFFFF8000);
  stage->addChild(block);
  auto data = px::BitmapData::create(16, 16, true, 0xFF00C0C0);
  auto bitmap = px::make<px::Bitmap>(data);
  bitmap->x = 40;
  bitmap->y = 8;
  stage->addChild(bitmap);

  // All coordinates are even; the points lie on the block, on the bitmap and on the bare stage.
  const std::pair<int, int> points[] = {{2, 2}, {12, 12}, {28, 38}, {20, 50}, {42, 10}, {54, 22}, {60, 60}};
  renderer_->renderStage(*stage);
  // Both drawings use the same surface, so the full one is saved before it is cleared.
  std::vector<std::uint32_t> full;
  for (auto [x, y] : points) full.push_back(pixel(x, y));
  clear();
  renderer_->renderStageReduced(*stage, 2);
  for (std::size_t i = 0; i < std::size(points); ++i)
    EXPECT_EQ(pixel(points[i].first, points[i].second), full[i]) << points[i].first << "," << points[i].second;
  // Two blank drawings would match as well, so one point on the block and one on the bitmap are
  // pinned to their real colours.
  EXPECT_EQ(full[1], 0xFFFF8000u);
  EXPECT_EQ(full[4], 0xFF00C0C0u);
}

// A picture with no see-through pixel is copied rather than blended; it must still blend when
// drawn faded, and once a pixel of it turns see-through.
TEST_F(SurfaceTarget, OpaquePicturesAreCopiedUntilTheyAreFadedOrSeeThrough) {
  constexpr std::uint32_t BLUE = 0xFF0000FF;
  auto under = px::BitmapData::create(16, 16, true, BLUE);
  auto data = px::BitmapData::create(8, 8, true, RED);
  auto draw = [&](double alpha) {
    clear();
    renderer_->drawBitmap(*under, under->rect(), {}, 1, false, false);
    renderer_->drawBitmap(*data, data->rect(), {}, alpha, false, false);
  };
  draw(1);
  EXPECT_EQ(pixel(2, 2), RED);
  // 12,12 lies on the 16 x 16 blue picture but beyond the 8 x 8 red one.
  EXPECT_EQ(pixel(12, 12), BLUE) << "only the picture's own rectangle is copied";

  draw(0.5);
  // Half red over blue: red is about 255 * 0.5 = 128 and blue keeps the other 127. A plain copy
  // would leave no blue.
  const std::uint32_t half = pixel(2, 2);
  EXPECT_NEAR(double((half >> 16) & 0xFF), 128, 2) << std::hex << half;
  EXPECT_NEAR(double(half & 0xFF), 127, 2) << std::hex << half;

  // The data has already been drawn as opaque, so that finding must be renewed when its pixels
  // change.
  data->setPixel32(2, 2, 0x00000000);
  draw(1);
  EXPECT_EQ(pixel(2, 2), BLUE) << "a see-through pixel shows what lies under it";
  EXPECT_EQ(pixel(3, 3), RED);

  data->fillRect(data->rect(), RED);
  draw(1);
  EXPECT_EQ(pixel(2, 2), RED);
}

// Text is made at the density its scale asks for (a tip badge growing in passes 1.17, say), and
// its logical size, rounded to whole units, can then reach past the stored pixels: the picture
// is drawn all the same, whole, at every such density and scale.
TEST_F(SurfaceTarget, PicturesWhoseUnitsOverrunTheirPixelsAreStillDrawn) {
  for (double density : {1.0, 1.09375, 1.171875, 0.6875, 1.890625}) {
    for (double scale : {1.0, 1.16, 0.68}) {
      clear();
      auto data = px::BitmapData::create(30, 20, true, RED, density);
      renderer_->drawBitmap(*data, data->rect(), px::Matrix{scale, 0, 0, scale, 4, 4}, 1, true, true);
      int lit = 0;
      // Only pure RED counts, so an edge pixel mixed with black is left out.
      for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) lit += pixel(x, y) == RED;
      // The 30 x 20 are logical units, so the area depends on the scale and not on the density: at
      // 1.16 it is 34.8 * 23.2, about 807 pixels. The 12 percent leaves room for edges rounded to
      // whole pixels.
      const double expected = 30 * scale * 20 * scale;
      EXPECT_NEAR(lit, expected, expected * 0.12) << "density " << density << ", scale " << scale;
    }
  }
}

TEST_F(SurfaceTarget, DroppedTexturesAreUploadedAgain) {
  auto data = px::BitmapData::create(8, 8, true, RED);
  renderer_->drawBitmap(*data, data->rect(), {}, 1, false, false);
  renderer_->dropTextures();
  EXPECT_EQ(renderer_->cachedTextures(), 0u);
  clear();
  renderer_->drawBitmap(*data, data->rect(), {}, 1, false, false);
  // The counter runs on across dropTextures(): one upload before it and one after.
  EXPECT_EQ(renderer_->textureUploads(), 2u);
  EXPECT_EQ(pixel(4, 4), RED);
}

TEST(SoftwareReduction, DrawsNearTheLogicalDetailTimesTheArtsDensity) {
  // Width, height, density and expected factor. The rows agree with the smaller of width / 480 and
  // height / 320, divided by the density, rounded down and at least 1; a density below 1 counts as
  // 1. 1920 x 1080 gives min(4, 3.375) = 3, and at density 2 it gives 1.69, so 1.
  const std::tuple<int, int, double, int> cases[] = {
      {480, 320, 1, 1},   {960, 640, 1, 2},    {959, 640, 1, 1},   {1920, 1080, 1, 3}, {3840, 2160, 1, 6},
      {2560, 640, 1, 2},  {100, 100, 1, 1},    {0, 0, 1, 1},       {960, 640, 2, 1},   {1920, 1280, 2, 2},
      {1920, 1080, 2, 1}, {3840, 2160, 2, 3},  {480, 320, 2, 1},   {960, 640, 0.5, 2}};
  for (auto [w, h, density, factor] : cases)
    EXPECT_EQ(px::sdl::SdlApp::softwareReduction(w, h, density), factor) << w << "x" << h << " at " << density;
}

}  // namespace
