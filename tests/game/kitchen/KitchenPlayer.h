// A scripted player for whole days, headless: it plays only through presses and drags on the
// stage (the station buttons, the take-order bubble, the raw stack, the patties, the bin row,
// the drop area, the mode switch, the ticket arrows and the hanging ticket) and reads the
// screen's state only to decide what to do next, as a player reads the screen.
//
// The careful player takes each order as soon as its customer stands at the counter (unless
// a patty needs turning first), grills every patty to the middle of its doneness' stage on
// each side, builds each burger layer by layer with every bin centred on the stack, hangs the
// burger's ticket and drags it onto the tray. The careless one lets customers stand, never
// turns a patty and leaves it until it burns, drops the wrong toppings off-centre, and sends
// the burger anyway.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/CustomerOrder.h"
#include "floor/FloorWorld.h"
#include "platform/Geometry.h"

namespace ph {
class BuildScreen;
class BurgerPatty;
class GiveOrderScreen;
class GrillScreen;
class Ticket;
}  // namespace ph

namespace ph::test {

class KitchenPlayer {
 public:
  enum class Style { Careful, Careless };

  // What the serving station decided for one burger, with what the grading read.
  struct Served {
    int customerType = 0;
    bool isCloser = false;
    OrderList order;
    int timeEntered = 0, timeOrderTaken = 0, servedAt = 0;
    int seal = 0, starsBefore = 0;
    int waitScore = 0, grillScore = 0, buildScore = 0;
    long long points = 0, tip = 0;
    int earnStar = 0, loseStar = 0;
    std::vector<std::pair<double, double>> patties;  // top and bottom frames, as served
    std::vector<std::string> partTypes;               // the burger, bottom first
    std::vector<double> partCentres;                  // each part's centre line
  };

  KitchenPlayer(FloorWorld& floor, Style style);

  // Plays until the lobby's closing countdown has ended the day; false when `frameLimit`
  // frames passed first.
  bool playDay(int frameLimit = 40000);

  std::vector<Served> served;
  // Called on every frame of a presentation (pictures of the serving station).
  std::function<void()> onServingFrame;
  // Called after every frame the player lets pass while the day is on.
  std::function<void()> onFrame;
  int ordersTaken = 0;
  bool sawClosingCountdown = false;
  // The day's sums when the closing countdown began (the day is banked when it ends).
  long long pointsAtClosing = 0, tipsAtClosing = 0;
  int customersAtClosing = 0;
  // A failure of the script itself (a press that reached nothing, a station never reached).
  std::vector<std::string> troubles;

  // The side time at the middle of a doneness' stage: both sides there give equal stages and
  // a total inside the window.
  static double sideTarget(int doneness, double totalCookTime);

 private:
  struct Cooking {
    std::shared_ptr<BurgerPatty> patty;
    int doneness = 0;
    int ticketNumber = 0;
    bool flipped = false;
  };
  struct Order {
    int ticketNumber = 0;
    OrderList order;
    int pattiesToPlace = 0;
    int pattiesCooking = 0;
    std::vector<std::pair<std::shared_ptr<BurgerPatty>, int>> cooked;  // patty, doneness
    bool served = false;
  };

  GameModule& game() { return floor_.game(); }
  GameWorld& world() { return floor_.world; }
  bool dayOver();
  void frame(int n = 1);
  bool waitUntil(const std::function<bool()>& done, int limit);
  bool resting(const std::string& station);
  void trouble(const std::string& what);

  // Presses.
  px::Point logicalCentre(const px::DisplayObjectPtr& object);
  bool tapObject(const px::DisplayObjectPtr& object);
  bool tapAt(px::Point at, const px::DisplayObjectPtr& mustReach);
  void drag(px::Point from, px::Point to, int heldFrames);

  // Stations.
  bool goTo(const std::string& station);
  bool customerAtCounter();
  void takeOrder();
  bool placePatties(Order& order);
  bool freeGrillSlot();
  int framesToNextGrillEvent();
  void workGrill(int untilQuietFor);
  void grillEvent(Cooking& c);
  void binPatty(Cooking& c);
  Order* readyOrder();
  void buildAndServe(Order& order);
  bool centreBinOn(const std::function<bool(int bin)>& shows);
  bool switchMode(const std::string& mode);
  void dropHere();
  void hangTicket(int ticketNumber);
  void sendTicketToTray();
  void recordServing();
  std::string carelessTopping(const std::string& wanted) const;

  FloorWorld& floor_;
  Style style_;
  std::vector<Cooking> cooking_;
  std::vector<Order> orders_;
  int lastCounterSeen_ = -1;  // frame a customer was first seen at the counter (careless)
};

}  // namespace ph::test
