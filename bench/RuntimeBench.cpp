// What a frame costs: one tick (timelines, frame handlers) plus drawing the stage with the
// SDL software renderer, and cutting a sprite sheet into frames as the game does at start.
#include <SDL.h>

#include <benchmark/benchmark.h>

#include "platform/Clip.h"
#include "platform/Stage.h"
#include "platform/SymbolLibrary.h"
#include "platform/TextField.h"
#include "platform/sdl/Headless.h"
#include "platform/sdl/SdlRenderer.h"
#include "SoftwareTarget.h"

namespace {

constexpr int GROUPS = 10;
constexpr int BITMAPS_PER_GROUP = 30;  // 300 bitmaps in all
constexpr int TEXTS_PER_GROUP = 5;     // 50 text fields

// Ten groups, each an outer clip holding an inner clip; the inner one has 30 bitmaps cut
// from one sheet, tweening across 30 frames, and 5 text fields. With `effects`, a third of
// the bitmaps also turn and a quarter fade (the software renderer's slow cases).
void buildLibrary(px::SymbolLibrary& lib, bool effects) {
  auto sheet = px::BitmapData::create(256, 256, true, 0);
  for (int i = 0; i < 16; ++i)
    sheet->fillRect({double(i % 4) * 64, double(i / 4) * 64, 60, 60}, 0xFF000000u | (0x0F0F0Fu * (i + 1)));
  lib.addImage("sheet", sheet);

  px::SymbolDef inner;
  inner.name = "Inner";
  inner.totalFrames = 30;
  for (int i = 0; i < BITMAPS_PER_GROUP; ++i) {
    px::PlacementDef p;
    p.kind = px::PlacementDef::Kind::Bitmap;
    p.image = "sheet";
    p.sourceRect = px::Rect{double(i % 4) * 64, double((i / 4) % 4) * 64, 64, 64};
    p.lastFrame = 30;
    px::PlacementKey a, b;
    a.frame = 1;
    a.x = (i % 6) * 14;
    a.y = (i / 6) * 12;
    a.tween = true;
    b = a;
    b.frame = 30;
    b.x += 10;
    b.rotation = (effects && i % 3 == 0) ? 20 : 0;
    b.alpha = (effects && i % 4 == 0) ? 0.5 : 1;
    p.keys = {a, b};
    inner.placements.push_back(p);
  }
  for (int i = 0; i < TEXTS_PER_GROUP; ++i) {
    px::PlacementDef p;
    p.kind = px::PlacementDef::Kind::Text;
    p.name = "t" + std::to_string(i);
    p.text = "Order up " + std::to_string(i);
    p.format.size = 10;
    p.format.color = 0xFFFFFFFF;
    p.boxWidth = 80;
    p.boxHeight = 14;
    p.lastFrame = 30;
    px::PlacementKey k;
    k.y = 60 + i * 14;
    p.keys = {k};
    inner.placements.push_back(p);
  }
  lib.addSymbol(inner);

  px::SymbolDef outer;
  outer.name = "Outer";
  px::PlacementDef child;
  child.kind = px::PlacementDef::Kind::Symbol;
  child.name = "inner";
  child.symbol = "Inner";
  child.keys = {px::PlacementKey{}};
  outer.placements.push_back(child);
  lib.addSymbol(outer);
}

// The game's scene: everything in one container scaled to the device, as the game does
// (scale 2 for a 960 x 640 stage), or at 1 for the drawn-small-then-scaled strategy.
struct Scene {
  Scene(double scale, int w, int h, bool effects = false) : harness(w, h) {
    buildLibrary(harness.runtime().library(), effects);
    auto root = px::make<px::Container>();
    root->scaleX = root->scaleY = scale;
    harness.stage().addChild(root);
    for (int g = 0; g < GROUPS; ++g) {
      auto clip = harness.runtime().library().create("Outer");
      clip->x = (g % 5) * 95;
      clip->y = (g / 5) * 150 + 10;
      root->addChild(clip);
      for (int t = 0; t < TEXTS_PER_GROUP; ++t)
        texts.push_back(std::dynamic_pointer_cast<px::TextField>(clip->findByPath("inner/t" + std::to_string(t))));
    }
  }
  // A few texts change each frame, as counters and timers do.
  void touchTexts(int frame) {
    for (int i = 0; i < 5; ++i) {
      auto& t = texts[std::size_t((frame * 5 + i) % int(texts.size()))];
      if (t) t->setText(std::to_string(frame).insert(0, 1, '$'));
    }
  }
  px::sdl::Headless harness;
  std::vector<px::TextFieldPtr> texts;
};

// One whole frame: a tick, then the stage drawn by the software renderer at 960 x 640,
// either every device pixel (first arg 1) or at half resolution scaled up (2, what the
// program does with a software renderer); second arg 1: with turning and fading bitmaps.
void BM_TickAndDraw960x640(benchmark::State& state) {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  const int reduction = int(state.range(0));
  Scene scene(2, 960, 640, state.range(1) != 0);
  SoftwareTarget target(960, 640);
  int frame = 0;
  for (auto _ : state) {
    scene.touchTexts(frame++);
    scene.harness.runtime().tick();
    target.renderer->renderStageReduced(scene.harness.stage(), reduction);
    SDL_RenderFlush(target.sdl);
    target.renderer->endFrame();
  }
  state.counters["uploads/frame"] = double(target.renderer->textureUploads()) / double(frame);
}
BENCHMARK(BM_TickAndDraw960x640)->ArgsProduct({{1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);

// The tick alone (timelines, tweens, frame handlers, text changes).
void BM_TickOnly(benchmark::State& state) {
  Scene scene(2, 960, 640, true);
  int frame = 0;
  for (auto _ : state) {
    scene.touchTexts(frame++);
    scene.harness.runtime().tick();
  }
}
BENCHMARK(BM_TickOnly)->Unit(benchmark::kMillisecond);

// Drawing alone, same two strategies, scene still.
void BM_Draw960x640(benchmark::State& state) {
  const int reduction = int(state.range(0));
  Scene scene(2, 960, 640);
  SoftwareTarget target(960, 640);
  for (auto _ : state) {
    target.renderer->renderStageReduced(scene.harness.stage(), reduction);
    SDL_RenderFlush(target.sdl);
    target.renderer->endFrame();
  }
}
BENCHMARK(BM_Draw960x640)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_CutSheet1024Into64(benchmark::State& state) {
  auto sheet = px::BitmapData::create(1024, 1024, true, 0xFF336699);
  for (auto _ : state) {
    std::vector<px::BitmapDataPtr> frames;
    frames.reserve(256);
    for (int y = 0; y < 1024; y += 64) {
      for (int x = 0; x < 1024; x += 64) {
        auto f = px::BitmapData::create(64, 64, true, 0);
        f->copyPixels(*sheet, {double(x), double(y), 64, 64}, {0, 0});
        frames.push_back(std::move(f));
      }
    }
    benchmark::DoNotOptimize(frames.data());
  }
}
BENCHMARK(BM_CutSheet1024Into64)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
