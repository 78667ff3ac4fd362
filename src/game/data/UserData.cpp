/*
 * Keeps one player's progress in memory, decides what each day, rank and purchase unlocks, and
 * moves it to and from numbered save slots. createNewSlot or loadData fills the fields and sets
 * the slot that saveData later writes to. During a day, addToCustomersToday and addToDailyScore
 * gather the today fields; saveScores then folds them into the totals, applies unlocks, moves to
 * the next day and saves. Customers, toppings, bonuses, badges and hints are int lists whose
 * position is the item's number, with 1 for owned or seen. The challenge manager may be absent, so
 * it is tested before each call.
 */
#include "data/UserData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <random>

#include "api/utils/MathUtility.h"
#include "api/utils/StringUtility.h"
#include "api/utils/Tracer.h"
#include "core/GameModule.h"
#include "data/CustomerData.h"
#include "data/GameData.h"
#include "managers/ChallengeManager.h"
#include "platform/RecordStore.h"

namespace ph {

using nlohmann::json;

// The position here is the topping number used by toppingsUnlocked, toppingsRevealed, the saved
// lists and the rank table in unlockCustomerAndTopping. Reordering the entries would change what
// existing saves mean.
const std::array<std::string, 20> UserData::toppingIndexes = {
    "bun_heel", "bun_top", "lettuce", "tomato",    "onion",   "pickle",     "patty",
    "cheese",   "ketchup", "mustard", "mayo",      "bacon",   "bbq",        "swiss",
    "mushrooms", "awesome", "pepperjack", "onionring", "jalapenos", "egg"};

// Display names, parallel to toppingIndexes: entry 11 is "bacon" there and "Bacon" here. The two
// must keep the same order.
const std::array<std::string, 20> UserData::toppingNames = {
    "Bun",           "Bun Top",        "Lettuce",           "Tomato",     "Onion",
    "Pickle",        "Patty",          "American Cheese",   "Ketchup",    "Mustard",
    "Mayo",          "Bacon",          "BBQ Sauce",         "Swiss Cheese", "Mushrooms",
    "Awesome Sauce", "Pepperjack Cheese", "Onion Ring",     "Jalapeños",  "Fried Egg"};

// The position is the index into the saved trainingFlags list, so moving a name would attach old
// flags to another hint.
const std::array<std::string, 10> UserData::trainingFlagNames = {
    "ticketbuttons", "tickettray", "tickettrayclose", "trashgrill", "trashbuild",
    "closer",        "critic",     "boostbutton",     "grilltimer", "ribbon"};

// Indexed directly by rank, so rank 1 is "Newbie" and entry 0 only keeps the numbering straight.
// The last index is 55; getRankTitle gives that title to higher ranks too.
const std::array<std::string, 56> UserData::rankTitles = {
      "!", "Newbie", "Trainee", "Tray Cleaner",
      "Cashier", "Burger Builder", "Part-Time Cook", "Grill Cook",
      "Sandwich Artist", "Line Cook", "Head Cook", "Ticket Handler",
      "Patty Flipper", "Order Attendant", "Sandwich Builder", "Burger Stacker",
      "Beef Griller", "Burger Topper", "Tip Wrangler", "Lettuce Lover",
      "Tomato Pro", "Onion Wrangler", "Cheese Champ", "Pickle Pro",
      "Master of Mayo", "BBQ Saucer", "Ketchup Fan", "Mustard Master",
      "Bacon Buddy", "Onion Ringer", "Pepperjack Hero", "Swiss Expert",
      "Rare Griller", "Secret Saucer", "Bun Slicer", "Jalapeño Hero",
      "Egg Fryer", "Patty Presser", "Grease Griller", "Grill Expert",
      "Build Master", "Burger Lover", "Spatula Pro", "Well-Done Master",
      "Meat Lover", "Top Topper", "Charbroiler", "Pattyhaus Buddy",
      "Burger Master", "Part-Time Manager", "Pattyhaus Manager", "Master of Burgers",
      "Ultimate Cook", "Sandwich Expert", "Burger Champion", "Better Than Grumbo!"
};

// --- reading a record that may be damaged ------------------------------------------------
namespace {

// Also below 2 to the 53rd, so a whole number in this range passes through double without losing a
// unit.
constexpr double MAX_AMOUNT = 1e15;  // points and cents: far beyond play, safe in long long
constexpr double MAX_LIST_VALUE = 1e9;  // counts and flags; leaves room to count on

// A missing key, a wrong type, a non-finite value and a record that is no object all give nullopt,
// so a reader supplies its default with one value_or. Numbers stored as text are not converted.
std::optional<double> numberAt(const json& record, const char* key) {
  if (!record.is_object()) return std::nullopt;
  auto it = record.find(key);
  if (it == record.end() || !it->is_number()) return std::nullopt;
  const double v = it->get<double>();
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<std::string> textAt(const json& record, const char* key) {
  if (!record.is_object()) return std::nullopt;
  auto it = record.find(key);
  if (it == record.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// Rounds down, then clamps while still a double, because casting an out-of-range double to int is
// undefined. With limits 1 and 1000000, 3.9 gives 3, 0.4 gives 1 and 5e9 gives 1000000.
int clampToInt(double v, int lo, int hi) {
  if (!std::isfinite(v)) return lo;
  return static_cast<int>(std::clamp(std::floor(v), double(lo), double(hi)));
}

// Expects a finite value, which numberAt ensures for the callers here; there is no NaN test as in
// clampToInt.
long long clampAmount(double v) {
  return static_cast<long long>(std::clamp(std::floor(v), -MAX_AMOUNT, MAX_AMOUNT));
}

int listEntry(const json& v) {
  if (!v.is_number()) return 0;
  return clampToInt(v.get<double>(), static_cast<int>(-MAX_LIST_VALUE), static_cast<int>(MAX_LIST_VALUE));
}

// A list of whole numbers; a non-number entry reads as 0. nullopt when not a list.
std::optional<std::vector<int>> listAt(const json& record, const char* key) {
  if (!record.is_object()) return std::nullopt;
  auto it = record.find(key);
  if (it == record.end() || !it->is_array()) return std::nullopt;
  std::vector<int> out;
  out.reserve(it->size());
  for (const json& v : *it) out.push_back(listEntry(v));
  return out;
}

// Grows a list with zeros and never shortens it, so a record with more entries than expected keeps
// them.
void padTo(std::vector<int>& list, std::size_t length) {
  if (list.size() < length) list.resize(length, 0);
}

// A nonzero rank is what marks a slot as used. Progress starts at rank 1, so a record written from
// it passes, while an empty object does not.
bool slotExists(const json& record) {
  auto rank = numberAt(record, "rank");
  return rank && *rank != 0;
}

}  // namespace

UserData::UserData(GameModule& gameObj) : gameObj(gameObj) {
  // Gives values from 0 up to but not including 1. The engine is static, so it is seeded once and
  // shared by every UserData.
  random = [] {
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
  };
}

// --- helpers ---------------------------------------------------------------------------

int UserData::toppingIndexOf(const std::string& identifier) {
  for (std::size_t i = 0; i < toppingIndexes.size(); ++i)
    if (toppingIndexes[i] == identifier) return static_cast<int>(i);
  return -1;
}

// Splits the cents into whole dollars and a remainder, and pads a one-digit remainder: 1205 gives
// 12 and 5, shown as 12.05 after the dollar sign.
std::string UserData::moneyText(long long cents) {
  const long long dollars = static_cast<long long>(std::floor(double(cents) / 100));
  const long long rest = cents - dollars * 100;
  return "$" + StringUtility::addCommasToNumber(double(dollars)) + "." + (rest < 10 ? "0" : "") +
         std::to_string(rest);
}

// Total points needed to reach a rank. Up to the plateau the units are 2 for rank 2, 5 for rank 3
// and 9 for rank 4, so the steps are 3, then 4. Past rank p each rank adds p units, and both
// formulas agree at r = p. The result is the units times rankMultiplier.
long long UserData::rankLimit(int rank) {
  if (rank < 2) return 0;
  // Bands grow by one unit a rank up to the plateau, then stay rankPlateauLimit units wide.
  const long long r = rank;
  const long long p = rankPlateauLimit;
  const long long units = r <= p ? r * (r + 1) / 2 - 1 : p * (p + 1) / 2 - 1 + p * (r - p);
  return units * rankMultiplier;
}

bool UserData::validSlot(int slot) { return slot >= 1 && slot <= SLOT_COUNT; }

std::string UserData::slotRecordName(int slot) { return saveSlotPrefix + std::to_string(slot); }

// The fallback of 65 lets the lists be sized when no customer data is attached.
int UserData::customerTotal() const {
  return gameObj.customerData ? gameObj.customerData->getCustomerTotal() : 65;
}

// Reads a list with any index; outside the list the answer is 0, which the callers take as locked,
// unseen or not owned. This is why the getters need no range checks of their own.
int UserData::at(const std::vector<int>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return 0;
  return list[static_cast<std::size_t>(index)];
}

// --- save slots ------------------------------------------------------------------------

void UserData::setupDefaultCustomerData() {
  // Customer numbers index the lists directly, so they need one entry more than the total: 65
  // customers take 66 entries, 0 to 65.
  const std::size_t length = static_cast<std::size_t>(customerTotal()) + 1;
  const int known = closerCustomers + initialCustomers;
  customersUnlocked.assign(length, 0);
  customerFirstVisit.assign(length, 0);
  // The closers and the starting customers begin unlocked with first day 1, so they do not count
  // as new arrivals. Their visit counts stay 0, which lets addToCustomersToday replace that day
  // when they really come.
  for (std::size_t i = 1; i < length && i <= static_cast<std::size_t>(known); ++i) {
    customersUnlocked[i] = 1;
    customerFirstVisit[i] = 1;
  }
  customerSeals.assign(length, 0);
  customerStars.assign(length, 0);
  customerVisits.assign(length, 0);
}

// Unlocks the first initialToppings entries and marks them as revealed, so none of them is
// announced as new. It also clears the training flags, so a caller restoring stored flags must do
// that afterwards.
void UserData::setupDefaultToppingData() {
  toppingsUnlocked.assign(toppingIndexes.size(), 0);
  for (int i = 0; i < initialToppings; ++i) toppingsUnlocked[static_cast<std::size_t>(i)] = 1;
  toppingsRevealed = toppingsUnlocked;
  trainingFlags.assign(trainingFlagNames.size(), 0);
  if (gameObj.challengeManager) gameObj.challengeManager->recordUnlockTopping();
}

void UserData::clearScoresForToday() {
  todayScore = 0;
  todayTips = 0;
  todayWaitScore = 0;
  todayGrillScore = 0;
  todayBuildScore = 0;
  todayCustomers = 0;
}

// Sets the starting state in memory only and writes no record. The today fields are left alone;
// createNewSlot and loadData clear them separately.
void UserData::resetProgress(int slot, const std::string& name, const std::string& character) {
  whichSlot = slot;
  myRank = 1;
  totalScore = 0;
  totalTips = 0;
  lastRankLimit = 0;
  currentDay = 1;
  myName = name;
  whichCharacter = character;
  lastRibbon = 0;
  bonusUpgrades.assign(totalBonuses + 1, 0);
  medalsEarned.clear();
  medalProgress.clear();
  trainingFlags.clear();
  setupDefaultCustomerData();
  setupDefaultToppingData();
}

// Collects the fields that change during play. Name, character and medal progress are left out:
// createNewSlot and saveData add what they need around it. The keys must match those in
// readRecord, where an unknown key is ignored and a missing one takes a default.
json UserData::progressRecord() const {
  json r = json::object();
  r["rank"] = myRank;
  r["day"] = currentDay;
  r["score"] = totalScore;
  r["tips"] = totalTips;
  r["unlocked"] = customersUnlocked;
  r["stars"] = customerStars;
  r["seals"] = customerSeals;
  r["visits"] = customerVisits;
  r["first"] = customerFirstVisit;
  r["toppings"] = toppingsUnlocked;
  r["toppingsrevealed"] = toppingsRevealed;
  r["bonuses"] = bonusUpgrades;
  r["ribbon"] = lastRibbon;
  r["medalsEarned"] = medalsEarned;
  r["trainingflags"] = trainingFlags;
  return r;
}

void UserData::createNewSlot(int slot, const std::string& playerName, const std::string& character) {
  if (!validSlot(slot)) {
    Tracer::error("Error saving new slot.: no slot " + std::to_string(slot));
    return;
  }
  // Tallies are cleared before resetProgress, because that call goes on to report the starting
  // toppings through recordUnlockTopping.
  if (gameObj.challengeManager) gameObj.challengeManager->resetAllTallies();
  // The screen only ever offers the two characters; anything else would name missing art.
  const std::string chosen = (character == "selwa") ? "selwa" : "dovran";
  std::string name = playerName;
  // An empty name or one of one or two spaces is replaced by the character's own name, so the slot
  // has something to show.
  if (name.empty() || name == " " || name == "  ") name = chosen == "dovran" ? "Dovran" : "Selwa";
  resetProgress(slot, name, chosen);
  // Must run after resetProgress, which would undo its changes, and before progressRecord, so that
  // the changes are part of the first save.
  checkForCheats(name);

  json record = progressRecord();
  record["playername"] = myName;
  record["character"] = whichCharacter;
  record["medalsEarned"] = json::array();
  record["medalProgress"] = json::array();
  try {
    // A false result and an exception are handled alike: both are logged and passed to
    // noteSaveFailed, and the new progress stays usable in memory.
    if (!gameObj.runtime.records().flush(slotRecordName(slot), record)) {
      Tracer::error("Error saving new slot.");
      gameObj.noteSaveFailed();
    }
  } catch (const std::exception& e) {
    Tracer::error(std::string("Error saving new slot.: ") + e.what());
    gameObj.noteSaveFailed();
  }
  clearScoresForToday();
}

// Fills the fields from a record field by field, so one damaged entry costs only its own value.
// Numbers are clamped, with rank and day at least 1, and lists are read through listAt. whichSlot
// must already be set, as the messages name it.
void UserData::readRecord(const json& record) {
  myRank = clampToInt(numberAt(record, "rank").value_or(1), 1, 1000000);
  totalScore = clampAmount(numberAt(record, "score").value_or(0));
  totalTips = clampAmount(numberAt(record, "tips").value_or(0));
  currentDay = clampToInt(numberAt(record, "day").value_or(1), 1, 1000000000);
  myName = textAt(record, "playername").value_or("");
  const std::string character = textAt(record, "character").value_or("");
  whichCharacter = character == "selwa" ? "selwa" : "dovran";
  if (!character.empty() && character != "dovran" && character != "selwa")
    Tracer::error("Unknown character in slot " + std::to_string(whichSlot) + ": " + character);

  bonusUpgrades = listAt(record, "bonuses").value_or(std::vector<int>{});
  // Bonuses are numbered from 1, so the list needs totalBonuses + 1 entries for the last one to
  // have a place.
  padTo(bonusUpgrades, totalBonuses + 1);
  if (auto toppings = listAt(record, "toppings")) {
    toppingsUnlocked = *toppings;
    padTo(toppingsUnlocked, toppingIndexes.size());
  } else {
    // This also resets toppingsRevealed and trainingFlags; both are settled again further down, so
    // stored values still win.
    setupDefaultToppingData();
  }
  if (auto revealed = listAt(record, "toppingsrevealed")) {
    toppingsRevealed = *revealed;
    padTo(toppingsRevealed, toppingIndexes.size());
  } else {
    // A record without this list treats every unlocked topping as already shown, so the player is
    // not taken through old unlocks again.
    toppingsRevealed = toppingsUnlocked;
  }
  lastRibbon = clampToInt(numberAt(record, "ribbon").value_or(0), 0, 1000000000);
  // Not part of progressRecord, so it has to be worked out on each load. It comes after myRank is
  // read.
  lastRankLimit = getLastRankLimit();

  // A list that is missing altogether takes its creation values; a short one is padded.
  setupDefaultCustomerData();
  const std::size_t length = static_cast<std::size_t>(customerTotal()) + 1;
  const std::pair<const char*, std::vector<int>*> lists[] = {
      {"unlocked", &customersUnlocked}, {"stars", &customerStars}, {"seals", &customerSeals},
      {"visits", &customerVisits},      {"first", &customerFirstVisit}};
  // setupDefaultCustomerData has just filled all five lists, so one without a stored counterpart
  // simply keeps its starting values. Stored lists are padded to the common length, because a list
  // shorter than customersUnlocked would break code that uses one index for several.
  for (const auto& [key, field] : lists) {
    if (auto stored = listAt(record, key)) {
      *field = *stored;
      padTo(*field, length);
    } else {
      Tracer::error(std::string("Slot ") + std::to_string(whichSlot) + " has no list " + key +
                    "; using the starting one.");
    }
  }
  medalsEarned = listAt(record, "medalsEarned").value_or(std::vector<int>{});
  medalProgress = listAt(record, "medalProgress").value_or(std::vector<int>{});
  trainingFlags = listAt(record, "trainingflags").value_or(std::vector<int>{});
}

void UserData::loadData(int slot) {
  if (!validSlot(slot)) {
    Tracer::error("Error loading slot: no slot " + std::to_string(slot));
    return;
  }
  // Set before reading, since readRecord puts the slot number in its messages and saveData writes
  // to this slot from now on.
  whichSlot = slot;
  if (gameObj.challengeManager) gameObj.challengeManager->resetAllTallies();
  json record = json::object();
  try {
    record = gameObj.runtime.records().load(slotRecordName(slot));
  } catch (const std::exception& e) {
    Tracer::error(std::string("Error loading slot: ") + e.what());
  }
  // Anything that is not an object becomes an empty one, which slotExists then reports as an
  // unused slot.
  if (!record.is_object()) record = json::object();

  if (slotExists(record)) {
    Tracer::log("Load from Existing Slot " + std::to_string(slot));
    readRecord(record);
  } else {
    Tracer::log("No Existing Slot, Create New");
    resetProgress(slot, "Dovran", "dovran");
    try {
      if (!gameObj.runtime.records().flush(slotRecordName(slot), record)) {
        Tracer::error("Error Saving Data to Slot.");
        gameObj.noteSaveFailed();
      }
    } catch (const std::exception& e) {
      Tracer::error(std::string("Error Saving Data to Slot.: ") + e.what());
      gameObj.noteSaveFailed();
    }
  }
  // Runs after both branches, since readRecord fills medalProgress and resetProgress empties it;
  // the tallies were cleared above to receive it.
  if (gameObj.challengeManager) gameObj.challengeManager->populateMedalProgress(medalProgress);
  clearScoresForToday();
}

// Writes the loaded slot by merging over its stored record instead of replacing it. Refuses when
// whichSlot is not a valid slot, as when nothing has been loaded.
void UserData::saveData() {
  if (!validSlot(whichSlot)) {
    Tracer::error("Error Saving Data.: no slot loaded");
    return;
  }
  try {
    px::RecordStore& store = gameObj.runtime.records();
    json record = store.load(slotRecordName(whichSlot));
    if (!record.is_object()) record = json::object();
    // update replaces the keys that progressRecord supplies and keeps the others. That is how
    // playername and character, which it does not supply, survive each save.
    record.update(progressRecord());
    // The challenge manager holds the live tallies, so its array is preferred; the copy read at
    // load time is used only without a manager.
    record["medalProgress"] = gameObj.challengeManager
                                  ? gameObj.challengeManager->getMedalProgressArray()
                                  : medalProgress;
    record["version"] = saveSlotVersion;
    if (!store.flush(slotRecordName(whichSlot), record)) {
      Tracer::error("Error Saving Data.");
      gameObj.noteSaveFailed();
    }
  } catch (const std::exception& e) {
    Tracer::error(std::string("Error Saving Data.: ") + e.what());
    gameObj.noteSaveFailed();
  }
}

// Removes the stored record only. The progress held in memory and whichSlot do not change.
void UserData::eraseSlot(int slot) {
  if (!validSlot(slot)) {
    Tracer::error("Error erasing slot: no slot " + std::to_string(slot));
    return;
  }
  try {
    if (!gameObj.runtime.records().clear(slotRecordName(slot))) {
      Tracer::error("Error erasing slot " + std::to_string(slot));
      gameObj.noteSaveFailed();
    }
  } catch (const std::exception& e) {
    Tracer::error(std::string("Error erasing slot: ") + e.what());
  }
}

// Reads a slot for display without touching any field, so it can describe one slot while another
// is loaded. It applies the same limits as readRecord, and an invalid, unreadable or unused slot
// gives nullopt.
std::optional<SlotLabel> UserData::loadLabelsForSlot(int slot) {
  if (!validSlot(slot)) return std::nullopt;
  json record;
  try {
    record = gameObj.runtime.records().load(slotRecordName(slot));
  } catch (const std::exception& e) {
    Tracer::error(std::string("Error reading slot: ") + e.what());
    return std::nullopt;
  }
  if (!slotExists(record)) return std::nullopt;
  SlotLabel label;
  label.name = textAt(record, "playername").value_or("Anonymous");
  label.score = clampAmount(numberAt(record, "score").value_or(0));
  label.tips = clampAmount(numberAt(record, "tips").value_or(0));
  label.rank = clampToInt(numberAt(record, "rank").value_or(1), 1, 1000000);
  label.title = getRankTitle(label.rank);
  label.day = clampToInt(numberAt(record, "day").value_or(1), 1, 1000000000);
  return label;
}

// --- rank, points and money ------------------------------------------------------------

std::string UserData::getRankTitle(int rank) const {
  // A negative rank stands for the player's current one.
  if (rank < 0) rank = myRank;
  const int last = static_cast<int>(rankTitles.size()) - 1;
  return rankTitles[static_cast<std::size_t>(std::clamp(rank, 0, last))];
}

long long UserData::getTotalPoints(bool withToday) const {
  return totalScore + (withToday ? todayScore : 0);
}

long long UserData::getTipsTotal(bool withToday) const {
  return totalTips + (withToday ? todayTips : 0);
}

// Turns zero or negative when today's points are counted and already reach the next limit, since
// myRank does not move until saveScores.
long long UserData::getPointsUntilNextRank(bool withToday) const {
  return rankLimit(myRank + 1) - getTotalPoints(withToday);
}

// Share of the current rank's band already covered: with a band of 300 points and 150 gained since
// lastRankLimit, the result is 0.5. Clamping keeps it at 1 when today's points run past the limit,
// and a band without width counts as full.
double UserData::getCurrentPointPercentage(bool withToday) const {
  const double band = double(rankLimit(myRank + 1) - lastRankLimit);
  if (band <= 0) return 1;
  const double p = double(getTotalPoints(withToday) - lastRankLimit) / band;
  return std::clamp(p, 0.0, 1.0);
}

// Closes the day and returns the resulting rank. The order matters: today's sums are added before
// they are cleared, unlocks see the new rank but still the old day, and the save comes last so the
// record holds the next day.
int UserData::saveScores() {
  totalScore += todayScore;
  totalTips += todayTips;
  const long long next = rankLimit(myRank + 1);
  bool rankedUp = false;
  // One call raises the rank by at most one, even if the points pass two limits. The surplus stays
  // in totalScore and counts at the next call.
  if (totalScore >= next) {
    ++myRank;
    lastRankLimit = next;
    rankedUp = true;
    if (gameObj.challengeManager) gameObj.challengeManager->recordRank(myRank);
  }
  unlockCustomerAndTopping(rankedUp);
  ++currentDay;
  clearScoresForToday();
  saveData();
  return myRank;
}

// Rank 1 gets the base wage and each further rank adds one increase.
long long UserData::weeklyWageFor(int rank) {
  return baseWeeklyWage + static_cast<long long>(wageIncreasePerRank) * (rank - 1);
}

bool UserData::isPayday() const { return currentDay % 7 == 0; }

std::string UserData::getPaydayMessage(bool withWage) const {
  // Days left until the next multiple of 7: day 10 gives 7 - 3 = 4, day 13 gives 1, and day 14
  // gives 7, which means payday is today.
  const int k = 7 - ((currentDay % 7) + 7) % 7;
  if (k == 7) return withWage ? "Payday! " + getWeeklyWageText() : "Payday Today!";
  if (k == 1) return "Payday in 1 Day!";
  return "Payday in " + std::to_string(k) + " Days!";
}

// --- shop ------------------------------------------------------------------------------

bool UserData::purchaseBonus(int bonusIndex) {
  const Upgrade* upgrade = gameObj.gameData ? gameObj.gameData->getUpgradeFromBonusIndex(bonusIndex)
                                            : nullptr;
  if (!upgrade) {
    Tracer::error("Purchase refused: no upgrade " + std::to_string(bonusIndex));
    return false;
  }
  // Refused so that a second press on the shop's button never pays twice.
  if (hasBonus(bonusIndex)) {
    Tracer::log("Purchase refused: upgrade " + std::to_string(bonusIndex) + " already bought");
    return false;
  }
  // Having exactly the price is enough and leaves 0. Only totalTips counts; tips of the day in
  // progress become spendable after saveScores.
  if (totalTips < upgrade->price) return false;
  padTo(bonusUpgrades, static_cast<std::size_t>(bonusIndex) + 1);
  bonusUpgrades[static_cast<std::size_t>(bonusIndex)] = 1;
  totalTips -= upgrade->price;
  // Reported before saveData, so the medal progress stored with the purchase is read after this
  // report.
  if (gameObj.challengeManager) gameObj.challengeManager->recordUpgrade(upgrade->tag);
  saveData();
  return true;
}

bool UserData::hasBonus(int bonusIndex) const {
  if (bonusIndex < 1 || bonusIndex > totalBonuses) return false;
  return at(bonusUpgrades, bonusIndex) == 1;
}

// A tag not in the shop gives index -1, which the numeric overload turns down as false.
bool UserData::hasBonus(const std::string& tag) const {
  if (!gameObj.gameData) return false;
  return hasBonus(gameObj.gameData->getUpgradeIndexFromTag(tag));
}

std::vector<int> UserData::getAvailableBonuses() const {
  std::vector<int> out;
  for (int i = 1; i <= totalBonuses; ++i)
    if (!hasBonus(i)) out.push_back(i);
  return out;
}

double UserData::getBonusWaitOffset() const {
  double sum = 0;
  if (gameObj.gameData) {
    // Row i of the shop is bonus i + 1, hence the shift.
    for (std::size_t i = 0; i < gameObj.gameData->shopItems.size(); ++i)
      if (hasBonus(static_cast<int>(i) + 1)) sum += gameObj.gameData->shopItems[i].waitingOffset;
  }
  Tracer::log("Get Bonus Wait Offset: " + StringUtility::numberText(sum) + ". ");
  return sum;
}

// --- badges owned ----------------------------------------------------------------------

bool UserData::hasBadge(int badgeIndex) const { return at(medalsEarned, badgeIndex) == 1; }

// Marks the badge and pays its reward straight into totalTips. Each call pays, so a caller that
// must pay once has to ask hasBadge first. Nothing is written here; the change reaches the record
// with the next saveData.
void UserData::earnBadge(int badgeIndex, const std::string&, long long rewardCents) {
  if (badgeIndex < 0 || badgeIndex >= ChallengeManager::BADGE_COUNT) return;
  padTo(medalsEarned, static_cast<std::size_t>(badgeIndex) + 1);
  medalsEarned[static_cast<std::size_t>(badgeIndex)] = 1;
  totalTips += rewardCents;
}

int UserData::getTotalBadgesEarned() const {
  return static_cast<int>(std::count(medalsEarned.begin(), medalsEarned.end(), 1));
}

// --- customers -------------------------------------------------------------------------

std::vector<int> UserData::getCustomerPool(int count) {
  const int firstPooled = closerCustomers + 1;
  std::vector<int> pool, others;
  for (int c = firstPooled; c < static_cast<int>(customersUnlocked.size()); ++c) {
    if (at(customersUnlocked, c) != 1) continue;
    (at(customerSeals, c) < 3 ? pool : others).push_back(c);
  }
  if (static_cast<int>(pool.size()) < count) {
    Tracer::log("Not Enough Non-Gold Customers! Grab from the full pool.");
    while (static_cast<int>(pool.size()) < count && !others.empty()) {
      double r = random ? random() : 0.0;
      // Written as a negated range test so that NaN also falls back to 0. The index below then
      // stays in the list: 0.5 with five customers gives floor(2.5) = 2.
      if (!(r >= 0.0 && r < 1.0)) r = 0.0;
      const std::size_t i = std::min(others.size() - 1,
                                     static_cast<std::size_t>(std::floor(r * double(others.size()))));
      pool.push_back(others[i]);
      // Removing the drawn customer keeps anyone from appearing twice.
      others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  std::sort(pool.begin(), pool.end());
  return pool;
}

// Returns the lowest-numbered unlocked customer with no first day, if there is one. Otherwise the
// latest first day wins, and on a tie the lower number. Closers are skipped, and 0 means nobody
// qualifies.
int UserData::getNewestCustomer() const {
  const int firstPooled = closerCustomers + 1;
  int best = 0, bestDay = 0;
  for (int c = firstPooled; c < static_cast<int>(customersUnlocked.size()); ++c) {
    if (at(customersUnlocked, c) != 1) continue;
    const int first = at(customerFirstVisit, c);
    if (first == 0) return c;
    if (best == 0 || first > bestDay) {
      best = c;
      bestDay = first;
    }
  }
  return best;
}

// The closers take turns over a seven-day cycle: day 1 gives customer 1, day 7 gives 7 and day 8
// gives 1 again.
int UserData::getCloserCustomer() const {
  const int c = ((currentDay % 7) + 7) % 7;
  return c == 0 ? 7 : c;
}

bool UserData::alreadyEarnedCustomer(int customer) const {
  return at(customersUnlocked, customer) == 1 && at(customerFirstVisit, customer) > 0;
}

void UserData::addToCustomersToday(int customer) {
  // Counted before the range check, because the daily averages divide by this number.
  ++todayCustomers;
  if (customer < 0 || customer >= static_cast<int>(customersUnlocked.size())) return;
  const std::size_t c = static_cast<std::size_t>(customer);
  customersUnlocked[c] = 1;
  padTo(customerFirstVisit, c + 1);
  // The visit count is tested too because starting customers already carry first day 1. For them
  // the real day is stored only if this runs before recordCustomerVisit raises the count from 0.
  if (customerFirstVisit[c] == 0 || at(customerVisits, customer) == 0)
    customerFirstVisit[c] = currentDay;
}

void UserData::recordCustomerVisit(int customer) {
  if (customer < 0 || customer >= static_cast<int>(customerVisits.size())) return;
  ++customerVisits[static_cast<std::size_t>(customer)];
}

int UserData::getCustomerStars(int customer) const { return at(customerStars, customer); }
int UserData::getCustomerSeal(int customer) const { return at(customerSeals, customer); }
int UserData::getCustomerFirstDay(int customer) const { return at(customerFirstVisit, customer); }
int UserData::getCustomerTotalOrders(int customer) const { return at(customerVisits, customer); }

void UserData::earnCustomerStar(int customer, int stars) {
  if (customer < 0 || customer >= static_cast<int>(customerStars.size())) return;
  customerStars[static_cast<std::size_t>(customer)] = stars;
}

// A seal of 3 or more moves the customer out of the preferred group in getCustomerPool.
void UserData::earnCustomerSeal(int customer, int seal) {
  if (customer < 0 || customer >= static_cast<int>(customerSeals.size())) return;
  customerSeals[static_cast<std::size_t>(customer)] = seal;
  if (gameObj.challengeManager) gameObj.challengeManager->recordCustomerSeal(seal);
}

void UserData::earnBlueRibbon() {
  lastRibbon = currentDay;
  if (gameObj.challengeManager) gameObj.challengeManager->recordRibbon();
}

bool UserData::hasRibbon() const {
  // Days start at 1, so a lastRibbon of 0 means none was won. The last active day is included: a
  // ribbon won on day 5 holds through day 5 + ribbonDaysActive.
  return lastRibbon > 0 && currentDay <= lastRibbon + ribbonDaysActive;
}

// --- the day being played --------------------------------------------------------------

void UserData::addToDailyScore(double waiting, double grilling, double building, long long points,
                               long long tip) {
  todayWaitScore += waiting;
  todayGrillScore += grilling;
  todayBuildScore += building;
  todayScore += points;
  todayTips += tip;
}

namespace {
// A day on which no customer came has no averages to speak of: 0.
int dayAverage(double sum, int customers) {
  if (customers <= 0) return 0;
  return static_cast<int>(std::floor(sum / customers));
}
}  // namespace

int UserData::getTodayWaitingAverage() const { return dayAverage(todayWaitScore, todayCustomers); }
int UserData::getTodayGrillAverage() const { return dayAverage(todayGrillScore, todayCustomers); }
int UserData::getTodayBuildAverage() const { return dayAverage(todayBuildScore, todayCustomers); }

// Averages the three already rounded-down averages, then rounds to the nearest: 90, 86 and 81 add
// up to 257, a third of that is 85.67, and the result is 86.
int UserData::getTodayTotalAverage() const {
  const double sum = getTodayWaitingAverage() + getTodayGrillAverage() + getTodayBuildAverage();
  return static_cast<int>(MathUtility::roundHalfUp(sum / 3));
}

// --- toppings and hints ----------------------------------------------------------------

bool UserData::hasTopping(const std::string& identifier) const {
  const int i = toppingIndexOf(identifier);
  return i >= 0 && at(toppingsUnlocked, i) == 1;
}

// The first topping, in number order, that is unlocked but not yet shown, or "none". After showing
// it, rememberRevealedTopping has to be called, or the same one is returned again.
std::string UserData::getToppingToReveal() const {
  for (int i = 0; i < static_cast<int>(toppingIndexes.size()); ++i)
    if (at(toppingsUnlocked, i) == 1 && at(toppingsRevealed, i) != 1)
      return toppingIndexes[static_cast<std::size_t>(i)];
  return "none";
}

void UserData::rememberRevealedTopping(const std::string& identifier) {
  const int i = toppingIndexOf(identifier);
  if (i < 0) return;
  padTo(toppingsRevealed, static_cast<std::size_t>(i) + 1);
  toppingsRevealed[static_cast<std::size_t>(i)] = 1;
}

namespace {
int hintIndex(const std::string& name) {
  for (std::size_t i = 0; i < UserData::trainingFlagNames.size(); ++i)
    if (UserData::trainingFlagNames[i] == name) return static_cast<int>(i);
  return -1;
}
}  // namespace

bool UserData::hasTrained(const std::string& hintName) const {
  const int i = hintIndex(hintName);
  return i >= 0 && at(trainingFlags, i) == 1;
}

void UserData::setTrained(const std::string& hintName) {
  const int i = hintIndex(hintName);
  if (i < 0) return;
  padTo(trainingFlags, static_cast<std::size_t>(i) + 1);
  trainingFlags[static_cast<std::size_t>(i)] = 1;
}

// --- unlocks -----------------------------------------------------------------------------

void UserData::unlockCustomer(int customer, bool markAsSeen) {
  if (customer < 0 || customer >= static_cast<int>(customersUnlocked.size())) return;
  const std::size_t c = static_cast<std::size_t>(customer);
  customersUnlocked[c] = 1;
  // Marking as seen also stores a first visit, so getNewestCustomer does not pick the customer as
  // unvisited and addToCustomersToday leaves the day alone.
  if (markAsSeen) {
    padTo(customerFirstVisit, c + 1);
    padTo(customerVisits, c + 1);
    customerFirstVisit[c] = currentDay;
    customerVisits[c] = 1;
  }
}

// Without markAsSeen the revealed flag is not touched, which is what lets getToppingToReveal
// announce the topping later.
void UserData::unlockTopping(int index, bool markAsSeen) {
  if (index < 0 || index >= static_cast<int>(toppingIndexes.size())) return;
  padTo(toppingsUnlocked, toppingIndexes.size());
  padTo(toppingsRevealed, toppingIndexes.size());
  toppingsUnlocked[static_cast<std::size_t>(index)] = 1;
  if (markAsSeen) toppingsRevealed[static_cast<std::size_t>(index)] = 1;
}

// Applies the unlocks for the end of a day, reading currentDay and myRank as they stand. The day 1
// unlock is separate from the rank part, so both can happen in one call. A day without a new rank
// brings at most one filler customer, and only from rank 2 on.
void UserData::unlockCustomerAndTopping(bool rankedUp, bool markAsSeen) {
  if (currentDay == 1) {
    // Toppings count from 0, so initialToppings is the index of the first one that is still
    // locked.
    unlockTopping(initialToppings, markAsSeen);
    unlockCustomer(closerCustomers + initialCustomers + fillerCustomers + 1, markAsSeen);
    Tracer::log(">> Unlock Customer 19 and Mayo!");
  }
  if (rankedUp) {
    // Ranks 2 to 18: a topping on even ranks (and rank 8), a customer on odd ranks (and 8).
    struct RankUnlock {
      // Customer 0 means none, while a missing topping is -1, because 0 is a real topping number.
      int rank, customer, topping;
    };
    static constexpr RankUnlock table[] = {
        {2, 0, 11},  {3, 20, -1}, {4, 0, 12},  {5, 21, -1}, {6, 0, 13},  {7, 22, -1},
        {8, 23, 14}, {9, 24, -1}, {10, 0, 15}, {11, 25, -1}, {12, 0, 16}, {13, 26, -1},
        {14, 0, 17}, {15, 27, -1}, {16, 0, 18}, {17, 28, -1}, {18, 0, 19}};
    if (myRank >= 19) {
      // Continues the table, which ends with customer 28 at rank 17: rank 19 gives 29. With a
      // total of 65, rank 55 brings the last customer and higher ranks only write the log line.
      const int customer = myRank + 10;
      if (customer >= static_cast<int>(customersUnlocked.size())) {
        Tracer::log(">> Ran out of customers, there is no Customer " + std::to_string(customer) +
                    " to unlock here.");
      } else {
        unlockCustomer(customer, markAsSeen);
        Tracer::log(">> Unlock Customer " + std::to_string(customer) + "!");
      }
    } else {
      for (const RankUnlock& u : table) {
        if (u.rank != myRank) continue;
        if (u.customer > 0) {
          unlockCustomer(u.customer, markAsSeen);
          Tracer::log(">> Unlock Customer " + std::to_string(u.customer) + "!");
        }
        if (u.topping >= 0) {
          unlockTopping(u.topping, markAsSeen);
          Tracer::log(">> Rank " + std::to_string(myRank) + ". Unlock Topping " +
                      std::to_string(u.topping + 1) + "! " +
                      toppingNames[static_cast<std::size_t>(u.topping)]);
        }
      }
    }
  } else if (myRank > 1) {
    const int firstFiller = closerCustomers + initialCustomers + 1;
    for (int c = firstFiller; c < firstFiller + fillerCustomers; ++c) {
      // Skips fillers already unlocked; the break below ends the loop after the first new one, so
      // they arrive in number order, one per call.
      if (at(customersUnlocked, c) == 1) continue;
      unlockCustomer(c, markAsSeen);
      Tracer::log(">> Filler Customer " + std::to_string(c - 13) + " -- Unlock Customer " +
                  std::to_string(c) + "!");
      break;
    }
  }
}

// --- cheat codes -------------------------------------------------------------------------

namespace {
// The rank of a rank code: digits only (an empty text reads as 0); nullopt otherwise.
std::optional<int> cheatRank(const std::string& text) {
  if (text.empty()) return 0;
  long long value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    // The cap is applied at every digit, so a very long number cannot overflow. Stopping one above
    // MAX_CHEAT_RANK still lets cheatLevelUp see that the limit was passed.
    value = std::min<long long>(value * 10 + (ch - '0'), UserData::MAX_CHEAT_RANK + 1);
  }
  return static_cast<int>(value);
}
}  // namespace

// Replays the unlocks from rank 1 up to the target as if each rank had taken one day, so the
// result matches what normal play unlocks. A target of 1 or less stops after the first day's
// unlocks and leaves seals, stars and visits alone.
void UserData::cheatLevelUp(int targetRank, int seal) {
  myRank = 1;
  totalScore = 0;
  lastRankLimit = 0;
  currentDay = 1;
  unlockCustomerAndTopping(false, true);
  if (targetRank <= 1) return;
  targetRank = std::min(targetRank, MAX_CHEAT_RANK);
  for (int r = 2; r <= targetRank; ++r) {
    myRank = r;
    currentDay = r;
    lastRankLimit = rankLimit(r);
    // One point above the limit puts the score just inside the rank's band.
    totalScore = lastRankLimit + 1;
    // The target rank's own unlocks are not marked as seen, so a topping gained there is still
    // waiting to be revealed. The customer lists are overwritten further down.
    unlockCustomerAndTopping(true, r < targetRank);
  }
  // Twenty further days without a new rank let the filler customers in, one per day. A target of
  // 10 therefore ends on day 30.
  for (int i = 0; i < 20; ++i) {
    ++currentDay;
    unlockCustomerAndTopping(false, true);
  }
  for (std::size_t c = 0; c < customersUnlocked.size(); ++c) {
    if (customersUnlocked[c] != 1) continue;
    padTo(customerSeals, c + 1);
    padTo(customerStars, c + 1);
    padTo(customerFirstVisit, c + 1);
    padTo(customerVisits, c + 1);
    customerSeals[c] = seal;
    customerStars[c] = 4;
    customerFirstVisit[c] = static_cast<int>(c) + 1;
    customerVisits[c] = 99;
  }
}

// Unlocks customers 0 to lastIndex, stopping at the end of customersUnlocked. The other lists are
// indexed without padding, so they must be at least as long, as they are after resetProgress.
void UserData::everyCustomer(int lastIndex, int seal, int stars) {
  for (int c = 0; c <= lastIndex && c < static_cast<int>(customersUnlocked.size()); ++c) {
    const std::size_t i = static_cast<std::size_t>(c);
    customersUnlocked[i] = 1;
    customerSeals[i] = seal;
    customerStars[i] = stars;
    customerFirstVisit[i] = c + 1;
    customerVisits[i] = 99;
  }
}

// Looks for a code in the new player's name and changes the fresh progress in memory;
// createNewSlot saves it afterwards. The rank code is found anywhere in the name and in any letter
// case, while the other codes must match the whole name exactly.
void UserData::checkForCheats(const std::string& name) {
  std::string lower = name;
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  const std::string prefix = "zuplomvex";
  auto allToppings = [this] {
    toppingsUnlocked.assign(toppingIndexes.size(), 1);
    toppingsRevealed.assign(toppingIndexes.size(), 1);
  };
  // Everyone up to customer 64 at `seal`, customer 64 itself at `lastSeal`.
  auto lateGame = [this, &allToppings](int seal, int lastSeal, int stars) {
    myRank = 44;
    totalScore = 149000;
    totalTips = 999999;
    lastRankLimit = rankLimit(44);
    currentDay = 999;
    everyCustomer(64, seal, stars);
    if (customerSeals.size() > 64) customerSeals[64] = lastSeal;
    bonusUpgrades.assign(totalBonuses + 1, 0);
    allToppings();
  };

  if (const auto pos = lower.find(prefix); pos != std::string::npos) {
    const auto start = pos + prefix.size();
    const auto next = lower.find(prefix, start);
    // Takes the text after the first prefix, up to a second prefix or the end of the name. "12"
    // there means rank 12; text with any non-digit gives no rank and runs cheatLevelUp with 0.
    const std::string text = lower.substr(start, next == std::string::npos ? std::string::npos : next - start);
    const std::optional<int> target = cheatRank(text);
    Tracer::log("Cheat Leveling up to Rank " + (target ? std::to_string(*target) : text));
    cheatLevelUp(target.value_or(0));
    // Set after cheatLevelUp, which does not touch the tips. The amount is in cents, so this is
    // 5,000 dollars.
    totalTips = 500000;
  } else if (name == "kliftu27") {
    cheatLevelUp(54, 1);
    totalTips = 500000;
  } else if (name == "vemp39") {
    cheatLevelUp(54, 3);
    totalTips = 500000;
  } else if (name == "quibbernox") {
    lateGame(3, 2, 4);
  } else if (name == "drosselwin") {
    myRank = 56;
    totalScore = 189000;
    totalTips = 999999;
    lastRankLimit = rankLimit(56);
    currentDay = 999;
    everyCustomer(customerTotal(), 3, 4);
    bonusUpgrades.assign(totalBonuses + 1, 0);
    allToppings();
  } else if (name == "tumblewix") {
    lateGame(1, 1, 0);
  } else if (name == "shimmerquad") {
    bonusUpgrades.assign(totalBonuses + 1, 1);
    // Bonus numbers start at 1, so entry 0 stays clear.
    bonusUpgrades[0] = 0;
    currentDay = 2;
  } else if (name == "fernbuckles") {
    totalTips = 999999;
    allToppings();
    // Leaves one topping unlocked but unrevealed, so getToppingToReveal has something to return.
    toppingsRevealed[initialToppings + 1] = 0;
    currentDay = 2;
  } else if (name == "jaspor2" || name == "jaspor6") {
    for (int i = 0; i <= 14; ++i) unlockTopping(i, true);
    currentDay = 8;
  } else if (name == "jaspor19" || name == "jaspor23") {
    allToppings();
    currentDay = 15;
  } else if (name == "plonkish") {
    totalTips = 50000;
  }
}

}  // namespace ph
