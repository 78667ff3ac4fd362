/*
 * Chooses the customers of a day, loads their picture sheets and moves them through the order,
 * leave and wait lines. The line-up is fixed at construction; preloading then fetches two sheets
 * per customer, one after another, and reports to the game when done. Spawning starts separately,
 * and updateManager adds customers by the clock and updates each line. The choice of line-up and
 * the spawn rules work only on values passed in, while the manager's methods gather those values
 * from the game. A customer's position in the line-up is also the index of its sheets.
 */
#include "managers/CustomerManager.h"

#include <algorithm>
#include <cmath>

#include "api/utils/StringUtility.h"
#include "api/utils/Tracer.h"
#include "core/GameModule.h"
#include "data/CustomerData.h"
#include "data/UserData.h"
#include "events/GameControls.h"
#include "models/CachedBitmapSheet.h"
#include "models/Customer.h"
#include "screens/GameHUD.h"
#include "screens/OrderScreen.h"

namespace ph {

namespace {

// Joins the numbers with commas for the log, so 11 and 12 become "11,12".
std::string listText(const std::vector<int>& numbers) {
  std::string out;
  for (int n : numbers) out += (out.empty() ? "" : ",") + std::to_string(n);
  return out;
}

// Removes every occurrence, so a customer already placed cannot be drawn again from the pool.
void removeFrom(std::vector<int>& pool, int customer) {
  pool.erase(std::remove(pool.begin(), pool.end(), customer), pool.end());
}

bool holds(const std::vector<int>& list, int customer) {
  return std::find(list.begin(), list.end(), customer) != list.end();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The line-up

CustomerManager::Lineup CustomerManager::chooseTrainingLineup() { return {{11, 12}, false, 1}; }

// Looks up the day's number of places by rank. Ranks beyond the table use its last entry and
// negative ones its first; an empty table gives 0.
int CustomerManager::customersForRank(const std::vector<int>& table, int rank) {
  if (table.empty()) return 0;
  const int at = std::clamp(rank, 0, static_cast<int>(table.size()) - 1);
  return table[static_cast<std::size_t>(at)];
}

// Fills the day in a fixed order: newest customer, one who shows off the topping, random picks,
// closer. Each step uses up open places, so earlier steps win when there are few. With 8 places, 7
// are open; with 0 or 1 the closer comes alone.
CustomerManager::Lineup CustomerManager::chooseLineup(const LineupSources& in) {
  Lineup out;
  const int places = customersForRank(in.numberOfCustomers, in.rank);
  // One place is the closer's.
  int open = std::max(0, places - 1);
  std::vector<int> pool = in.customerPool ? in.customerPool(open) : std::vector<int>{};
  Tracer::debug("-- Possible Customers: " + listText(pool) + " Newest: " + std::to_string(in.newestCustomer) +
                " Closer: " + std::to_string(in.closerCustomer));

  // The newest customer comes first every day, announced or not.
  if (in.newestCustomer > 0 && open > 0) {
    // Taking the newest customer out of the pool keeps later steps from choosing the same one
    // twice.
    out.customers.push_back(in.newestCustomer);
    removeFrom(pool, in.newestCustomer);
    --open;
    if (!in.newestAlreadyEarned) {
      Tracer::debug("Customer " + std::to_string(in.newestCustomer) + " is new!");
      out.showNewCustomer = true;
      out.showNewCustomerNum = in.newestCustomer;
    } else {
      Tracer::debug("Already Earned Customer " + std::to_string(in.newestCustomer) + ".");
    }
  }

  // A customer who orders the topping about to be announced shows it off today.
  const std::string& topping = in.toppingToReveal;
  Tracer::debug("Which Topping to Reveal/Feature: " + topping);
  if (topping == "none") {
    Tracer::debug("No new toppings to feature.");
  } else if (in.newestCustomer > 0 && in.ordersTopping && in.ordersTopping(in.newestCustomer, topping)) {
    Tracer::debug("Customer " + std::to_string(in.newestCustomer) + " already orders " + topping + ".");
  } else if (in.customerWithTopping && open > 0) {
    // The remaining pool is tried first, and the wider list only if nobody there orders the
    // topping. A result of 0 or less means nobody was found.
    int featured = in.customerWithTopping(topping, pool);
    if (featured <= 0) {
      Tracer::debug("NOBODY in the current set is ordering " + topping + ". Try for GOLD customers as well....");
      featured = in.customerWithTopping(topping, in.customerPool ? in.customerPool(999) : std::vector<int>{});
    }
    // The wider list has not had the newest customer removed, so the result may already be in the
    // line-up. In that case the place stays open for a random pick.
    if (featured > 0 && !holds(out.customers, featured)) {
      Tracer::debug("Add Customer " + std::to_string(featured) + " to order " + topping);
      out.customers.push_back(featured);
      removeFrom(pool, featured);
      --open;
    } else if (featured <= 0) {
      Tracer::debug("Couldn't find a Customer to order " + topping);
    }
  }

  // The rest at random, without replacement. A pool too small for the day makes a shorter day.
  for (; open > 0; --open) {
    if (pool.empty()) {
      Tracer::warn("The customer pool ran out with " + std::to_string(open) +
                   " places left: today has fewer customers.");
      break;
    }
    double r = in.random ? in.random() : 0.0;
    // Written as a negated range test so that NaN fails it too; any unusable number becomes 0 and
    // picks the first in the pool.
    if (!(r >= 0.0 && r < 1.0)) r = 0.0;
    // Scales the number to an index: with 5 in the pool, 0.5 gives 2 and 0.99 gives 4. The upper
    // bound guards against rounding that would land one past the end.
    const std::size_t i =
        std::min(pool.size() - 1, static_cast<std::size_t>(std::floor(r * static_cast<double>(pool.size()))));
    out.customers.push_back(pool[i]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
  }

  // Added whatever the number of places, so the line-up is never empty and the closer always comes
  // last.
  out.customers.push_back(in.closerCustomer);
  Tracer::debug("Chosen Customers Today: " + listText(out.customers));
  return out;
}

// ---------------------------------------------------------------------------------------------
// Spawn timing

CustomerManager::SpawnTimings CustomerManager::spawnTimingsFor(int total, int lineupLength) {
  constexpr int LONGEST = 1500, EMPTY_COUNTER = 1200;
  // A day of one customer has no spacing to spread; it takes the longest.
  const int spread = lineupLength > 1 ? total / (lineupLength - 1) : LONGEST;
  SpawnTimings t;
  t.spawnTiming = std::min(spread, LONGEST);
  t.minSpawnTiming = std::min(EMPTY_COUNTER, t.spawnTiming);
  return t;
}

// Decides whether the next customer may come. An empty lobby gets one at once. With the order line
// free, the shorter wait is enough, and the second customer of the day may come after
// firstSpawnTiming. With someone at the counter, the full spawnTiming must pass: at 1300 since the
// last arrival and timings of 1500 and 1200, a free counter spawns and an occupied one does not.
bool CustomerManager::shouldSpawn(const SpawnState& s, const SpawnTimings& t, int firstSpawnTiming) {
  if (s.totalCustomers >= s.lineupLength) return false;
  const int since = s.time - s.lastSpawnTime;
  const bool counterFree = s.orderLine == 0;
  if (counterFree && s.leaveLine == 0 && s.waitLine == 0) return true;
  if (counterFree && since >= t.minSpawnTiming) return true;
  if (counterFree && since >= firstSpawnTiming && s.totalCustomers == 1) return true;
  return since >= t.spawnTiming;
}

// ---------------------------------------------------------------------------------------------
// The manager

CustomerManager::CustomerManager(GameModule& game) : GameObject(game) { setupManager(); }

// Needs the user data in place, since the day number decides between the fixed training line-up
// and a chosen one.
void CustomerManager::setupManager() {
  orderline.clear();
  leaveline.clear();
  waitline.clear();
  customerLineup.clear();
  if (gameObj->userData->currentDay == 1) {
    trainingLineup();
  } else {
    decideLineup();
  }
}

void CustomerManager::trainingLineup() {
  const Lineup lineup = chooseTrainingLineup();
  customerLineup = lineup.customers;
  showNewCustomer = lineup.showNewCustomer;
}

// Collects what chooseLineup needs from the game. The callbacks refer to the user and customer
// data directly, so the sources must not outlive this call.
void CustomerManager::decideLineup() {
  GameModule& game = *gameObj;
  UserData& user = *game.userData;
  CustomerData& customers = *game.customerData;
  LineupSources in;
  in.rank = user.getRank();
  in.numberOfCustomers = numberOfCustomers;
  in.customerPool = [&user](int count) { return user.getCustomerPool(count); };
  in.newestCustomer = user.getNewestCustomer();
  // The question is asked only when there is a newest customer, so 0 is not looked up.
  in.newestAlreadyEarned = in.newestCustomer > 0 && user.alreadyEarnedCustomer(in.newestCustomer);
  in.closerCustomer = user.getCloserCustomer();
  in.toppingToReveal = user.getToppingToReveal();
  in.ordersTopping = [&customers](int c, const std::string& t) { return customers.customersHaveTopping(c, t); };
  in.customerWithTopping = [&customers](const std::string& t, const std::vector<int>& from) {
    return customers.getCustomerWithTopping(t, from);
  };
  in.random = game.random;
  const Lineup lineup = chooseLineup(in);
  customerLineup = lineup.customers;
  showNewCustomer = lineup.showNewCustomer;
  showNewCustomerNum = lineup.showNewCustomerNum;
  showNoGrumbo = false;
}

// Without controls the time reads 0, which keeps the spawn arithmetic usable.
int CustomerManager::clock() const { return gameObj->controls ? gameObj->controls->gameplayTimer : 0; }

// ---------------------------------------------------------------------------------------------
// The day's sheets, one at a time behind the loading clip

void CustomerManager::preloadCustomerBitmaps() {
  if (isDestroyed()) return;
  // One chain at a time: a second request while the sheets load is answered by that chain.
  if (loadingBitmaps_) return;
  startBitmapTime = runtime().nowMs();
  createCustomerBitmaps();
}

// Loads one sheet per call and is called again when that sheet is done, until each customer has
// both sizes. Two customers give large 0, small 0, large 1, small 1, then the finish. An empty
// line-up finishes at once.
void CustomerManager::createCustomerBitmaps() {
  if (isDestroyed()) return;
  // Only the first call empties the lists; later calls read their progress from the list sizes.
  if (!bitmapsStarted_) {
    bitmapsStarted_ = true;
    lobbyBitmaps.clear();
    orderBitmaps.clear();
  }
  const std::size_t n = customerLineup.size();
  if (lobbyBitmaps.size() < n) {
    // The small list trails the large one, so being shorter means that the small sheet of the same
    // customer is due.
    const bool small = lobbyBitmaps.size() < orderBitmaps.size();
    const std::size_t entry = small ? lobbyBitmaps.size() : orderBitmaps.size();
    const std::string art = gameObj->customerData->getCustomerClipName(customerLineup[entry]);
    std::shared_ptr<CachedBitmapSheet> sheet =
        small ? std::make_shared<CachedBitmapSheet>("customers/customer_" + art + "_small", 115, 200)
              : std::make_shared<CachedBitmapSheet>("customers/customer_" + art + "_large", 230, 215, 8);
    (small ? lobbyBitmaps : orderBitmaps).push_back(sheet);
    // A sheet that fails to load completes with no frames (logged by the sheet): the chain
    // goes on and that customer shows no picture.
    loadingBitmaps_ = true;
    // A weak pointer, so a pending load does not keep the manager alive. If the manager is gone or
    // destroyed by then, the chain simply ends. The manager has to be held by a shared pointer for
    // this to work.
    std::weak_ptr<GameObject> self = weak_from_this();
    sheet->setupBitmaps([self] {
      if (auto me = std::static_pointer_cast<CustomerManager>(self.lock()); me && !me->isDestroyed()) {
        // Cleared before the next step, which sets it again if another sheet is needed; after the
        // last one it stays off.
        me->loadingBitmaps_ = false;
        me->createCustomerBitmaps();
      }
    });
    gameObj->cyclePreloadMessage();
    return;
  }
  Tracer::debug("Time to create Customer Bitmaps: " + StringUtility::numberText(runtime().nowMs() - startBitmapTime) +
                " ms.");
  gameObj->finishedPreparingGameAssets();
}

// ---------------------------------------------------------------------------------------------
// Spawning and the lines

void CustomerManager::startSpawningCustomers() {
  if (isDestroyed()) return;
  totalTime = gameObj->timePerDay;
  const SpawnTimings t = spawnTimingsFor(totalTime, static_cast<int>(customerLineup.size()));
  spawnTiming = t.spawnTiming;
  minSpawnTiming = t.minSpawnTiming;
  if (!gameObj->tutorialRunning()) spawnCustomer();
}

void CustomerManager::updateManager() {
  if (isDestroyed()) return;
  GameModule& game = *gameObj;
  // Day 1 ignores the spawn timings. In the tutorial a customer comes at its step when the order
  // line is empty; otherwise each update brings one until the line-up is used up.
  if (game.userData->currentDay == 1) {
    if (game.tutorialRunning()) {
      if (game.isTraining({5}) && orderline.empty()) spawnCustomer();
    } else {
      spawnCustomer();
    }
  } else {
    SpawnState s;
    s.time = clock();
    s.lastSpawnTime = lastSpawnTime;
    s.totalCustomers = totalCustomers;
    s.lineupLength = static_cast<int>(customerLineup.size());
    s.orderLine = orderline.size();
    s.leaveLine = leaveline.size();
    s.waitLine = waitline.size();
    if (shouldSpawn(s, {spawnTiming, minSpawnTiming}, firstSpawnTiming)) spawnCustomer();
  }

  // Each line by index over the live list: a customer leaving one line for another during its
  // update is updated again in the later line's pass.
  for (std::size_t i = 0; i < orderline.size(); ++i) CustomerPtr(orderline[i])->updateCustomer();
  for (std::size_t i = 0; i < leaveline.size(); ++i) CustomerPtr(leaveline[i])->updateCustomer();
  for (std::size_t i = 0; i < waitline.size(); ++i) CustomerPtr(waitline[i])->updateCustomer();
}

void CustomerManager::spawnCustomer() {
  if (isDestroyed()) return;
  const int n = static_cast<int>(customerLineup.size());
  // Once the line-up is used up further calls do nothing, so callers need not count.
  if (totalCustomers >= n) return;
  const int i = totalCustomers;
  // The last in the line-up starts the closing sign.
  if (i == n - 1 && gameObj->orderScreen) gameObj->orderScreen->startClosingSign();
  ++totalCustomers;
  // The position is passed along with the customer number because the sheets are stored by
  // position.
  orderline.push_back(std::make_shared<Customer>(*gameObj, customerLineup[static_cast<std::size_t>(i)], i));
  if (gameObj->hud) gameObj->hud->showCustomerAlert();
  lastSpawnTime = clock();
}

// Looks in the wait line first, then among those still walking away from the counter, who are
// moved to the wait line before being returned. Someone who has not left the order line is not
// found, and the result is null.
CustomerManager::CustomerPtr CustomerManager::getWaitingCustomer(int customerType) {
  for (const CustomerPtr& c : waitline)
    if (c->customerType == customerType) return c;
  for (const CustomerPtr& c : leaveline) {
    if (c->customerType != customerType) continue;
    // The loop variable refers into the leave line, which the move may change, so a copy is taken
    // first.
    CustomerPtr found = c;
    found->moveToWaitLine();
    return found;
  }
  return nullptr;
}

void CustomerManager::deleteCustomer(const CustomerPtr& customer) {
  if (!customer) return;
  const auto at = std::find(waitline.begin(), waitline.end(), customer);
  if (at != waitline.end()) {
    const auto index = static_cast<std::size_t>(at - waitline.begin());
    waitline.erase(at);
    // Only those behind the gap move up: when the second of four leaves, the former third and
    // fourth shift and the first stays put.
    shiftCustomersInWaitLine(index);
  } else {
    // Not waiting: taken out of whatever line still holds it, so the day can still end.
    std::erase(orderline, customer);
    std::erase(leaveline, customer);
  }
  // Destroyed after the lines are in order, because a customer's destroy reads them.
  customer->destroy();
}

void CustomerManager::shiftCustomersInOrderLine() {
  const OrderScreen* lobby = gameObj->orderScreen.get();
  // Places are spaced evenly from the front: without a screen they fall at 105, 190, 275 and so
  // on.
  const double x0 = lobby ? lobby->orderLineTargetX : 105, step = lobby ? lobby->customerSpacing : 85;
  // A shift may show the bubble, which changes no line; the copy keeps the walk safe anyway.
  const std::vector<CustomerPtr> line = orderline;
  for (std::size_t i = 0; i < line.size(); ++i) line[i]->shiftInOrderLine(x0 + static_cast<double>(i) * step);
}

// Moves the waiting customers from the given index onwards to their places; the position counts
// from the front of the line, not from that index.
void CustomerManager::shiftCustomersInWaitLine(std::size_t from) {
  const OrderScreen* lobby = gameObj->orderScreen.get();
  const double x0 = lobby ? lobby->waitLineTargetX : 141, step = lobby ? lobby->customerSpacing : 85;
  for (std::size_t i = from; i < waitline.size(); ++i) waitline[i]->shiftInWaitLine(x0 + static_cast<double>(i) * step);
}

// False while anyone in the line-up has yet to arrive. The strict form wants every line empty; the
// other still allows one waiting customer, so it turns true while the last order is open.
bool CustomerManager::outOfCustomers(bool strict) const {
  if (totalCustomers < static_cast<int>(customerLineup.size())) return false;
  if (strict) return orderline.empty() && leaveline.empty() && waitline.empty();
  return orderline.empty() && leaveline.empty() && waitline.size() <= 1;
}

void CustomerManager::clearCustomerBitmap(int index) {
  if (index < 0) return;
  const auto i = static_cast<std::size_t>(index);
  for (auto* sheets : {&lobbyBitmaps, &orderBitmaps}) {
    // The slot is emptied rather than erased, so the sheets of later customers keep their indexes.
    // A missing or already cleared sheet is passed over.
    if (i >= sheets->size() || !(*sheets)[i]) continue;
    (*sheets)[i]->destroy();
    (*sheets)[i] = nullptr;
  }
}

// Frees all sheets of both sizes, skipping the slots that clearCustomerBitmap has already emptied.
void CustomerManager::clearCustomerBitmaps() {
  for (auto* sheets : {&lobbyBitmaps, &orderBitmaps}) {
    for (std::shared_ptr<CachedBitmapSheet>& sheet : *sheets)
      if (sheet) sheet->destroy();
    sheets->clear();
  }
  // Memory is owned explicitly and freed at once; there is no collector to hint.
}

// Each line keeps its entries until all its customers are destroyed, and is cleared only then.
void CustomerManager::onDestroy() {
  clearCustomerBitmaps();
  for (auto* line : {&waitline, &leaveline, &orderline}) {
    // Copied: a customer's destroy reads the lines.
    const std::vector<CustomerPtr> customers = *line;
    for (const CustomerPtr& c : customers) c->destroy();
    line->clear();
  }
}

}  // namespace ph
