/*
 * Builds the badges from a table of JSON rows and turns game events into awards. A recorder walks
 * the whole badge list, picks the rows of its type, updates their tallies where it keeps one, and
 * calls award, which passes over a badge already owned. An awarded badge enters a queue; the front
 * entry gets a panel, its icon is loaded, and the panel's frame handler slides it in and out
 * before the next one starts. A badge is known throughout by its table position, which ties
 * together tallies, owned flags, saved progress and icon files.
 */
#include "managers/ChallengeManager.h"

#include <cmath>

#include "api/utils/StringUtility.h"
#include "api/utils/Tracer.h"
#include "core/GameModule.h"
#include "data/CustomerData.h"
#include "data/UserData.h"
#include "managers/SoundManager.h"
#include "platform/TextField.h"
#include "utils/ArtLookup.h"

namespace ph {

using nlohmann::json;

namespace {

// One table row, with the parameters kept as JSON text until the constructor parses them. Saved
// tallies and owned flags are matched by row position, so inserting, removing or reordering rows
// would attach a player's progress to different badges. For the customer and topping lists,
// targetAmount has to equal the list's length: the tally text shows targetAmount, while the award
// compares with the list itself.
struct BadgeRow {
  const char* type;
  const char* params;
};

// In badge-index order; the index is also the number in the icon's file name.
const BadgeRow BADGE_TABLE[] = {
      {Challenge::RANK, R"({"targetAmount": 5, "rewardMoney": 3000, "title": "Work up the Ranks", "description": "Reach Rank 5"})"},
      {Challenge::RANK, R"({"targetAmount": 10, "rewardMoney": 5000, "title": "Regular Worker", "description": "Reach Rank 10"})"},
      {Challenge::RANK, R"({"targetAmount": 15, "rewardMoney": 5000, "title": "Employee of the Month", "description": "Reach Rank 15"})"},
      {Challenge::RANK, R"({"targetAmount": 20, "rewardMoney": 7000, "title": "Burger Career", "description": "Reach Rank 20"})"},
      {Challenge::RANK, R"({"targetAmount": 25, "rewardMoney": 7000, "title": "Full-Time Employee", "description": "Reach Rank 25"})"},
      {Challenge::RANK, R"({"targetAmount": 30, "rewardMoney": 9000, "title": "Long Haul", "description": "Reach Rank 30"})"},
      {Challenge::RANK, R"({"targetAmount": 35, "rewardMoney": 9000, "title": "Management Material", "description": "Reach Rank 35"})"},
      {Challenge::RANK, R"({"targetAmount": 40, "rewardMoney": 9000, "title": "Burgers for Life", "description": "Reach Rank 40"})"},
      {Challenge::RANK, R"({"targetAmount": 55, "rewardMoney": 20000, "title": "Better Than Grumbo!", "description": "Reach Rank 55"})"},
      {Challenge::SEALS, R"({"sealType": "bronze", "targetAmount": 5, "rewardMoney": 3000, "showTally": true, "title": "Bronze Beginning", "description": "Earn 5 Bronze Customer Awards"})"},
      {Challenge::SEALS, R"({"sealType": "bronze", "targetAmount": 15, "rewardMoney": 5000, "showTally": true, "title": "Repeat Customers", "description": "Earn 15 Bronze Customer Awards"})"},
      {Challenge::SEALS, R"({"sealType": "silver", "targetAmount": 10, "rewardMoney": 7000, "showTally": true, "title": "Silver Medal", "description": "Earn 10 Silver Customer Awards"})"},
      {Challenge::SEALS, R"({"sealType": "gold", "targetAmount": 15, "rewardMoney": 10000, "showTally": true, "title": "Restaurant Regulars", "description": "Earn 15 Gold Customer Awards"})"},
      {Challenge::SEALS, R"({"sealType": "gold", "targetAmount": 65, "rewardMoney": 50000, "showTally": true, "title": "Go For the Gold", "description": "Earn Gold Customer Awards on all customers!"})"},
      {Challenge::SCORE, R"({"scoreType": "Waiting", "score": 100, "customer": "any", "targetAmount": 20, "rewardMoney": 7000, "showTally": true, "title": "Order Expert", "description": "Get a 100% Waiting Score on 20 orders"})"},
      {Challenge::SCORE, R"({"scoreType": "Grilling", "score": 100, "customer": "any", "targetAmount": 20, "rewardMoney": 7000, "showTally": true, "title": "Grill Expert", "description": "Get a 100% Grilling Score on 20 orders"})"},
      {Challenge::SCORE, R"({"scoreType": "Building", "score": 100, "customer": "any", "targetAmount": 20, "rewardMoney": 7000, "showTally": true, "title": "Build Expert", "description": "Get a 100% Building Score on 20 orders"})"},
      {Challenge::SCORE, R"({"scoreType": "Overall", "score": 100, "customer": "any", "targetAmount": 30, "rewardMoney": 10000, "showTally": true, "title": "Perfect!", "description": "Get a Perfect Score on 30 orders"})"},
      {Challenge::RIBBON, R"({"targetAmount": 1, "rewardMoney": 4000, "title": "Critically Acclaimed", "description": "Get a Blue Ribbon from Pimlo the Food Critic"})"},
      {Challenge::RIBBON, R"({"targetAmount": 5, "rewardMoney": 10000, "showTally": true, "title": "Award Winning Burgers", "description": "Get 5 Blue Ribbons from Pimlo the Food Critic"})"},
      {Challenge::SERVICEQUALITY, R"({"percentQuality": 90, "targetAmount": 5, "rewardMoney": 5000, "showTally": true, "title": "Quality Assurance", "description": "Get 90% Service Quality or higher on five different days"})"},
      {Challenge::SERVICEQUALITY, R"({"percentQuality": 95, "targetAmount": 20, "rewardMoney": 10000, "showTally": true, "title": "High Quality", "description": "Get 95% Service Quality or higher on 20 different days"})"},
      {Challenge::PAYDAY, R"({"targetAmount": 1, "rewardMoney": 1000, "title": "First Paycheck", "description": "Get your first paycheck on Pay Day"})"},
      {Challenge::PAYDAY, R"({"targetAmount": 4, "rewardMoney": 5000, "showTally": true, "title": "Month's Pay", "description": "Receive your wages on four Pay Days"})"},
      {Challenge::SERVECUSTOMERS, R"({"customers": ["Orlenn Vescari", "Tavio Vescari", "Maffeo Vescari", "Little Fabrizo"], "targetAmount": 4, "rewardMoney": 15000, "showTally": true, "title": "Vescari Family", "description": "Serve everyone in the Vescari Family Quartet"})"},
      {Challenge::SERVECUSTOMERS, R"({"customers": ["Tilbo", "Torvin", "Rusko", "Yelva", "Pellima", "Breem", "Pimlo"], "targetAmount": 7, "rewardMoney": 5000, "showTally": true, "title": "Closer Crowd", "description": "Serve all of the Closers"})"},
      {Challenge::SERVECUSTOMERS, R"({"customers": ["Orrin", "Oskel"], "targetAmount": 2, "rewardMoney": 5000, "showTally": true, "title": "Meet the Developers", "description": "Serve Orrin and Oskel from Corvane Studios!"})"},
      {Challenge::SERVECUSTOMERS, R"({"customers": "all", "targetAmount": 65, "rewardMoney": 30000, "showTally": true, "title": "The Gang's All Here", "description": "Serve all of the customers!"})"},
      {Challenge::UNLOCKTOPPING, R"({"toppings": ["cheese", "swiss", "pepperjack"], "targetAmount": 3, "rewardMoney": 3000, "showTally": true, "title": "Cheese Please", "description": "Unlock all of the Cheeses"})"},
      {Challenge::UNLOCKTOPPING, R"({"toppings": ["ketchup", "mustard", "mayo", "bbq", "awesome"], "targetAmount": 5, "rewardMoney": 4000, "showTally": true, "title": "Sauce Sampler", "description": "Unlock all of the Sauces"})"},
      {Challenge::UNLOCKTOPPING, R"({"toppings": ["bun_heel", "bun_top", "lettuce", "tomato", "onion", "pickle", "cheese", "ketchup", "mustard", "mayo", "bacon", "bbq", "swiss", "mushrooms", "awesome", "pepperjack", "onionring", "jalapenos", "egg"], "targetAmount": 19, "rewardMoney": 5000, "showTally": true, "title": "Building Materials", "description": "Unlock all of the Toppings"})"},
      {Challenge::USETOPPING, R"({"topping": "medium", "targetAmount": 5, "rewardMoney": 1000, "showTally": true, "title": "Warming Up", "description": "Serve 5 orders with Medium Burgers"})"},
      {Challenge::USETOPPING, R"({"topping": "medium", "targetAmount": 30, "rewardMoney": 2500, "showTally": true, "title": "Burger Flipper", "description": "Serve 30 orders with Medium Burgers"})"},
      {Challenge::USETOPPING, R"({"topping": "rare", "targetAmount": 30, "rewardMoney": 2500, "showTally": true, "title": "Still Mooing", "description": "Serve 30 orders with Rare Burgers"})"},
      {Challenge::USETOPPING, R"({"topping": "welldone", "targetAmount": 30, "rewardMoney": 2500, "showTally": true, "title": "Char-Broiled", "description": "Serve 30 orders with Well-Done Burgers"})"},
      {Challenge::USETOPPING, R"({"topping": "cheese", "targetAmount": 30, "rewardMoney": 2500, "showTally": true, "title": "All American", "description": "Serve 30 orders with American Cheese"})"},
      {Challenge::USETOPPING, R"({"topping": "swiss", "targetAmount": 30, "rewardMoney": 2500, "showTally": true, "title": "Full of Holes", "description": "Serve 30 orders with Swiss Cheese"})"},
      {Challenge::USETOPPING, R"({"topping": "pepperjack", "targetAmount": 30, "rewardMoney": 2500, "showTally": true, "title": "Jack it Up", "description": "Serve 30 orders with Pepperjack"})"},
      {Challenge::USETOPPING, R"({"topping": "tomato", "targetAmount": 30, "rewardMoney": 2500, "showTally": true, "title": "You Say Tomato", "description": "Serve 30 orders with Tomatoes"})"},
      {Challenge::USETOPPING, R"({"topping": "lettuce", "targetAmount": 30, "rewardMoney": 2500, "showTally": true, "title": "Leafy Greens", "description": "Serve 30 orders with Lettuce"})"},
      {Challenge::USETOPPING, R"({"topping": "pickle", "targetAmount": 30, "rewardMoney": 2500, "showTally": true, "title": "Pickle in the Middle", "description": "Serve 30 orders with Pickles"})"},
      {Challenge::USETOPPING, R"({"topping": "onion", "targetAmount": 30, "rewardMoney": 2500, "showTally": true, "title": "I'm Not Crying", "description": "Serve 30 orders with Onions"})"},
      {Challenge::USETOPPING, R"({"topping": "mushrooms", "targetAmount": 30, "rewardMoney": 2500, "showTally": true, "title": "Save Room for Shrooms", "description": "Serve 30 orders with Mushrooms"})"},
      {Challenge::USETOPPING, R"({"topping": "bacon", "targetAmount": 30, "rewardMoney": 2500, "showTally": true, "title": "Fry it Up", "description": "Serve 30 orders with Bacon"})"},
      {Challenge::USETOPPING, R"({"topping": "onionring", "targetAmount": 30, "rewardMoney": 2500, "showTally": true, "title": "Deep Fried", "description": "Serve 30 orders with Onion Rings"})"},
      {Challenge::USETOPPING, R"({"topping": "jalapenos", "targetAmount": 30, "rewardMoney": 2500, "showTally": true, "title": "Pepper Pro", "description": "Serve 30 orders with Jalapeños"})"},
      {Challenge::USETOPPING, R"({"topping": "egg", "targetAmount": 30, "rewardMoney": 2500, "showTally": true, "title": "Sunny Side Up", "description": "Serve 30 orders with Fried Eggs"})"},
      {Challenge::USETOPPING, R"({"topping": "ketchup", "targetAmount": 30, "rewardMoney": 2500, "showTally": true, "title": "Catch Up!", "description": "Serve 30 orders with Ketchup"})"},
      {Challenge::USETOPPING, R"({"topping": "mustard", "targetAmount": 30, "rewardMoney": 2500, "showTally": true, "title": "Classic Yellow", "description": "Serve 30 orders with Mustard"})"},
      {Challenge::USETOPPING, R"({"topping": "mayo", "targetAmount": 30, "rewardMoney": 2500, "showTally": true, "title": "Mayor of Mayo", "description": "Serve 30 orders with Mayo"})"},
      {Challenge::USETOPPING, R"({"topping": "bbq", "targetAmount": 30, "rewardMoney": 2500, "showTally": true, "title": "Smokehouse", "description": "Serve 30 orders with BBQ Sauce"})"},
      {Challenge::USETOPPING, R"({"topping": "awesome", "targetAmount": 30, "rewardMoney": 2500, "showTally": true, "title": "Awesomesauce!", "description": "Serve 30 orders with Awesome Sauce"})"},
};

// Yields the texts of a JSON array and skips entries of other kinds. A plain text such as "all" or
// "any" gives an empty list, so callers have to test for those words themselves.
std::vector<std::string> textsOf(const json& set) {
  std::vector<std::string> out;
  if (set.is_array())
    for (const json& v : set)
      if (v.is_string()) out.push_back(v.get<std::string>());
  return out;
}

}  // namespace

// The rows are parsed anew for each manager, and json::parse throws on malformed text, so a typing
// error in the table shows up as soon as a manager is built.
ChallengeManager::ChallengeManager(GameModule& gameObj) : gameObj(gameObj) {
  for (const BadgeRow& row : BADGE_TABLE) badges.emplace_back(row.type, json::parse(row.params));
}

// The loader's callbacks hold a bare pointer to this manager, so they have to come off before it
// goes; a load still running could otherwise call into a destroyed object.
ChallengeManager::~ChallengeManager() { detachLoader(); }

// --- reading -----------------------------------------------------------------------------

std::string ChallengeManager::getChallengeTitle(int i) const {
  // An index outside the list, including the default -1, reads as an empty text, so callers need
  // no check of their own.
  return validIndex(i) ? badges[static_cast<std::size_t>(i)].title : "";
}

std::string ChallengeManager::getChallengeDescription(int i) const {
  return validIndex(i) ? badges[static_cast<std::size_t>(i)].description : "";
}

// The amount is in cents, and 0 for an invalid index; the panel divides by 100 for display.
long long ChallengeManager::getChallengeRewardAmount(int i) const {
  return validIndex(i) ? badges[static_cast<std::size_t>(i)].rewardMoney : 0;
}

// Gives the progress text, such as "(3/5)" for a tally of 3 towards 5. It is empty for badges that
// don't show a tally and also once the target is reached, so a finished badge shows no counter.
std::string ChallengeManager::getBadgeTallyString(int i) const {
  if (!validIndex(i)) return "";
  const Challenge& b = badges[static_cast<std::size_t>(i)];
  if (!b.showTally || b.tally >= b.targetAmount) return "";
  // Built piece by piece: GCC 12 misreads `"(" + std::string` as an overlapping copy.
  std::string text = "(";
  text += std::to_string(b.tally);
  text += '/';
  text += std::to_string(b.targetAmount);
  text += ')';
  return text;
}

// --- recorders ---------------------------------------------------------------------------

void ChallengeManager::award(int i) {
  // The owned flag makes awarding repeatable: recorders may report the same finished badge again
  // and again, but reward and panel come once. Without user data nothing is awarded or announced.
  // The index is not checked here, so callers must pass one taken from the badge list.
  if (!gameObj.userData || gameObj.userData->hasBadge(i)) return;
  const Challenge& b = badges[static_cast<std::size_t>(i)];
  // The badge is stored and paid before it is announced, so the reward does not depend on the
  // panel ever being shown.
  gameObj.userData->earnBadge(i, b.title, b.rewardMoney);
  showEarningBadge(i);
}

// Rank badges keep no tally here; the rank itself is compared with the target. All lower targets
// are included, so reaching rank 10 reports the badges for 5 and 10, and award drops those already
// owned. A jump over several ranks therefore misses none.
void ChallengeManager::recordRank(int rank) {
  for (int i = 0; i < getNumberOfBadges(); ++i) {
    const Challenge& b = badges[static_cast<std::size_t>(i)];
    if (b.challengeType == Challenge::RANK && b.targetAmount <= rank) award(i);
  }
}

// Recounts the unlocked toppings from the user data instead of adding one per call, so calling it
// twice for the same unlock, or after several unlocks at once, gives the same tally.
void ChallengeManager::recordUnlockTopping() {
  for (int i = 0; i < getNumberOfBadges(); ++i) {
    Challenge& b = badges[static_cast<std::size_t>(i)];
    if (b.challengeType != Challenge::UNLOCKTOPPING) continue;
    std::vector<std::string> set;
    // The word "all" stands for the full topping list of UserData; otherwise the badge names its
    // own toppings.
    if (b.toppings.is_string() && b.toppings.get<std::string>() == "all") {
      set.assign(UserData::toppingIndexes.begin(), UserData::toppingIndexes.end());
    } else {
      set = textsOf(b.toppings);
    }
    int count = 0;
    for (const std::string& t : set)
      if (gameObj.userData && gameObj.userData->hasTopping(t)) ++count;
    // The tally is stored even when the set is incomplete, because it feeds the progress text.
    // With cheese and swiss unlocked, the badge for three cheeses stands at 2 and is not awarded.
    b.setTally(count);
    if (count == static_cast<int>(set.size())) award(i);
  }
}

// Adds one for an upgrade whose tag is in the badge's list, or for any tag when the badge says
// "any".
void ChallengeManager::recordUpgrade(const std::string& tag) {
  for (int i = 0; i < getNumberOfBadges(); ++i) {
    Challenge& b = badges[static_cast<std::size_t>(i)];
    if (b.challengeType != Challenge::UPGRADES) continue;
    bool counts = b.upgrades.is_string() && b.upgrades.get<std::string>() == "any";
    // The matches are gathered into one flag first, so a tag that appears twice in the list still
    // adds only one to the tally.
    for (const std::string& t : textsOf(b.upgrades)) counts = counts || t == tag;
    if (counts && b.addToTally()) award(i);
  }
}

// Levels 1 to 3 decide the seal and override the name passed in; any other level, such as the
// default 0, falls back to that name.
void ChallengeManager::recordCustomerSeal(int level, const std::string& sealName) {
  const std::string seal = level == 1   ? "bronze"
                           : level == 2 ? "silver"
                           : level == 3 ? "gold"
                                        : sealName;
  for (int i = 0; i < getNumberOfBadges(); ++i) {
    Challenge& b = badges[static_cast<std::size_t>(i)];
    // The order of the tests matters: addToTally changes the badge, so it stands last and runs
    // only when type and seal match. The other recorders follow the same pattern. A gold seal
    // moves both gold badges, one towards 15 and the other towards 65.
    if (b.challengeType == Challenge::SEALS && b.sealType == seal && b.addToTally()) award(i);
  }
}

// One ribbon advances every ribbon badge at once: the first completes the badge with target 1 and
// leaves the one with target 5 at 1.
void ChallengeManager::recordRibbon() {
  for (int i = 0; i < getNumberOfBadges(); ++i) {
    Challenge& b = badges[static_cast<std::size_t>(i)];
    if (b.challengeType == Challenge::RIBBON && b.addToTally()) award(i);
  }
}

// Each call counts as one pay day, with no check for repeats, so it must be called once per pay
// day.
void ChallengeManager::recordPayDay() {
  for (int i = 0; i < getNumberOfBadges(); ++i) {
    Challenge& b = badges[static_cast<std::size_t>(i)];
    if (b.challengeType == Challenge::PAYDAY && b.addToTally()) award(i);
  }
}

// Counts one day for each badge whose threshold is met, the threshold included. A quality of 92
// advances the badge asking for 90 but not the one asking for 95. As with pay days, a second call
// for the same day would count twice.
void ChallengeManager::recordServiceQuality(double quality) {
  for (int i = 0; i < getNumberOfBadges(); ++i) {
    Challenge& b = badges[static_cast<std::size_t>(i)];
    if (b.challengeType == Challenge::SERVICEQUALITY && b.percentQuality <= quality &&
        b.addToTally())
      award(i);
  }
}

// Takes one served order past three kinds of badge: toppings used, scores reached and customers
// served. The first two add one per order, while the customer badges are recounted from the user
// data.
void ChallengeManager::recordServeOrder(const std::string& customerName, double waiting,
                                        double grilling, double building, double points,
                                        const std::vector<std::string>& toppingNames) {
  // Rounded down, so a perfect overall score needs all three parts to be perfect: 100, 100 and 99
  // average 99.67, which becomes 99 and misses a badge asking for 100.
  const double overall = std::floor((waiting + grilling + building) / 3);
  for (int i = 0; i < getNumberOfBadges(); ++i) {
    Challenge& b = badges[static_cast<std::size_t>(i)];
    if (b.challengeType == Challenge::USETOPPING) {
      // A topping that occurs several times in one order still counts as one order.
      bool served = false;
      for (const std::string& t : toppingNames) served = served || t == b.topping;
      if (served && b.addToTally()) award(i);
    } else if (b.challengeType == Challenge::SCORE) {
      // A badge may be tied to one customer by name; "any" accepts everybody.
      if (b.customer != "any" && b.customer != customerName) continue;
      // Picks the figure that the badge measures. An unknown score type is skipped, so a misspelt
      // one in the table leaves its tally still rather than counting the wrong score.
      double measure = waiting;
      if (b.scoreType == "Grilling") measure = grilling;
      else if (b.scoreType == "Building") measure = building;
      else if (b.scoreType == "Overall") measure = overall;
      else if (b.scoreType == "Points") measure = points;
      else if (b.scoreType != "Waiting") continue;
      if (measure >= b.score && b.addToTally()) award(i);
    } else if (b.challengeType == Challenge::SERVECUSTOMERS) {
      CustomerData* registry = gameObj.customerData.get();
      // Customer badges need both the registry and the user data; without either, their tallies
      // stay as they are.
      if (!registry || !gameObj.userData) continue;
      const int served = registry->getCustomerIndex(customerName);
      // The badge's customers as registry indexes. For "all" these run from 1 up to and including
      // the total.
      std::vector<int> members;
      if (b.customers.is_string() && b.customers.get<std::string>() == "all") {
        for (int c = 1; c <= registry->getCustomerTotal(); ++c) members.push_back(c);
      } else {
        for (const std::string& name : textsOf(b.customers)) members.push_back(registry->getCustomerIndex(name));
      }
      // One pass answers two questions: whether the customer just served belongs to the set, and
      // how many members have at least one order on record. A negative index stays in the list but
      // is not counted, so a name that yields one keeps the badge from completing.
      bool isMember = false;
      int count = 0;
      for (int m : members) {
        isMember = isMember || (m == served && served >= 0);
        // This reads the stored order totals, so the order being recorded has to be in the user
        // data already; otherwise a customer's first visit is missing from the count.
        if (m >= 0 && gameObj.userData->getCustomerTotalOrders(m) > 0) ++count;
      }
      // Serving an outsider changes nothing in this badge, so the recount is neither stored nor
      // awarded.
      if (!isMember) continue;
      // Set, not added: serving Orrin twice leaves the tally at 1 of 2 until Oskel has been served
      // as well.
      b.setTally(count);
      if (count == static_cast<int>(members.size())) award(i);
    }
  }
}

// --- saving ------------------------------------------------------------------------------

std::vector<int> ChallengeManager::getMedalProgressArray() const {
  // One number per badge in table order, the form that populateMedalProgress reads back.
  std::vector<int> out;
  for (const Challenge& b : badges) out.push_back(b.tally);
  return out;
}

// Restores saved tallies by position. A shorter list leaves the remaining badges untouched,
// surplus entries are ignored and negative numbers become 0. Nothing is awarded here, even when a
// restored tally meets its target.
void ChallengeManager::populateMedalProgress(const std::vector<int>& progress) {
  for (std::size_t i = 0; i < progress.size() && i < badges.size(); ++i)
    badges[i].setTally(progress[i] > 0 ? progress[i] : 0);
}

void ChallengeManager::resetAllTallies() {
  for (Challenge& b : badges) b.clearTally(true);
}

// --- announcing --------------------------------------------------------------------------

void ChallengeManager::showEarningBadge(int badgeIndex) {
  Tracer::log("EARN BADGE #" + std::to_string(badgeIndex) + ". ADD TO QUEUE!");
  // The entry is queued even when no panel is up, because checkForDisplayingBadges takes its badge
  // from the front of the queue.
  badgeQueue.push_back(badgeIndex);
  checkForDisplayingBadges();
}

// Starts the panel for the front entry unless one is already up. The entry stays in the queue
// while its panel shows and is taken out in removeDropdown.
void ChallengeManager::checkForDisplayingBadges() {
  if (badgeDropdown || badgeQueue.empty()) return;
  const int index = badgeQueue.front();
  auto panel = gameObj.runtime.library().create("badgeDropdownMC");
  panel->mouseChildren = false;
  panel->x = dropdownX;

  // A text field that the artwork lacks is passed over, so the panel still appears without that
  // text.
  auto setText = [](const px::TextFieldPtr& field, const std::string& text) {
    if (field) field->setText(text);
  };
  setText(ArtLookup::part<px::TextField>(panel, "panel/title_txt"), getChallengeTitle(index));
  setText(ArtLookup::part<px::TextField>(panel, "panel/description_txt"), getChallengeDescription(index));
  // Cents become whole dollars, rounded down, with separators: 3000 shows as "+ $30".
  setText(ArtLookup::part<px::TextField>(panel, "panel/reward_txt"),
          "+ $" + StringUtility::addCommasToNumber(std::floor(double(getChallengeRewardAmount(index)) / 100)));
  // Set before the icon is requested, because thumbLoaded attaches the picture to badgeDropdown.
  badgeDropdown = panel;

  // Cleared before loading starts; clearing it afterwards could wipe out the result of a load that
  // had already ended, and the panel would wait for good.
  thumbIsLoaded = false;
  loadBadgeIcon(index);
  if (gameObj.soundManager) gameObj.soundManager->playCachedSound("getstar.wav");

  // Counter 0 with the panel one full height above its resting place is the starting state that
  // animateBadgeDropdown expects. For a height of 48 that is y -48.
  dropdownOnScreenTimer = 0;
  dropdownStartY = -dropdownHeight;
  panel->y = dropdownStartY;
  if (gameObj.badgeOverlay) {
    gameObj.badgeOverlay->addChild(panel);
  } else {
    Tracer::error("No badge layer for the badge panel");
  }
  panelHooks_.add(panel, px::EventType::ENTER_FRAME, [this](px::Event&) { animateBadgeDropdown(); });
  // Only one kind of press is listened for, touch or mouse, depending on the device.
  panelHooks_.add(panel, gameObj.isMultiTouch ? px::EventType::TOUCH_BEGIN : px::EventType::MOUSE_DOWN,
                  [this](px::Event&) { clickBadgeDropdown(); });
}

// The listeners come off before the loader is closed, so closing it or a late result cannot reach
// this manager. It does nothing when no loader was ever made.
void ChallengeManager::detachLoader() {
  if (!thumbLoader) return;
  loaderHooks_.removeAll();
  thumbLoader->close();
}

// Drops the previous loader first, so that a late answer for an earlier badge cannot put its icon
// on the current panel. The old picture's pixel data is then released explicitly, and only after
// that does the new load begin.
void ChallengeManager::loadBadgeIcon(int badgeIndex) {
  detachLoader();
  if (thumbIcon) {
    if (thumbIcon->bitmapData) thumbIcon->bitmapData->dispose();
    thumbIcon->removeFromParent();
    thumbIcon.reset();
  }
  thumbLoader = std::make_shared<px::Loader>();
  loaderHooks_.add(thumbLoader, px::EventType::COMPLETE, [this](px::Event&) { thumbLoaded(); });
  loaderHooks_.add(thumbLoader, px::EventType::IO_ERROR, [this](px::Event& e) { thumbLoadError(e.text); });
  thumbLoader->load("assets/badges/badge" + std::to_string(badgeIndex) + ".png");
}

void ChallengeManager::thumbLoaded() {
  Tracer::log("Thumb loaded.");
  // The icon is created even when no panel is up; it is then kept unattached until the next load
  // discards it.
  thumbIcon = px::make<px::Bitmap>(thumbLoader ? thumbLoader->content() : nullptr);
  thumbIcon->x = 5;
  thumbIcon->y = 5;
  if (badgeDropdown) {
    // The icon goes into the inner "panel" clip beside the texts, or straight onto the outer clip
    // if the artwork has no such part.
    if (auto inner = ArtLookup::part<px::Container>(badgeDropdown, "panel")) {
      inner->addChild(thumbIcon);
    } else {
      badgeDropdown->addChild(thumbIcon);
    }
  }
  thumbIsLoaded = true;
}

void ChallengeManager::thumbLoadError(const std::string& error) {
  Tracer::error("Error loading a thumb!: " + error);
  // A failed load also counts as finished. Otherwise the panel would stay above the edge waiting
  // for its icon and hold up every badge queued behind it.
  thumbIsLoaded = true;
}

// Runs once per frame and reads the phase from the counter: 0 is waiting or coming down, values
// below the limit are resting, and the limit itself is going up.
void ChallengeManager::animateBadgeDropdown() {
  if (!badgeDropdown) return;
  px::Clip& panel = *badgeDropdown;
  if (dropdownOnScreenTimer == 0) {
    if (!thumbIsLoaded) return;
    const double restY = dropdownStartY + dropdownHeight;
    const double d = restY - panel.y;
    // Each frame covers a quarter of the remaining way, so the panel slows as it arrives: from -48
    // to -36, then -27. Such a movement never quite ends by itself, so within one pixel it snaps
    // into place and the counter starts. Those figures take 15 frames.
    panel.y += d / dropdownSpeed;
    if (d > -1 && d < 1) {
      panel.y = restY;
      dropdownOnScreenTimer = 1;
    }
  } else if (dropdownOnScreenTimer >= dropdownOnScreenWait) {
    // The same easing back up. The counter stays at its limit, so this branch repeats until the
    // panel is within a pixel of its start and is removed.
    const double d = dropdownStartY - panel.y;
    panel.y += d / dropdownSpeed;
    if (d > -1 && d < 1) removeDropdown();
  } else {
    ++dropdownOnScreenTimer;
  }
}

// Puts the counter one short of the limit, so the next frame completes it and the panel then rises
// from wherever it is. A press during the descent therefore cuts that short too.
void ChallengeManager::clickBadgeDropdown() { dropdownOnScreenTimer = dropdownOnScreenWait - 1; }

void ChallengeManager::removeDropdown() {
  // The member is emptied first, since checkForDisplayingBadges refuses to start while it is set.
  // The local pointer keeps the clip usable for the steps below.
  px::ClipPtr panel = std::move(badgeDropdown);
  badgeDropdown.reset();
  // This must come before the next panel is started, because its listeners go into the same hooks
  // and would be removed with the old ones.
  panelHooks_.removeAll();
  panel->removeFromParent();
  // This runs inside the panel's own frame handler: keep it alive to the end of the frame.
  gameObj.runtime.releaseLater(panel);
  // The badge just shown leaves the queue only now, so the entry behind it becomes the front
  // before the next panel is built.
  if (!badgeQueue.empty()) badgeQueue.erase(badgeQueue.begin());
  checkForDisplayingBadges();
}

}  // namespace ph
