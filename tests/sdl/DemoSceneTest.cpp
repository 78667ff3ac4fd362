// The runtime end to end on the headless harness: a clip of a small library with labels
// and nested children, a drag, text, and a frame cut from a sprite sheet, drawn to a PNG
// that is read back and checked pixel by pixel.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/Clip.h"
#include "platform/Stage.h"
#include "platform/SymbolLibrary.h"
#include "platform/TextField.h"
#include "platform/sdl/Headless.h"
#include "platform/sdl/SdlApp.h"

namespace {

constexpr std::uint32_t STAGE_COLOR = 0xFF102030;
constexpr std::uint32_t PANEL = 0xFF2040A0;
constexpr std::uint32_t KNOB = 0xFFFFD000;
constexpr std::uint32_t FRAME_A = 0xFFE02020, FRAME_B = 0xFF20E020, FRAME_EDGE = 0xFFFFFFFF;

const char* LIBRARY = R"({
  "version": 1,
  "symbols": {
    "Panel": {
      "frames": 4, "labels": {"closed": 1, "open": 3}, "stops": [2, 4],
      "children": [
        {"name": "bg", "kind": "shape", "fills": [[0, 0, 200, 100, "#2040A0"]]},
        {"name": "title_txt", "kind": "text", "text": "Pattyhaus", "size": 20, "color": "#FFFFFF",
         "bold": true, "w": 180, "h": 28, "keys": [{"frame": 1, "x": 10, "y": 4}]},
        {"name": "knob", "kind": "symbol", "symbol": "Knob",
         "keys": [{"frame": 1, "x": 20, "y": 60}, {"frame": 3, "x": 150, "y": 60}]}
      ]
    },
    "Knob": {"children": [{"kind": "shape", "fills": [[0, 0, 20, 20, "#FFD000"]]}]}
  }
})";

// 64 x 32, two 32 x 32 frames (red, green), each with a one-pixel white edge.
px::BitmapDataPtr makeSheet() {
  auto sheet = px::BitmapData::create(64, 32, true, 0);
  for (int f = 0; f < 2; ++f) {
    sheet->fillRect({f * 32.0, 0, 32, 32}, FRAME_EDGE);
    sheet->fillRect({f * 32.0 + 1, 1, 30, 30}, f ? FRAME_B : FRAME_A);
  }
  return sheet;
}

std::uint32_t surfacePixel(SDL_Surface* s, int x, int y) {
  return static_cast<std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
}

// The scene: the panel at (100, 100) scaled by 2 (as the game scales its one container), a
// frame of the sheet, and a half-transparent black veil over part of the stage.
class DemoScene : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h_.runtime().library().loadJson(LIBRARY, {}));
    h_.stage().color = STAGE_COLOR;
    scaled_ = px::make<px::Container>();
    scaled_->name = "resizer";
    scaled_->x = 100;
    scaled_->y = 100;
    scaled_->scaleX = scaled_->scaleY = 2;
    h_.stage().addChild(scaled_);
    panel_ = h_.runtime().library().create("Panel");
    panel_->name = "panel";
    scaled_->addChild(panel_);

    auto frame = px::BitmapData::create(32, 32, true, 0);
    frame->copyPixels(*makeSheet(), {32, 0, 32, 32}, {0, 0});
    auto bitmap = px::make<px::Bitmap>(frame);
    bitmap->x = 600;
    bitmap->y = 40;
    h_.stage().addChild(bitmap);

    auto veil = px::make<px::Shape>();
    veil->addRect(0, 500, 960, 140, 0xFF000000);
    veil->alpha = 0.5;
    veil->mouseEnabled = false;
    h_.stage().addChild(veil);
  }
  px::sdl::Headless h_{960, 640};
  px::ContainerPtr scaled_;
  px::ClipPtr panel_;
};

TEST_F(DemoScene, TimelinePlaysToItsStopAndJumpsToLabels) {
  EXPECT_TRUE(panel_->isPlaying());
  h_.stepFrames(3);
  EXPECT_EQ(panel_->currentFrame(), 2);
  EXPECT_FALSE(panel_->isPlaying());
  auto knob = h_.find("resizer/panel/knob");
  ASSERT_TRUE(knob);
  EXPECT_DOUBLE_EQ(knob->x, 20);
  panel_->gotoAndStop("open");
  EXPECT_EQ(panel_->currentLabel(), "open");
  EXPECT_EQ(h_.find("knob", panel_.get()), knob);  // the same object while it stays placed
  EXPECT_DOUBLE_EQ(knob->x, 150);
}

TEST_F(DemoScene, DrawsTheSceneAndADragMovesTheKnob) {
  panel_->gotoAndStop("open");
  auto knob = h_.find("resizer/panel/knob");
  ASSERT_TRUE(knob);
  px::Stage& stage = h_.stage();
  knob->addEventListener(px::EventType::MOUSE_DOWN, [&](px::Event& e) { stage.startDrag(e.currentTarget); });
  stage.addEventListener(px::EventType::MOUSE_UP, [&](px::Event&) { stage.stopDrag(knob.get()); });

  // The knob is at panel (150, 60): stage (400, 220) to (440, 260). Drag it by 60, 40
  // device pixels: 30, 20 in the panel's units.
  h_.press(410, 230);
  h_.move(440, 250);
  h_.move(470, 270);
  h_.release(470, 270);
  h_.stepFrames(1);
  EXPECT_DOUBLE_EQ(knob->x, 180);
  EXPECT_DOUBLE_EQ(knob->y, 80);
  h_.move(600, 300);  // released: no longer follows
  EXPECT_DOUBLE_EQ(knob->x, 180);

  auto shot = h_.saveDir() / "demo.png";
  ASSERT_TRUE(h_.screenshot(shot.string()));
  if (const char* keep = std::getenv("PATTYHAUS_DEMO_PNG")) std::filesystem::copy_file(
      shot, keep, std::filesystem::copy_options::overwrite_existing);
  SDL_Surface* loaded = IMG_Load(shot.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* img = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_EQ(img->w, 960);
  ASSERT_EQ(img->h, 640);

  struct Expect {
    const char* what;
    int x, y;
    std::uint32_t argb;
    int tolerance;
  };
  const Expect expected[] = {
      {"stage background", 5, 5, STAGE_COLOR, 0},
      {"panel, left of the old knob place", 120, 290, PANEL, 0},
      {"knob's old place shows the panel", 420, 240, PANEL, 0},
      {"knob at its new place", 470, 270, KNOB, 0},
      {"knob's far corner", 499, 299, KNOB, 0},
      {"just past the knob", 500, 300, STAGE_COLOR, 0},  // below the panel (it ends at 300)
      {"panel's right edge inside", 499, 150, PANEL, 0},
      {"panel's right edge outside", 500, 150, STAGE_COLOR, 0},
      {"sheet frame edge", 600, 40, FRAME_EDGE, 0},
      {"sheet frame inside (second frame)", 616, 56, FRAME_B, 0},
      {"sheet frame's far edge", 631, 71, FRAME_EDGE, 0},
      {"past the sheet frame", 632, 72, STAGE_COLOR, 0},
      {"veil over the background", 5, 600, 0xFF081018, 2},
  };
  for (const Expect& e : expected) {
    std::uint32_t got = surfacePixel(img, e.x, e.y);
    EXPECT_LE(pxtest::channelDistance(got, e.argb), e.tolerance)
        << e.what << " at " << e.x << "," << e.y << ": got " << std::hex << got;
  }

  // The title: white ink inside its box (panel (10, 4) to (190, 32): stage 120..480 x
  // 108..164) and nowhere else over the panel's top band.
  int ink = 0, stray = 0;
  for (int y = 100; y < 170; ++y) {
    for (int x = 100; x < 500; ++x) {
      std::uint32_t p = surfacePixel(img, x, y);
      bool white = ((p >> 16) & 0xFF) > 0xC0 && ((p >> 8) & 0xFF) > 0xC0 && (p & 0xFF) > 0xC0;
      bool inBox = x >= 120 && x < 480 && y >= 108 && y < 164;
      if (white) (inBox ? ink : stray)++;
    }
  }
  EXPECT_GT(ink, 200);
  EXPECT_EQ(stray, 0);
  SDL_FreeSurface(img);
}

TEST_F(DemoScene, StageSizeAndSaveFolderBelongToTheHarness) {
  int resizes = 0;
  h_.stage().addEventListener(px::EventType::RESIZE, [&](px::Event&) { ++resizes; });
  h_.setStageSize(480, 320);
  h_.setStageSize(480, 320);
  EXPECT_EQ(resizes, 1);
  auto shot = h_.capture();
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 480);
  EXPECT_EQ(shot->height(), 320);

  std::filesystem::path dir = h_.saveDir();
  EXPECT_TRUE(std::filesystem::is_directory(dir));
  EXPECT_EQ(h_.records().folder(), dir);
  px::TextRasterizer* text = &px::textRasterizer();
  {
    px::sdl::Headless other;
    EXPECT_NE(other.saveDir(), dir);
    EXPECT_TRUE(other.records().flush("slot1", {{"day", 3}}));
    dir = other.saveDir();
  }
  EXPECT_FALSE(std::filesystem::exists(dir));
  EXPECT_EQ(&px::textRasterizer(), text);  // a second harness gives the fonts back
}

TEST_F(DemoScene, StepsFramesOnTheFakeClock) {
  auto before = h_.runtime().tickCount();
  double t0 = h_.clock().nowMs();
  h_.stepFrames(30);
  EXPECT_EQ(h_.runtime().tickCount() - before, 30u);
  EXPECT_NEAR(h_.clock().nowMs() - t0, 1000, 1e-6);
  h_.runtime().setFrameRate(0);
  h_.stepFrames(10);
  EXPECT_EQ(h_.runtime().tickCount() - before, 30u);
  // At 1 frame a second a tick comes every 30 frames (the first at once: it is overdue);
  // back at 30, every frame ticks again however the clock's rounding falls.
  h_.runtime().setFrameRate(1);
  h_.stepFrames(95);
  EXPECT_EQ(h_.runtime().tickCount() - before, 34u);
  for (double fps : {30.0, 1.0, 30.0}) {
    h_.runtime().setFrameRate(fps);
    h_.stepFrames(7);
  }
  before = h_.runtime().tickCount();
  h_.stepFrames(3000);
  EXPECT_EQ(h_.runtime().tickCount() - before, 3000u);
}

// The same scene in a real window (the dummy driver in the test run; a display under Xvfb
// when one is given). The window must start at its asked size with the hints set that keep
// one press one event.
TEST_F(DemoScene, ShowsInAWindow) {
  px::sdl::SdlApp app;
  std::string error;
  if (!app.open({960, 640, false}, error)) GTEST_SKIP() << error;
  EXPECT_STREQ(SDL_GetHint(SDL_HINT_TOUCH_MOUSE_EVENTS), "0");
  EXPECT_STREQ(SDL_GetHint(SDL_HINT_MOUSE_TOUCH_EVENTS), "0");
  EXPECT_STREQ(SDL_GetHint(SDL_HINT_RENDER_BATCHING), "1");
  EXPECT_STREQ(SDL_GetWindowTitle(app.window()), "Pattyhaus");
  app.attach(h_.runtime());
  EXPECT_EQ(h_.stage().stageWidth(), 960);
  EXPECT_EQ(h_.stage().stageHeight(), 640);
  app.renderFrame();
  std::uint64_t uploads = app.renderer()->textureUploads();
  // Drawn again as the frame was, without presenting, so the pixels can be read back (text
  // is made at the target's resolution, so another resolution would make it anew).
  if (app.softwareRenderer())
    app.renderer()->renderStageReduced(h_.stage(), px::sdl::SdlApp::softwareReduction(960, 640));
  else
    app.renderer()->renderStage(h_.stage());
  EXPECT_EQ(app.renderer()->textureUploads(), uploads);
  std::vector<std::uint32_t> row(960);
  SDL_Rect line{0, 150, 960, 1};
  ASSERT_EQ(SDL_RenderReadPixels(app.renderer()->sdlRenderer(), &line, SDL_PIXELFORMAT_ARGB8888, row.data(), 960 * 4),
            0);
  EXPECT_EQ(row[5] | 0xFF000000, STAGE_COLOR);
  EXPECT_EQ(row[150] | 0xFF000000, PANEL);
  if (const char* keep = std::getenv("PATTYHAUS_WINDOW_PNG")) {
    std::vector<std::uint32_t> all(960 * 640);
    SDL_RenderReadPixels(app.renderer()->sdlRenderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, all.data(), 960 * 4);
    for (auto& p : all) p |= 0xFF000000;
    px::writePng(*px::BitmapData::fromPixels(960, 640, std::move(all), false), keep);
  }
}

// A window resized (or turned HiDPI) gives the stage the new drawable size, once.
TEST_F(DemoScene, WindowSizeChangesReachTheStage) {
  px::sdl::SdlApp app;
  std::string error;
  if (!app.open({640, 400, false}, error)) GTEST_SKIP() << error;
  app.attach(h_.runtime());
  EXPECT_EQ(h_.stage().stageWidth(), 640);
  EXPECT_EQ(h_.stage().stageHeight(), 400);
  EXPECT_FALSE(h_.stage().supportsTouch());  // no touch screen under the test drivers
  int resizes = 0;
  h_.stage().addEventListener(px::EventType::RESIZE, [&](px::Event&) { ++resizes; });
  SDL_SetWindowSize(app.window(), 800, 500);
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  e.window.data1 = 800;
  e.window.data2 = 500;
  app.handleEvent(e);
  e.window.event = SDL_WINDOWEVENT_RESIZED;
  app.handleEvent(e);
  EXPECT_EQ(h_.stage().stageWidth(), 800);
  EXPECT_EQ(h_.stage().stageHeight(), 500);
  EXPECT_EQ(resizes, 1);
  // The mouse then maps one to one again (no HiDPI under the test drivers).
  std::vector<double> xs;
  h_.stage().addEventListener(px::EventType::MOUSE_DOWN, [&](px::Event& ev) { xs.push_back(ev.stageX); });
  SDL_Event m{};
  m.type = SDL_MOUSEBUTTONDOWN;
  m.button.button = SDL_BUTTON_LEFT;
  m.button.x = 700;
  m.button.y = 450;
  app.handleEvent(m);
  EXPECT_EQ(xs, std::vector<double>{700});
}

}  // namespace

namespace {

// In a window: a frame that would show what the last one showed is neither drawn nor
// presented; a change, or the window system asking for a repaint, draws again.
TEST(WindowFrames, AStillSceneIsPresentedOnce) {
  px::sdl::Headless h(960, 640);
  auto panel = px::make<px::Shape>();
  panel->addRect(0, 0, 200, 100, 0xFFAA5500);
  h.stage().addChild(panel);
  px::sdl::SdlApp app;
  std::string error;
  if (!app.open({960, 640, false}, error)) GTEST_SKIP() << error;
  app.attach(h.runtime());
  EXPECT_TRUE(app.renderFrame());
  for (int i = 0; i < 5; ++i) {
    h.stepFrames(1);
    EXPECT_FALSE(app.renderFrame()) << "frame " << i;
  }
  EXPECT_EQ(app.presentedFrames(), 1u);
  EXPECT_EQ(app.unchangedFrames(), 5u);
  panel->x = 10;
  EXPECT_TRUE(app.renderFrame());
  EXPECT_FALSE(app.renderFrame());
  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  app.handleEvent(exposed);
  EXPECT_TRUE(app.renderFrame());
  EXPECT_EQ(app.presentedFrames(), 3u);
}

}  // namespace
