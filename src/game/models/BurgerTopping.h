// One topping, bun or sauce dropped from the build station's open bin onto the burger: placed
// over its bin, held within half its picture's width of the stack's top centre, falling with
// acceleration, and resting on the stack at the height of its kind's row in the stacking
// table. Sauces and the toppings with landing pictures pick their picture by how far off the
// stack's centre they landed; a sauce first splats.
//
// The build station makes the topping before it adds it to the burger, so the set-up measures
// the stack without the new topping. The burger runs the fall (updateDropping) every frame of
// the build station's update and destroys the topping with itself. The picture shows frames
// of the shared sheet; nothing is copied and nothing of the sheet is freed here.
#pragma once
#include <optional>
#include <string>

#include "core/GameObject.h"
#include "core/Ref.h"
#include "platform/BitmapData.h"

namespace ph {

class Burger;
class CachedBitmapSheet;

class BurgerTopping : public GameObject {
 public:
  static constexpr double dropStartSpeed = 10;
  static constexpr double dropMaxSpeed = 20;
  static constexpr double dropAcceleration = 1;

  // A row of the stacking table: what the kind adds to the stack's height, and how far above
  // the stack's top line the top of its picture comes to rest.
  struct StackingRow {
    const char* type;
    int spacing;
    int padding;
  };
  static constexpr int TOPPING_TYPE_COUNT = 19;
  static const StackingRow toppingRows[TOPPING_TYPE_COUNT];
  // The row of a topping identifier; none for "patty" or an unknown name.
  static std::optional<StackingRow> stackingRow(const std::string& type);

  // Landing by the offset d from the stack's top centre: the step 0 to 11 (6 is the falling
  // picture and never a step), the animated topping's frame (the step) and the sauce's
  // resting frame (5 to 15, 10 on the centre).
  static int landingStep(double offset);
  static int sauceLandingFrame(int step) { return step <= 5 ? step + 5 : step + 4; }
  static constexpr int FALLING_FRAME = 6;

  // The topping aimed at centre `x` (the open bin's centre, to the whole unit) with the top of
  // its picture at `y`, falling in `container` (the burger's holderClip). The burger is the
  // one it will join (the build station's current burger; none: a bare stack at x 240).
  BurgerTopping(GameModule& gameObj, const std::string& type, double x, double y, px::ContainerPtr container,
                const std::shared_ptr<Burger>& burger);

  px::ContainerPtr container;
  std::string type;
  double x = 0;  // the centre after the pull towards the stack; the grading's alignment
  double y = 0;  // where the picture's top starts its fall
  px::BitmapPtr bitmap;
  CachedBitmapSheet* cachedBitmapSheet = nullptr;
  int padding = 0, spacing = 0;
  double dropSpeed = 2;
  double targetDropY = 320;
  bool isDropping = true;
  bool isSauce = false;
  int sauceAnimFrame = 0;
  bool sauceSplatting = false;
  int sauceTargetFrame = 0;

  void updateDropping();
  double getCenter() const;
  // The frame the picture shows now (for tests and the landing rule).
  int shownFrame() const { return shownFrame_; }

 protected:
  void onDestroy() override;

 private:
  void setupTopping(const std::shared_ptr<Burger>& burger);
  void land();
  void showFrame(int frame);

  Ref<Burger> burger_;
  int shownFrame_ = 0;
};

}  // namespace ph
