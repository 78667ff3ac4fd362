// The build station: a row of eight bins across the top that loops endlessly to either side,
// showing the unlocked toppings (topping mode) or the queue of cooked patties from the grill
// (patty mode); the burger on the counter below; the widget with the mode switch and the
// trash. The bin nearest the centre of the burger's top is open, and a tap on the lower half
// of the station drops its item onto the burger; the top bun closes the burger and brings in
// the tray, onto which the hanging ticket is dragged to send the burger to serving.
//
// Contents: set-up and the bin row; the row's step (motion, looping, the open bin, the doors,
// glasses and pictures, the widget); dragging and gliding; the mode switches and the two
// layouts; the scroll to the bottom bun; the drop; the trash and the reset after serving; the
// slide; the end of the day.
//
// Everything runs in the station's update, which the main loop calls every unpaused frame of
// the day whether the station is shown or not. Bin entries always wrap within their list (the
// unlocked toppings, or the queue with empty slots up to eight), also when the list holds
// fewer than eight entries, so no bin ever reads outside it. A patty is dropped by its nominal
// width (86), never by its picture's bounds, which change while it falls.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/BitmapData.h"
#include "screens/StationScreen.h"

namespace ph {

class Burger;
class BurgerPatty;

class BuildScreen : public StationScreen {
 public:
  explicit BuildScreen(GameModule& gameObj);

  // ---- Plain rules ----
  // An entry of a loop of `length` entries, wrapped into 0 .. length - 1 (0 for an empty loop).
  static int wrapEntry(int entry, int length);
  // The aim of the open bin: the stack's top centre held within 240 +- 25.
  static double aimPoint(double stackTopCentre);
  // Resting y of a topping's picture in a bin, by the picture's height.
  static int binToppingTargetY(const std::string& type, double pictureHeight);
  // The bin picture's frame of a topping.
  static int binToppingFrame(const std::string& type);
  static const std::array<const char*, 19> possibleToppings;

  // ---- Constants ----
  static constexpr int numBins = 8;
  static constexpr double binSpacing = 101;
  static constexpr double doorPadding = 3;
  static constexpr double glassPadding = 5;
  static constexpr double doorDownY = 45;
  static constexpr double glassDownY = 52;
  static constexpr double glassUpY = 0;
  static constexpr double binOffscreenY = -107;
  static constexpr double switchSpeed = 2;
  static constexpr double maxFreeScrollSpeed = 50;
  static constexpr double scrollDecay = 0.95;
  static constexpr double binHeight = 107;
  static constexpr double binCentre = 50.5;
  static constexpr double bunTargetX = 243;
  static constexpr double bunScrollSpeed = 60;
  double widgetNormalX = 0, widgetNormalY = 126;
  // While the burger is done only the trash stays in view, in the top left corner, low
  // enough to clear the HUD's ticket arrow, which would otherwise cover it and take its taps.
  double widgetDoneX = -73, widgetDoneY = 42;

  // ---- Art parts ----
  px::ContainerPtr bins, doorholder, binholder, toppingholder, burgerholder, widget;
  px::DisplayObjectPtr burger_btn, topping_btn, trash_btn, drop_btn;

  // ---- The burger ----
  std::shared_ptr<Burger> currentBurger;
  bool burgerIsDone = false;

  // ---- The row ----
  std::vector<std::string> toppingBinTypes;
  std::vector<px::BitmapPtr> binToppings;
  std::array<px::BitmapPtr, numBins> binClips{}, binDoors{}, binWindows{};
  std::array<int, numBins> binToppingIndexes{};
  std::string binToppingIndexMode = "topping";
  std::string scrollMode = "topping";
  std::vector<std::shared_ptr<BurgerPatty>> burgers;  // the patty queue; dropped entries empty
  int openWhichBin = -1;
  double scrollSpeed = 0;
  double lastScrollX = 0;
  int framesAtZero = 0;
  bool isScrollingBins = false;
  int scrollBinsTouchPointID = 0;
  bool isScrollingToBun = false;
  bool switchingBins = false;
  int switchDirection = 1;
  int lastToppingIndex = 0;
  double lastToppingCenterOffset = 0;
  int lastBurgerIndex = 7;
  double lastBurgerCenterOffset = 0;
  struct Sorter {
    int idx;
    double x;
  };
  std::array<Sorter, numBins> sorters{};

  // ---- Operations ----
  void setupScreen();
  void setupToppingBins();
  void updateBins(bool forceFixLooping = false);
  void addPattyToQueue(const std::shared_ptr<BurgerPatty>& patty);
  std::string getOpenBinTopping() const;
  std::shared_ptr<BurgerPatty> getOpenBinBurger() const;
  void clickSwitchBurger();
  void clickSwitchTopping();
  void clickBins(const px::Event& press);
  void releaseBins(const px::Event* release, bool force = false);
  void centerOnBun();
  void populateToppings();
  void populateBurgers();
  void cleanupBurgers();
  void clickScreen(const px::Event& press);
  void clickTrash();
  void restoreAfterServing();
  // The stage x of a bin's centre.
  double binCentreX(int bin) const;
  // The length of the loop the bins now show.
  int loopLength() const;

 protected:
  void prepareActivating(int direction) override;
  void prepareDeactivating(int direction) override;
  void updateStation() override;
  void onDestroy() override;

 private:
  void makeBurger();
  void startNewBurger();
  void showBottomBunRow();
  void layOutBins(int centreEntry, double centreOffset, const std::string& mode);
  void showEntry(int bin, int entry);
  void placePatty(int bin, BurgerPatty& patty);
  void moveBinBy(int bin, double dx);
  void stepBin(int bin, bool forced);
  void scrollToBun();
  bool inDropArea(const px::Event& press) const;
  bool pressOnWidget(const px::Event& press) const;
  void dropTopping();
  void dropPatty();
  void afterDrop(bool sauce);
  bool toppingShownElsewhere(int bin, int entry) const;

  HookId releaseHook_ = 0;
};

}  // namespace ph
