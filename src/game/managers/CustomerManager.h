// The customers of one day: who comes and in which order (decided when the manager is made,
// before the between-days screens read whether today brings a new customer), their two
// sprite sheets loaded one after another behind the day's loading clip, when each one comes
// in, the three lobby lines, and who is served.
//
// The lines: `orderline` (queueing at the counter, front first), `leaveline` (walking out
// after ordering), `waitline` (back for their burger, front first). A customer is in at most
// one of them; one taken out of every line is no longer updated. A customer's index in the
// sheet lists is its place in the line-up (`managerIndex`).
//
// The rules that need no root object (the line-up, the spawn timings, the spawn test) are
// plain functions, tested without a runtime; the methods feed them from the day's data.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameObject.h"

namespace ph {

class CachedBitmapSheet;
class Customer;

class CustomerManager : public GameObject {
 public:
  using CustomerPtr = std::shared_ptr<Customer>;

  // --- plain rules ------------------------------------------------------------------------
  // What a later day's line-up is chosen from.
  struct LineupSources {
    int rank = 1;
    std::vector<int> numberOfCustomers;  // day size by rank, the last entry for every rank above
    // The pool for a number of open places (unlocked, from 8 up, gold ones only to top up).
    std::function<std::vector<int>(int count)> customerPool;
    int newestCustomer = 0;  // 0: none
    bool newestAlreadyEarned = false;
    int closerCustomer = 1;
    std::string toppingToReveal = "none";
    std::function<bool(int customer, const std::string& topping)> ordersTopping;
    // The first of `customers` (ascending) whose order today holds the topping, else 0 or less.
    std::function<int(const std::string& topping, const std::vector<int>& customers)> customerWithTopping;
    std::function<double()> random;  // uniform in [0, 1)
  };
  struct Lineup {
    std::vector<int> customers;  // in spawn order: newest, featured, random picks, closer
    bool showNewCustomer = false;
    int showNewCustomerNum = 1;
  };
  static Lineup chooseTrainingLineup();
  static Lineup chooseLineup(const LineupSources& sources);
  // Day size, closer included, for a rank.
  static int customersForRank(const std::vector<int>& numberOfCustomers, int rank);

  struct SpawnTimings {
    int spawnTiming = 0;     // longest spacing between two spawns
    int minSpawnTiming = 0;  // spacing after which an empty counter calls the next one
  };
  static SpawnTimings spawnTimingsFor(int totalTime, int lineupLength);
  // The spawn test of a day after the first, one frame; at most one spawn a frame.
  struct SpawnState {
    int time = 0;  // the day's clock
    int lastSpawnTime = 0;
    int totalCustomers = 0;  // spawned so far
    int lineupLength = 0;
    std::size_t orderLine = 0, leaveLine = 0, waitLine = 0;
  };
  static bool shouldSpawn(const SpawnState& state, const SpawnTimings& timings, int firstSpawnTiming);

  // --- the manager ------------------------------------------------------------------------
  explicit CustomerManager(GameModule& gameObj);

  std::vector<int> customerLineup;
  int totalCustomers = 0;
  std::vector<CustomerPtr> orderline, leaveline, waitline;
  std::vector<int> numberOfCustomers = {4, 4, 5, 5, 6, 7, 7, 8};
  int spawnTiming = 0;
  int minSpawnTiming = 0;
  int firstSpawnTiming = 750;
  int lastSpawnTime = 0;
  int totalTime = 0;
  bool showNewCustomer = false;
  int showNewCustomerNum = 1;
  bool showNoGrumbo = false;
  // The small (lobby) and large (portrait) sheet of each line-up entry, by spawn index; an
  // entry is emptied when its customer goes. Empty until the day's loading starts.
  std::vector<std::shared_ptr<CachedBitmapSheet>> lobbyBitmaps, orderBitmaps;
  double startBitmapTime = 0;

  void setupManager();
  void trainingLineup();
  void decideLineup();
  void preloadCustomerBitmaps();
  void createCustomerBitmaps();
  void startSpawningCustomers();
  void updateManager();
  void spawnCustomer();
  // The first wait-line customer of that number, else the first in the leave line (sent to
  // the wait line at once); nullptr when neither holds one.
  CustomerPtr getWaitingCustomer(int customerType);
  void deleteCustomer(const CustomerPtr& customer);
  void shiftCustomersInOrderLine();
  void shiftCustomersInWaitLine(std::size_t from);
  // Every line-up entry has come, and (strict) all three lines are empty, or (not strict) the
  // order and leave lines are empty and at most the customer being served waits.
  bool outOfCustomers(bool strict = false) const;
  void clearCustomerBitmap(int index);
  void clearCustomerBitmaps();

 protected:
  void onDestroy() override;

 private:
  int clock() const;
  bool bitmapsStarted_ = false;
  bool loadingBitmaps_ = false;  // a sheet of the chain is loading
};

}  // namespace ph
