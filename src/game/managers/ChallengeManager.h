// The 52 badges of a slot: typed recorders advance their tallies, every badge that is then
// complete and not yet owned is awarded on the spot (owned flag and reward through
// UserData::earnBadge), and a drop-down panel announces each one, one at a time, on the
// badge layer above every screen.
//
// Panel states: waiting for its icon at y -48 (counter 0), coming down (counter 0),
// resting (1 to 119), going up (120), gone; the next queued badge follows at once.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "managers/Challenge.h"
#include "platform/BitmapData.h"
#include "platform/Clip.h"
#include "platform/Events.h"
#include "platform/Loader.h"
#include "utils/ListenerHooks.h"

namespace ph {

class GameModule;

class ChallengeManager {
 public:
  explicit ChallengeManager(GameModule& gameObj);
  ~ChallengeManager();

  static constexpr int BADGE_COUNT = 52;

  // --- reading ---------------------------------------------------------------------------
  int getNumberOfBadges() const { return static_cast<int>(badges.size()); }
  std::string getChallengeTitle(int badgeIndex = -1) const;
  std::string getChallengeDescription(int badgeIndex = -1) const;
  long long getChallengeRewardAmount(int badgeIndex = -1) const;
  std::string getBadgeTallyString(int badgeIndex) const;

  // --- recorders -------------------------------------------------------------------------
  void recordRank(int rank);
  void recordUnlockTopping();
  void recordUpgrade(const std::string& tag);
  void recordCustomerSeal(int level = 0, const std::string& sealName = "");
  void recordRibbon();
  void recordPayDay();
  void recordServiceQuality(double quality = 100);
  void recordServeOrder(const std::string& customerName, double waiting, double grilling,
                        double building, double points, const std::vector<std::string>& toppingNames);

  // --- saving ----------------------------------------------------------------------------
  std::vector<int> getMedalProgressArray() const;
  void populateMedalProgress(const std::vector<int>& progress);
  void resetAllTallies();

  GameModule& gameObj;
  std::vector<Challenge> badges;
  std::vector<int> badgeQueue;  // oldest first; the first is the one shown
  px::ClipPtr badgeDropdown;
  double dropdownX = 240;
  double dropdownHeight = 48;
  double dropdownStartY = -48;
  double dropdownSpeed = 4;
  int dropdownOnScreenTimer = 0;
  int dropdownOnScreenWait = 120;
  bool thumbIsLoaded = false;
  std::shared_ptr<px::Loader> thumbLoader;
  px::BitmapPtr thumbIcon;

 private:
  void award(int badgeIndex);
  void showEarningBadge(int badgeIndex);
  void checkForDisplayingBadges();
  void loadBadgeIcon(int badgeIndex);
  void thumbLoaded();
  void thumbLoadError(const std::string& error);
  void animateBadgeDropdown();
  void clickBadgeDropdown();
  void removeDropdown();
  void detachLoader();
  bool validIndex(int badgeIndex) const { return badgeIndex >= 0 && badgeIndex < getNumberOfBadges(); }

  // The shown panel's listeners and the icon loader's; both come off when the manager goes.
  ListenerHooks panelHooks_;
  ListenerHooks loaderHooks_;
};

}  // namespace ph
