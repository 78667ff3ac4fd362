// The burger being built at the build station: the stack of parts, bottom bun first, each a
// falling topping (BurgerTopping) or a cooked patty (BurgerPatty); the tray with its ticket
// tent that slides in under it once the top bun closes it; the delivery that carries it, with
// the ticket dropped on the tray, off to the serving station; and the names the badges count.
//
// At most one burger exists at a time, the build station's currentBurger; the station makes
// it, runs updateBurger every frame of its update (shown or not) and destroys it after the
// trash or after serving. Neither the burger's clip nor anything in it takes presses, so taps
// over it reach the station beneath.
//
// A delivery never loses the burger: when its departure ends while the HUD is busy with
// another move, the burger waits off screen and asks again every frame until the HUD takes
// the move to the serving station.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Ref.h"
#include "data/CustomerOrder.h"
#include "platform/BitmapData.h"
#include "platform/Clip.h"

namespace ph {

class BurgerPatty;
class BurgerTopping;
class Ticket;

// One layer of the burger: a topping (bun, sauce) or a patty.
struct BurgerPart {
  std::shared_ptr<BurgerTopping> topping;
  std::shared_ptr<BurgerPatty> patty;

  const std::string& type() const;
  int spacing() const;
  int padding() const;
  double getCenter() const;
  bool isDropping() const;
  void updateDropping() const;
  void destroy() const;
};

class Burger : public GameObject {
 public:
  static constexpr double BUILD_X = 240;
  static constexpr double BUILD_Y = 290;

  Burger(GameModule& gameObj, px::ContainerPtr container);

  px::ContainerPtr container;  // the build station's burgerholder, then the serving station's
  px::ContainerPtr holderClip;  // the parts' pictures; its y lifts the stack while the tray comes
  std::vector<BurgerPart> parts;  // bottom first
  double buildX = BUILD_X;
  double buildY = BUILD_Y;
  px::BitmapPtr trayClip;
  px::BitmapPtr ticketTentClip;
  double trayTargetX = 91, trayTargetY = 241;
  double tentTargetX = 112, tentTargetY = 189;
  bool isAddingTray = false;
  double traySpeed = 3;
  Ref<Ticket> attachedTicket;
  bool isDeliveringTray = false;
  double deliverTargetX = 640;
  double deliverSpeed = 2;
  // The departure has ended and the move to the serving station was not taken yet.
  bool isWaitingToServe = false;

  void addPart(BurgerPart part);
  void addPart(const std::shared_ptr<BurgerTopping>& topping) { addPart(BurgerPart{topping, nullptr}); }
  void addPart(const std::shared_ptr<BurgerPatty>& patty) { addPart(BurgerPart{nullptr, patty}); }
  bool isEmpty() const { return parts.empty(); }
  int getNextHeight() const;
  double getTopCenterX(bool includeTop = false) const;
  void updateBurger();
  void finishBurger();
  void attachTicket(const std::shared_ptr<Ticket>& ticket);
  void startDeliveringTray();
  // Into the serving station's holder, at seven tenths of the size.
  void moveToGiveOrder(const px::ContainerPtr& giveOrderHolder);
  // The names the served burger and the order share, once each, bottom first.
  std::vector<std::string> getToppingNames(const OrderList& order) const;
  // The doneness name of a patty cooked for `total` frames on a scale of `totalCookTime`
  // ("" when burnt), and of an order's patty layer ("" for another doneness).
  static std::string pattyName(double total, double totalCookTime);
  static std::string orderedPattyName(int doneness);

 protected:
  void onDestroy() override;

 private:
  bool toldWaiting_ = false;  // the wait for the serving station is in the log already
  void slideTray();
  void depart();
  void askForServing();
};

}  // namespace ph
