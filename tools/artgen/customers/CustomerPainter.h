// Draws one customer with cairo: the large bust (expressions and reactions), the small
// walking figure and, for the player's cooks, the whole figure seen from the front. All of
// them share one head, one body and one set of clothes, so a person looks the same in each.
// Everything is flat fills under a dark outline, with one highlight.
#pragma once
#include <cairo.h>

#include <functional>

#include "CustomerLook.h"

namespace artgen {

enum class EyePose { Open, LookDown, Happy, Wide, Angry };
enum class BrowPose { Flat, Raised, Worried, Angry };
enum class MouthPose { Closed, Smile, Grin, TalkWide, TalkMid, Frown, DeepFrown, Wavy, Gritted };
enum class ArmPose { Down, HalfUp, Up, Wave, Clasped, Crossed, Fists };

struct FacePose {
  EyePose eyes = EyePose::Open;
  BrowPose brows = BrowPose::Flat;
  MouthPose mouth = MouthPose::Closed;
  double redness = 0;  // 0 normal skin, 1 fully red
  bool blush = false;
  bool sweat = false;
  bool steam = false;
  bool sparkles = false;
  bool tear = false;
  double gaze = 0;  // the pupils look sideways: -1 to the picture's left, 1 to its right
};

struct BustPose {
  FacePose face;
  ArmPose arms = ArmPose::Down;
};

// A whole figure from the front. Arm directions are in degrees: 0 hangs down, 90 points
// outwards, 180 straight up, negative swings across the body; index 0 is the arm on the
// picture's left.
struct StandPose {
  FacePose face;
  double upper[2] = {8, 8};
  double fore[2] = {4, 4};
  bool fist[2] = {false, false};
  double lift = 0;      // the whole figure up (a hop)
  double headTilt = 0;  // degrees, towards the picture's right
  double headDrop = 0;  // the head sinks (sad)
  bool legs = true;
  bool bentLegs = false;
};

class CustomerPainter {
 public:
  static constexpr int BUST_W = 230;
  static constexpr int BUST_H = 215;
  static constexpr int FIGURE_W = 115;
  static constexpr int FIGURE_H = 200;

  explicit CustomerPainter(const CustomerLook& look) : look(look) {}

  // Draws into the BUST_W x BUST_H box at the current origin; outline is the line width
  // in box units (thicker when the bust is to be shrunk into a thumbnail).
  void drawBust(cairo_t* cr, const BustPose& pose, double outline = 3.0) const;
  // Draws into the FIGURE_W x FIGURE_H box, facing left. stride -1..1 swings the legs
  // (positive: the near leg forward), lift raises the body by that many units.
  void drawFigure(cairo_t* cr, double stride, double lift) const;
  // The figure as the small sheet's frame `frame` (0 to SMALL_FRAMES - 1) shows it.
  static constexpr int SMALL_FRAMES = 6;
  void drawSmallFrame(cairo_t* cr, int frame) const;
  // Draws the whole figure from the front in the bust's units: the head where the bust has
  // it, centred on x 115, the feet on y STAND_GROUND. inHand is called after each arm with
  // its hand's centre, to put something in that hand.
  using HandFn = std::function<void(cairo_t* cr, int arm, double x, double y)>;
  static constexpr double STAND_GROUND = 334;
  void drawStanding(cairo_t* cr, const StandPose& pose, double outline,
                    const HandFn& inHand = {}) const;

 private:
  void drawHead(cairo_t* cr, const FacePose& face, double turn, double outline) const;
  void drawBackHair(cairo_t* cr, double outline) const;
  void drawHair(cairo_t* cr, double turn, double outline) const;
  void drawHat(cairo_t* cr, double turn, double outline) const;
  void drawEyes(cairo_t* cr, const FacePose& face, double turn, double outline) const;
  void drawMouth(cairo_t* cr, const FacePose& face, double turn, double outline) const;
  void drawFacialHair(cairo_t* cr, double turn, double outline) const;
  void drawGlasses(cairo_t* cr, double turn, double outline) const;
  void drawEffects(cairo_t* cr, const FacePose& face, double outline) const;
  void headPath(cairo_t* cr, double grow) const;
  void headPoint(double t, double grow, double& x, double& y) const;
  double headRx() const;
  double headRy() const;
  Rgb skinFor(const FacePose& face) const;

  double shoulderHalfWidth() const;
  double armWidth() const;
  // The bust's torso ends below the picture at y 222; a standing figure's at its hips.
  void drawTorso(cairo_t* cr, double outline, double bottom = 222) const;
  void drawBustArm(cairo_t* cr, ArmPose arms, int side, const Rgb& skin, double outline) const;
  void drawArm(cairo_t* cr, double sx, double sy, double ex, double ey, double hx, double hy,
               bool fist, bool open, const Rgb& skin, double outline) const;
  void drawLegs(cairo_t* cr, const StandPose& pose, double outline) const;

  CustomerLook look;
};

}  // namespace artgen
