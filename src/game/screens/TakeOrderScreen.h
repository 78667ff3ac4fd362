// The take-order view, the station "takeOrder", left of the lobby: the customer standing first
// at the counter, as a large portrait across it with its name, stars and award seal, says its
// order one layer at a time from the bottom bun up, while a new ticket on the HUD's hanger is
// uncovered row by row. The player character stands behind the counter; the player has no
// input here.
//
// An order: the slide in starts it (the front customer of the order line, a new ticket);
// 4 frames after the slide has ended the first layer is said, then one every orderTimerMax
// frames (40, 30, 20 or 10 by the customer's seal); one interval after the last the bubble
// closes, and 10 frames later the view slides back to the lobby. When it is out, the ticket
// is complete and the customer walks out to come back into the wait line. Nothing is counted
// while the view slides or the game is paused.
//
// Its clip (takeOrderScreenMC) is laid out in stage units and rests at x 0.
#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/Ref.h"
#include "platform/BitmapData.h"
#include "platform/Clip.h"
#include "platform/TextField.h"
#include "screens/StationScreen.h"

namespace ph {

class CachedBitmapSheet;
class Customer;
class Ticket;
struct OrderLayer;

class TakeOrderScreen : public StationScreen {
 public:
  // Animation tables, one entry a frame.
  static constexpr std::size_t CUSTOMER_BREATHE_LENGTH = 38, WORKER_ANIMATION_LENGTH = 63,
                               WORKER_BREATHE_LENGTH = 67;
  static const std::array<int, CUSTOMER_BREATHE_LENGTH> customerBreatheFrames;  // y of customerholder
  static const std::array<int, WORKER_ANIMATION_LENGTH> workerAnimation;        // worker sheet frame
  static const std::array<int, WORKER_BREATHE_LENGTH> workerBreatheFrames;      // added to workerY

  // --- plain rules ------------------------------------------------------------------------
  // Frames per layer said for a customer of that seal (0 none .. 3 gold).
  static int spacingForSeal(int seal, int seal0 = 40, int seal1 = 30, int seal2 = 20, int seal3 = 10);
  // The backdrop's time of day from the day's elapsed fraction.
  static int backdropFrameFor(double dayFraction);
  // The star frame of a seal: 2 from silver up, 1 for bronze, 0 for none.
  static int starFrameFor(int seal);
  // The sheet and frame that picture one layer in the bubble.
  struct ItemPicture {
    std::string sheet;
    int frame = 0;
  };
  static ItemPicture itemPictureFor(const OrderLayer& layer);

  // --- the station ------------------------------------------------------------------------
  explicit TakeOrderScreen(GameModule& gameObj);

  Ref<Customer> currentCustomer;  // from the slide in to the end of the slide out
  Ref<Ticket> currentTicket;      // the same span
  bool isPlacingOrder = false;
  int orderTimer = 0;
  int orderTimerMax = 30;
  int seal0Spacing = 40, seal1Spacing = 30, seal2Spacing = 20, seal3Spacing = 10;
  int totalToppings = 0;
  int whichTopping = 0;  // the layer said last; -1 before the first
  std::size_t customerFrame = 0, workerFrame = 0, workerBreatheFrame = 0;

  // Visuals made once a day.
  CachedBitmapSheet* backdropSheet = nullptr;
  px::BitmapPtr backdropBitmap;
  px::BitmapPtr toppingBitmap;
  double toppingCenterX = 55, toppingCenterY = 45;
  px::BitmapPtr sealBitmap;
  double sealX = 360, sealY = 265;
  CachedBitmapSheet* starSheet = nullptr;
  std::vector<px::BitmapPtr> starBitmaps;
  int maxStars = 5;
  double starX = 241, starY = 266, starSpacing = 22;
  CachedBitmapSheet* workerSheet = nullptr;
  px::BitmapPtr workerBitmap;
  double workerX = -4, workerY = 131;

  void initializeOrder();
  void finishPlacingOrder();
  void initStationUpgrades() override {}

  // The parts the customer and the tests look at.
  px::ContainerPtr customerHolder() const { return parts_.customerholder; }
  px::ClipPtr bubble() const { return parts_.bubble; }
  px::TextFieldPtr nameText() const { return parts_.name; }

 protected:
  void prepareActivating(int direction) override;
  void beforeArriving() override;
  void leaveStation() override;
  void updateStation() override;
  void onDestroy() override;

 private:
  void setupScreen();
  void showAwards(int stars, int seal);
  void offerHint(const Customer& customer);
  void beat();
  void sayLayer(int layer);
  void showItem(const OrderLayer& layer);
  void bobPortrait();
  void animateWorker();

  struct Parts {
    px::ClipPtr bubble;
    px::TextFieldPtr name;
    px::ContainerPtr customerholder;
  } parts_;
};

}  // namespace ph
