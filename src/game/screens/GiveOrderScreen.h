// The serving station: the burger delivered from the build station is presented to the
// customer its ticket names, graded at once (models/OrderGrading), and then a fixed show
// plays: the customer looks, the grade bubbles rise, the customer reacts (stars, seal, the
// critic's ribbon and the badge tallies change at that moment), the tip's coins fall into the
// jar, the jar and the starburst show the tip, and the station leaves by itself: back to the
// build station, or to the lobby after the day's last customer.
//
// Contents: set-up; the slide in and the start of the presentation with its grading; the
// steps of the presentation and the reaction; the animations (stars, coins, jar, large seal);
// leaving; the end of the day.
//
// The grades, points and tip go to the day's sums on the frame the station is entered; the
// stars, seal, ribbon and badges change at the reaction; the burger, its ticket and the
// customer go when the station has slid out. A customer already gone when the burger comes
// (a damaged day) is logged: the burger is graded on its ticket's copy of the order, the show
// plays without a portrait, and the day still ends. A leave the HUD cannot take yet is asked
// for again every frame, so the station never stays up for good.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "models/OrderGrading.h"
#include "platform/BitmapData.h"
#include "platform/Sound.h"
#include "platform/TextField.h"
#include "screens/StationScreen.h"

namespace ph {

class CachedBitmapSheet;
class Customer;

class GiveOrderScreen : public StationScreen {
 public:
  explicit GiveOrderScreen(GameModule& gameObj);

  // ---- Plain rules ----
  // The restaurant's background frame by the time of day (frames of the day over its length).
  static int backdropFrame(double gameplayTimer, double timePerDay);
  // The jar's picture by today's tips in cents.
  static int jarFrame(long long tipsToday);
  // Pace factor of a customer by seal (0 to 3).
  static double paceFactor(int seal);
  // A star picture's frame for a won star by seal.
  static int wonStarFrame(int seal) { return seal >= 2 ? 2 : seal == 1 ? 1 : 0; }

  // ---- Grading (the constants are OrderGrading's) ----
  int waitScore = 0, grillScore = 0, buildScore = 0;
  long long totalScore = 0;
  std::string customerReaction = "worried";
  int earnStarNumber = 0;
  int loseStarNumber = 0;
  int coinFrame = 0;
  OrderGrade lastGrade;  // the whole decision of the order shown now
  void determineAccuracy();

  // ---- Presentation ----
  static constexpr int waitLookMax = 65, waitBubblesMax = 30, waitReactMax = 45, waitTipMax = 30;
  static constexpr int waitTipTotalMax = 60;
  static constexpr int maxStars = 5;
  static constexpr double starX = 241, starY = 261, starSpacing = 22;
  static constexpr double sealX = 360, sealY = 260;
  static constexpr double largeSealX = 344, largeSealStartY = 320, largeSealEndY = 182;
  static constexpr double jarStartY = 200, jarBounceY = 180;
  static constexpr int jarBounceTimerMax = 14;
  static constexpr double coinStartX = 72, coinRangeX = 30;
  static constexpr double coinStartY = -21, coinYspacingMin = 30, coinYspacingMax = 60;
  static constexpr double coinSpeed = 15, coinEndY = 195;
  static constexpr std::array<int, 11> revealStar0 = {9, 9, 9, 9, 9, 9, 6, 6, 3, 3, 0};
  static constexpr std::array<int, 11> revealStar1 = {9, 9, 9, 9, 9, 9, 7, 7, 4, 4, 1};
  static constexpr std::array<int, 11> revealStar2 = {9, 9, 9, 9, 9, 9, 8, 8, 5, 5, 2};
  static constexpr std::array<int, 8> loseStarAnim = {7, 9, 9, 9, 10, 10, 11, 11};

  std::shared_ptr<Customer> currentCustomer;
  int servedCustomerType = 0;  // the ticket's customer number, with or without the customer
  std::string servedCustomerName;
  bool isPresentingOrder = false;
  std::string currentStep = "look";
  int waitTimer = 0;
  int currentWaitMax = 0;
  double useWaitPercent = 1;
  px::SoundChannel drumrollSound;
  bool leaveRequested = false;  // finishGivingOrder was called and the HUD took the move
  bool leaveIsLast = false;

  // Pictures.
  CachedBitmapSheet* backdropSheet = nullptr;
  px::BitmapPtr backdropBitmap, workerBitmap, sealBitmap, largeSealBitmap, tipjarBitmap;
  CachedBitmapSheet* starSheet = nullptr;
  std::array<px::BitmapPtr, maxStars> starBitmaps{};
  std::vector<px::BitmapPtr> coinBitmaps;
  double coinLeftX = 0;

  // Animations.
  bool isRevealingStar = false;
  int revealingWhichStar = 0, revealTimer = 0;
  const std::array<int, 11>* revealAnim = &revealStar0;
  bool isLosingStar = false;
  int losingWhichStar = 0, loseStarTimer = 0;
  bool isDroppingCoins = false;
  bool isBouncingJar = false;
  int jarBounceTimer = 0;
  bool isRevealingSeal = false;

  // Art parts.
  px::ContainerPtr burgerholder, customerholder;
  px::TextFieldPtr name_txt, wait_percent_txt, grill_percent_txt, build_percent_txt, total_txt, money_txt;
  px::ClipPtr bubbles, starburst;
  px::DisplayObjectPtr wait_bubble, build_bubble, wait_inside, build_inside, perfect, perfect_inside;

  void setupScreen();
  void startPresentation();
  void handleAnimations();
  void adjustJarCoins();
  void finishGivingOrder(bool last = false);

 protected:
  void prepareActivating(int direction) override;
  void prepareDeactivating(int direction) override;
  void leaveStation() override;
  void updateStation() override;
  void onDestroy() override;

 private:
  void endStep();
  void react();
  void dropCoinsIntoView();
  void stopDrumroll();
  void showStarFrame(int star, int frame);
  void askToLeave();
};

}  // namespace ph
