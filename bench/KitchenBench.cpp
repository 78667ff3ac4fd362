// The kitchen at its busiest and a whole day played: one frame (the day's update and the stage
// drawn by the SDL software renderer at 960 x 640) with all three lobby lines full, nine patties
// on the grid, eight tickets and a burger of twelve layers falling at the build station; and a
// whole day played headless by the scripted careful player, with no drawing.
//
// Run from the build folder with SDL_VIDEODRIVER=dummy; the assets are the build's own. Both
// use the tests' world and scripted player (tests/game), on the generated art.
#include <SDL.h>

#include <benchmark/benchmark.h>

#include <memory>

#include "floor/FloorWorld.h"
#include "kitchen/KitchenPlayer.h"
#include "kitchen/KitchenWorld.h"
#include "managers/CustomerManager.h"
#include "models/BurgerTopping.h"
#include "models/Customer.h"
#include "platform/sdl/SdlRenderer.h"
#include "screens/GrillScreen.h"
#include "screens/OrderScreen.h"
#include "SoftwareTarget.h"

namespace ph::test {
namespace {

// A rank-8 day of eight customers: five orders taken (so the wait and leave lines fill while
// the rest queue), three more tickets, nine patties on the grid, and at the build station a
// bottom bun with eleven toppings dropped in a row.
std::unique_ptr<KitchenWorld> busiestKitchen() {
  auto w = std::make_unique<KitchenWorld>(KitchenOptions{.day = 20, .beforeDay = [](UserData& user) {
                                                             user.cheatLevelUp(8);
                                                           }});
  GameModule& game = *w->game;
  CustomerManager& customers = *game.customerManager;
  while (customers.customerLineup.size() > customers.orderline.size() + customers.waitline.size() +
                                               customers.leaveline.size())
    customers.spawnCustomer();
  for (int taken = 0; taken < 5; ++taken) {
    for (int i = 0; i < 600; ++i) {
      const bool ready = w->hud()->currentStation == "order" && !w->hud()->duringTransition &&
                         !customers.orderline.empty() && !customers.orderline.front()->isWalking &&
                         game.orderScreen->clip->findByPath("takeorder_btn")->visible;
      if (ready) break;
      w->frames(1);
    }
    w->tap(game.orderScreen->clip->findByPath("takeorder_btn"));
    for (int i = 0; i < 600 && !(w->hud()->currentStation == "order" && !w->hud()->duringTransition && i > 20); ++i)
      w->frames(1);
  }
  while (w->tickets().tickets.size() < 8) w->tickets().addTicket(customers.customerLineup.back());
  w->goTo("grill", -1);
  GrillScreen& grill = *game.grillScreen;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      w->pressAt({grill.rawstack->x + 49, grill.rawstack->y + 20});
      w->moveTo({grill.slotX(c) + 43, grill.slotY(r) + 23});
      w->frames(1);
      w->releaseAt({grill.slotX(c) + 43, grill.slotY(r) + 23});
      w->frames(8);
    }
  w->goTo("build", -1);
  for (int i = 0; i < 200 && w->build().isScrollingToBun; ++i) w->frames(1);
  w->tapDropArea();
  for (int layer = 0; layer < 11; ++layer) w->tapDropArea();
  return w;
}

// One frame of the busiest kitchen: the day's update (a tick of the runtime) and the stage
// drawn at 960 x 640, every device pixel (arg 1: what the program does with a software renderer
// and the art at 2 pixels a unit) or at half resolution scaled up (arg 2: its way with art at 1
// pixel a unit in this window; 0: the update alone). The twelve layers are lifted back every ten
// frames so that the burger is always falling.
void BusiestKitchenFrame(benchmark::State& state) {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  std::unique_ptr<KitchenWorld> w = busiestKitchen();
  Burger& burger = w->burger();
  if (burger.parts.size() != 12 || w->game->grillScreen->getTotalPattiesOnGrill() != 9 ||
      w->tickets().tickets.size() != 8) {
    state.SkipWithError("the busiest kitchen did not come together");
    return;
  }
  SoftwareTarget target(960, 640);
  const int reduction = static_cast<int>(state.range(0));
  int frame = 0;
  const int dayFrameBefore = w->game->controls->gameplayTimer;
  for (auto _ : state) {
    if (frame++ % 10 == 0) {
      for (std::size_t i = 0; i < burger.parts.size(); ++i) {
        BurgerTopping& t = *burger.parts[i].topping;
        t.bitmap->y = -40.0 - 25.0 * static_cast<double>(i);
        t.isDropping = true;
        t.dropSpeed = BurgerTopping::dropStartSpeed;
      }
    }
    // One frame of the fake clock: the runtime ticks, the day's loop and every handler run.
    w->frames(1);
    if (reduction == 0) continue;
    target.renderer->renderStageReduced(w->stage(), reduction);
    SDL_RenderFlush(target.sdl);
    target.renderer->endFrame();
  }
  // Every measured frame is a frame of the day.
  state.counters["dayFrames/frame"] = double(w->game->controls->gameplayTimer - dayFrameBefore) / double(frame);
  state.counters["uploads/frame"] = double(target.renderer->textureUploads()) / double(frame);
}
// Arg 0: the update alone.
BENCHMARK(BusiestKitchenFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A whole day (rank 2, day 5: four customers) played by the careful scripted player from the
// lobby's opening to the end of the closing countdown, with no drawing. Set-up is not timed.
void WholeDayHeadless(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto floor = std::make_unique<FloorWorld>(FloorOptions{.testStations = false, .sharedSheets = true});
    floor->newSlot(5, 2);
    floor->startDay();
    KitchenPlayer player(*floor, KitchenPlayer::Style::Careful);
    state.ResumeTiming();
    const bool ended = player.playDay();
    state.PauseTiming();
    state.counters["served"] = static_cast<double>(player.served.size());
    if (!ended) state.SkipWithError("the day never ended");
    floor.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(WholeDayHeadless)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace ph::test
