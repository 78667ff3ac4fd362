// A root object with the data objects of a running game, on a headless runtime whose record
// store lives in a fresh temporary folder.
#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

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

class DataFixture : public ::testing::Test {
 public:
  void SetUp() override {
    folder = freshFolder("data");
    std::filesystem::create_directories(folder / "records");
    std::filesystem::create_directories(folder / "assets");
    store = std::make_unique<px::RecordStore>(folder / "records");
    px::Services services;
    services.clock = &clock;
    services.sound = &sound;
    services.records = store.get();
    services.images = imageDecoder();
    services.assetsDir = folder / "assets";
    runtime = std::make_unique<px::Runtime>(services);
    gm = std::make_shared<GameModule>(*runtime);
    gm->badgeOverlay = px::make<px::Container>();
    registerArt();
    gm->customerData = std::make_unique<CustomerData>(*gm);
    gm->userData = std::make_unique<UserData>(*gm);
    gm->gameData = std::make_unique<GameData>(*gm);
    gm->challengeManager = std::make_unique<ChallengeManager>(*gm);
  }

  void TearDown() override {
    gm.reset();
    runtime.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  // Art the data objects take from the library; none by default.
  virtual void registerArt() {}
  virtual px::ImageDecoder* imageDecoder() { return nullptr; }

  UserData& user() { return *gm->userData; }
  CustomerData& customers() { return *gm->customerData; }
  ChallengeManager& badges() { return *gm->challengeManager; }
  px::Record record(int slot) { return store->load(UserData::slotRecordName(slot)); }
  void writeRecord(int slot, const px::Record& r) { ASSERT_TRUE(store->flush(UserData::slotRecordName(slot), r)); }

  // A new slot with every topping unlocked and revealed.
  void unlockAllToppings() {
    user().toppingsUnlocked.assign(20, 1);
    user().toppingsRevealed.assign(20, 1);
  }

  std::filesystem::path folder;
  px::FakeClock clock;
  px::NullSoundSystem sound;
  std::unique_ptr<px::RecordStore> store;
  std::unique_ptr<px::Runtime> runtime;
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
