// How a patty cooks, as plain rules with no runtime: the stage of each side, the pictures and
// the cook dial they choose, and the alarm timer's choice between "flip" and "done".
//
// T is the day's cook-time scale (GameModule::totalCookTime): 4200 frames on day one, else
// 5200. A patty has two sides, each holding the frames of cooking it has received; only the
// side on the grill gains time. An ordered doneness d (2 rare, 4 medium, 6 well done) asks for
// a total of d / 8 of T, graded within T / 8 either side, and the dial's bands are exactly
// those windows. BurgerPatty calls these rules; every formula is evaluated in the order it is
// written here so that a boundary total lands in the same band on every machine.
#pragma once
#include <string>

namespace ph {

class PattyCooking {
 public:
  PattyCooking() = delete;

  static constexpr int TIME_DIVISIONS = 8;
  static constexpr int LAST_STAGE = 8;
  static constexpr int LAST_BAND = 4;

  // The stage of a side with t frames of cooking: floor(t / (T / 2) x 8) + 1, from 1 (below
  // T / 16) up to 8 (from 7/16 T on).
  static int sideStage(double t, double totalCookTime);
  // The frame of burger_top_sheet: 0 while the upper side has no time, else its stage.
  static int upperFrame(double topTime, double totalCookTime);
  // The frame of burger_bottom_sheet: the lower side's stage (1 even with no time).
  static int lowerFrame(double bottomTime, double totalCookTime);

  // The dial's band for a total: 0 raw, 1 rare, 2 medium, 3 well done, 4 past well done; a
  // total on a boundary belongs to the higher band.
  static int band(double total, double totalCookTime);
  // The hand's turn in degrees, clockwise: one full turn from 0 to T, held beyond.
  static double handRotation(double total, double totalCookTime);
  // Where the coloured range turns to for a band: band x 90 degrees.
  static double rangeTarget(int band) { return band * 90.0; }
  // One step of the range's easing towards its target: half the way, snapping within 1 degree.
  static double easeRange(double rotation, double target);

  // What the dial shows for two sides.
  struct Dial {
    double hand = 0;     // degrees
    int band = 0;        // the frame of timer_bg_sheet and timer_range_sheet
    int flipTop = 0;     // the frame of timer_flipmeter_sheet for the upper half (0 to 7)
    int flipBottom = 0;  // ... and for the lower half
    bool lineShown = false;  // the flip meter's line: shown while the two stages differ
  };
  static Dial dial(double topTime, double bottomTime, double totalCookTime);

  // The alarm timer of type k (2 rare, 4 medium, 6 well done) watches totals from
  // (k - 1) / 8 x T + 1 to (k + 1) / 8 x T.
  static double timerWindowStart(int timerType, double totalCookTime);
  static double timerWindowEnd(int timerType, double totalCookTime);
  // The alert the timer shows after a cooking frame: "done", "flip", or `showing` unchanged
  // ("none", "flip" or "done").
  static std::string chooseAlert(int timerType, double topTime, double bottomTime, double totalCookTime,
                                 const std::string& showing);
};

}  // namespace ph
