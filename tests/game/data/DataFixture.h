// A root object with the data objects of a running game, on a headless runtime whose record
// store lives in a fresh temporary folder.
#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "GameWorld.h"
#include "core/GameModule.h"
#include "data/CustomerData.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "managers/ChallengeManager.h"
#include "platform/DisplayObject.h"
#include "platform/RecordStore.h"
#include "platform/Runtime.h"
#include "platform/Sound.h"

namespace ph::datatest {

inline std::filesystem::path freshFolder(const std::string& what) {
  static std::atomic<int> counter{0};
  auto dir = std::filesystem::temp_directory_path() /
             ("pattyhaus-" + what + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// The game's test world with an assets folder of its own (empty but for what a test writes
// or registers) and a fresh record store.
class DataFixture : public ::testing::Test {
 public:
  void SetUp() override {
    test::WorldOptions options;
    options.width = 480;
    options.height = 320;
    options.generatedArt = false;
    options.art = [this](px::Runtime& r) {
      runtime = &r;
      registerArt();
    };
    options.decoder = imageDecoder();
    world = std::make_unique<test::GameWorld>(options);
    gm = world->game;
    folder = world->assets().parent_path();
    store = &world->records();
  }

  void TearDown() override {
    gm.reset();
    world.reset();
  }

  // Art the data objects take from the library; none by default.
  virtual void registerArt() {}
  virtual px::ImageDecoder* imageDecoder() { return nullptr; }

  UserData& user() { return *gm->userData; }
  CustomerData& customers() { return *gm->customerData; }
  ChallengeManager& badges() { return *gm->challengeManager; }
  px::NullSoundSystem& sound() const { return world->sound(); }
  px::Record record(int slot) { return store->load(UserData::slotRecordName(slot)); }
  void writeRecord(int slot, const px::Record& r) { ASSERT_TRUE(store->flush(UserData::slotRecordName(slot), r)); }

  // A new slot with every topping unlocked and revealed.
  void unlockAllToppings() {
    user().toppingsUnlocked.assign(20, 1);
    user().toppingsRevealed.assign(20, 1);
  }

  std::unique_ptr<test::GameWorld> world;
  std::filesystem::path folder;  // holds assets/
  px::Runtime* runtime = nullptr;
  px::RecordStore* store = nullptr;
  std::shared_ptr<GameModule> gm;
};

}  // namespace ph::datatest

namespace ph::datatest {

// "bun_heel patty4 cheese bun_top": an order in one line for comparisons.
inline std::string orderText(const OrderList& order) {
  std::string s;
  for (const OrderLayer& l : order) {
    if (!s.empty()) s += ' ';
    s += l.identifier;
    if (l.isPatty()) s += std::to_string(l.doneness);
  }
  return s;
}

}  // namespace ph::datatest
