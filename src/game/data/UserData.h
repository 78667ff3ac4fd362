// The progress of the loaded save slot and every rule that changes it.
//
//   - Save slots: records "pattyhausapp_1".."pattyhausapp_3"; createNewSlot, loadData,
//     saveData, eraseSlot, loadLabelsForSlot. Only this class writes a slot.
//   - Ranks, points, money, the day's sums and averages, wage and pay day.
//   - Unlocks of customers and toppings, the day's pool, newest customer and closer.
//   - Stars, seals, visits, ribbon, shop purchases, badges owned, hint flags.
//   - Cheat codes given as a new slot's name.
//
// Loading never trusts the record: a value of the wrong type, a short or missing list or a
// non-number inside a list is replaced by the creation or padding value, so a damaged slot
// still loads and never disturbs the other two.
#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace ph {

class GameModule;

struct SlotLabel {
  std::string name;
  long long score = 0;
  long long tips = 0;  // cents
  int rank = 0;
  std::string title;
  int day = 0;
};

class UserData {
 public:
  explicit UserData(GameModule& gameObj);

  // --- constants -------------------------------------------------------------------------
  static constexpr const char* saveSlotPrefix = "pattyhausapp_";
  static constexpr const char* saveSlotVersion = "1.0";
  static constexpr int SLOT_COUNT = 3;
  static constexpr int closerCustomers = 7;
  static constexpr int initialCustomers = 6;
  static constexpr int fillerCustomers = 5;
  static constexpr int initialToppings = 10;
  static constexpr int totalBonuses = 17;
  static constexpr int rankMultiplier = 150;
  static constexpr int rankPlateauLimit = 20;
  static constexpr int baseWeeklyWage = 10000;
  static constexpr int wageIncreasePerRank = 500;
  static constexpr int ribbonDaysActive = 3;
  // A cheat code's rank is bounded so that a long number can't stall the slot's creation.
  static constexpr int MAX_CHEAT_RANK = 999;

  static const std::array<std::string, 20> toppingIndexes;
  static const std::array<std::string, 20> toppingNames;
  static const std::array<std::string, 10> trainingFlagNames;
  static const std::array<std::string, 56> rankTitles;

  // Topping index of an identifier, or -1.
  static int toppingIndexOf(const std::string& identifier);
  // "$" + whole dollars with thousands commas + "." + two digits of cents.
  static std::string moneyText(long long cents);
  // L(r): the points at which rank r begins; N(r) = rankLimit(r + 1).
  static long long rankLimit(int rank);

  // --- saved progress --------------------------------------------------------------------
  std::string myName;
  std::string whichCharacter = "dovran";
  int myRank = 1;
  int currentDay = 1;
  long long totalScore = 0;
  long long totalTips = 0;  // cents
  std::vector<int> customersUnlocked, customerStars, customerSeals, customerVisits,
      customerFirstVisit;
  std::vector<int> toppingsUnlocked, toppingsRevealed;
  std::vector<int> bonusUpgrades = std::vector<int>(totalBonuses + 1, 0);
  int lastRibbon = 0;
  std::vector<int> medalsEarned;
  std::vector<int> medalProgress;
  std::vector<int> trainingFlags;

  // --- not saved -------------------------------------------------------------------------
  int whichSlot = 0;
  long long lastRankLimit = 0;
  long long todayScore = 0;
  long long todayTips = 0;
  double todayWaitScore = 0, todayGrillScore = 0, todayBuildScore = 0;
  int todayCustomers = 0;

  // The pool's top-up draws from this (uniform in [0, 1)); tests replace it.
  std::function<double()> random;

  // --- save slots ------------------------------------------------------------------------
  void createNewSlot(int slot, const std::string& playerName, const std::string& character = "dovran");
  void loadData(int slot);
  void saveData();
  void eraseSlot(int slot);
  std::optional<SlotLabel> loadLabelsForSlot(int slot);
  void setupDefaultCustomerData();
  void setupDefaultToppingData();
  void clearScoresForToday();
  static std::string slotRecordName(int slot);

  // --- rank, points and money ------------------------------------------------------------
  int getRank() const { return myRank; }
  int getDay() const { return currentDay; }
  std::string getRankTitle(int rank = -1) const;
  long long getTotalPoints(bool withToday = false) const;
  long long getTodayTotalScore() const { return todayScore; }
  long long getTipsToday() const { return todayTips; }
  std::string getTipsTodayText() const { return moneyText(todayTips); }
  long long getTipsTotal(bool withToday = false) const;
  std::string getTipsTotalText(bool withToday = false) const { return moneyText(getTipsTotal(withToday)); }
  long long getPointsUntilNextRank(bool withToday = false) const;
  double getCurrentPointPercentage(bool withToday = true) const;
  long long getLastRankLimit() const { return rankLimit(myRank); }
  int saveScores();
  long long getWeeklyWage() const { return weeklyWageFor(myRank); }
  // The wage of a week at a rank (a plain rule, no slot needed).
  static long long weeklyWageFor(int rank);
  std::string getWeeklyWageText() const { return moneyText(getWeeklyWage()); }
  bool isPayday() const;
  std::string getPaydayMessage(bool withWage = false) const;

  // --- shop ------------------------------------------------------------------------------
  bool purchaseBonus(int bonusIndex);
  bool hasBonus(const std::string& tag) const;
  bool hasBonus(int bonusIndex) const;
  std::vector<int> getAvailableBonuses() const;
  double getBonusWaitOffset() const;

  // --- badges owned ----------------------------------------------------------------------
  bool hasBadge(int badgeIndex) const;
  void earnBadge(int badgeIndex, const std::string& title = "", long long rewardCents = 0);
  int getTotalBadgesEarned() const;

  // --- customers -------------------------------------------------------------------------
  std::vector<int> getCustomerPool(int count);
  int getNewestCustomer() const;
  int getCloserCustomer() const;
  bool alreadyEarnedCustomer(int customer) const;
  void addToCustomersToday(int customer);
  void recordCustomerVisit(int customer);
  int getCustomerStars(int customer) const;
  int getCustomerSeal(int customer) const;
  int getCustomerFirstDay(int customer) const;
  int getCustomerTotalOrders(int customer) const;
  void earnCustomerStar(int customer, int stars);
  void earnCustomerSeal(int customer, int seal);
  void earnBlueRibbon();
  bool hasRibbon() const;

  // --- the day being played --------------------------------------------------------------
  void addToDailyScore(double waiting, double grilling, double building, long long points,
                       long long tip);
  int getTodayWaitingAverage() const;
  int getTodayGrillAverage() const;
  int getTodayBuildAverage() const;
  int getTodayTotalAverage() const;

  // --- toppings and hints ----------------------------------------------------------------
  bool hasTopping(const std::string& identifier) const;
  std::string getToppingToReveal() const;
  void rememberRevealedTopping(const std::string& identifier);
  bool hasTrained(const std::string& hintName) const;
  void setTrained(const std::string& hintName);

  // --- unlocks and cheats ----------------------------------------------------------------
  void unlockCustomerAndTopping(bool rankedUp, bool markAsSeen = false);
  void checkForCheats(const std::string& name);
  void cheatLevelUp(int targetRank, int seal = 0);

  GameModule& gameObj;

 private:
  static bool validSlot(int slot);
  int customerTotal() const;
  void resetProgress(int slot, const std::string& name, const std::string& character);
  void readRecord(const nlohmann::json& record);
  nlohmann::json progressRecord() const;
  void unlockCustomer(int customer, bool markAsSeen);
  void unlockTopping(int index, bool markAsSeen);
  void everyCustomer(int lastIndex, int seal, int stars);
  static int at(const std::vector<int>& list, int index);
};

}  // namespace ph
