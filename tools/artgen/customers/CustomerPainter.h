// Draws one customer with cairo: the large bust (expressions and reactions) and the small
// walking figure. Everything is flat fills under a dark outline, with one highlight.
#pragma once
#include <cairo.h>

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
};

struct BustPose {
  FacePose face;
  ArmPose arms = ArmPose::Down;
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

  void drawTorso(cairo_t* cr, double outline) const;
  void drawBustArm(cairo_t* cr, ArmPose arms, int side, const Rgb& skin, double outline) const;

  CustomerLook look;
};

}  // namespace artgen
