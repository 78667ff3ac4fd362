// While the screens between days are not in the build, a day still begins and ends: the day
// opens at once after its set-up, and its end banks and saves the day and sets up the next.
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "data/UserData.h"
#include "events/GameControls.h"

namespace ph::test {
namespace {

// The day's customer sheets load one after another behind the day's loading clip; the day
// starts when the last has come.
void framesUntilTheDayStarts(GameWorld& world) {
  for (int frame = 0; frame < 300 && world.game->preloadMC; ++frame) world.frames(1);
  ASSERT_FALSE(world.game->preloadMC) << "the day's sheets never finished loading";
}

TEST(DayWithoutScreens, OpensAtOnceAndItsEndSavesAndSetsUpTheNextDay) {
  GameWorld world;
  world.game->userData->createNewSlot(1, "Ann", "dovran");
  world.game->userData->currentDay = 2;
  world.game->setupGame();
  ASSERT_NE(world.game->controls, nullptr);
  framesUntilTheDayStarts(world);
  world.frames(3);
  EXPECT_GT(world.game->controls->gameplayTimer, 0) << "the day's loop runs";

  world.game->userData->todayScore = 120;
  world.game->startEndOfDay();
  EXPECT_EQ(world.game->userData->currentDay, 3);
  EXPECT_EQ(world.game->userData->loadLabelsForSlot(1)->score, 120);
  ASSERT_NE(world.game->controls, nullptr) << "the next day is set up";
  framesUntilTheDayStarts(world);
  world.frames(2);
  EXPECT_GT(world.game->controls->gameplayTimer, 0);
}

TEST(DayWithoutScreens, DayOneIsAnOrdinaryDayWhileTheTutorialIsNotInTheBuild) {
  GameWorld world;
  world.game->userData->createNewSlot(1, "Ann", "dovran");
  world.game->setupGame();
  framesUntilTheDayStarts(world);
  EXPECT_TRUE(world.game->training);
  EXPECT_FALSE(world.game->tutorialRunning());
  EXPECT_FALSE(world.game->isTraining({1}));
  EXPECT_EQ(world.game->totalCookTime, world.game->trainingCookTime) << "day one still cooks faster";
}

TEST(TrainingSteps, AdvanceOnlyFromTheStepsGivenAndEndAfterTheLast) {
  if (!GameModule::TUTORIAL_IN_BUILD) GTEST_SKIP() << "the tutorial is not in this build";
  GameWorld world;
  GameModule& g = *world.game;
  g.training = true;
  g.trainingStep = 1;
  g.finishTrainingStep({2, 8});
  EXPECT_EQ(g.trainingStep, 1);
  g.finishTrainingStep({1, 8});
  EXPECT_EQ(g.trainingStep, 2);
  g.trainingStep = 8;
  g.finishTrainingStep({1, 8});
  EXPECT_EQ(g.trainingStep, 9);
  g.trainingStep = 31;
  EXPECT_TRUE(g.isTraining({31}));
  g.nextTrainingStep();
  EXPECT_EQ(g.trainingStep, 32);
  EXPECT_FALSE(g.training);
  EXPECT_FALSE(g.isTraining({32}));
}

}  // namespace
}  // namespace ph::test
