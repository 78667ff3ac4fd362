// The grill's geometry and its plain rules, with no runtime: where the nine slots lie, which
// slot a dropped patty or alarm timer lands on, where the stack and the bins go for a view
// width, the grease under a slot, the sizzle's loudness and the alarm's.
//
// GrillScreen is a GrillRules: the fields below are the station's own (the patty reads them
// through the station), and the rules are what the station's methods call.
#pragma once
#include <array>

namespace ph {

class GrillRules {
 public:
  // The grid: three columns by three rows. A patty resting in column c, row r has its
  // picture's top-left corner at (grillStartX + c x grillSizingX, grillStartY + r x grillSizingY).
  int grillAmountWide = 3;
  int grillAmountHigh = 3;
  double grillStartX = 106;
  double grillStartY = 68;
  double grillSizingX = 94;
  double grillSizingY = 63;
  // Above this line lies the grill area; at or below it the trash and the cooked-patty bin.
  double grillBoundsBottom = 246;
  // The grease picture of column 0, row 0; the others follow the slots.
  double greaseStartX = 100;
  double greaseStartY = 74;
  // Layout constants of the bins.
  double stackPadding = 108;
  double boosterPadding = 28;

  // A patty's nominal size; its centre is (x + 43, y + 23).
  static constexpr double PATTY_WIDTH = 86;
  static constexpr double PATTY_HEIGHT = 46;

  double slotX(int column) const { return grillStartX + column * grillSizingX; }
  double slotY(int row) const { return grillStartY + row * grillSizingY; }

  struct Cell {
    int column = -1;
    int row = -1;
    bool operator==(const Cell&) const = default;
  };
  // Whether a patty let go with its top-left corner at (x, y) lies over the grill area (which
  // reaches half a patty beyond the slots on the left, the right and the top).
  bool inGrillArea(double x, double y) const;
  // The slot under the centre of a patty at (x, y) in the grill area, clamped to the grid: a
  // drop beyond the last column or row counts for it.
  Cell dropSlot(double x, double y) const;
  // The cell under a point where an alarm timer is let go: from a slot's left edge to the
  // next one's, and from 10 units above its top. Not clamped: it may lie off the grid.
  Cell timerCell(double x, double y) const;
  bool onGrid(Cell cell) const {
    return cell.column >= 0 && cell.column < grillAmountWide && cell.row >= 0 && cell.row < grillAmountHigh;
  }

  // Where the stack and the bins go for the visible width V (OFFSCREEN_RIGHT - OFFSCREEN_LEFT)
  // and the widths of the art's `trash` and `finished`, measured before their pictures go in.
  struct BinLayout {
    double trashX = 0;
    double finishedX = 0;
    double rawStackX = 0;
    double returnToStackTargetX = 0;
    double cookedBinBounds = 0;   // a cooked patty's left edge at or right of it: the bin
    double garbageBinBounds = 0;  // a patty's right edge at or left of it: the trash
  };
  BinLayout binLayout(double offscreenLeft, double offscreenRight, double trashWidth, double finishedWidth) const;

  // One step of a slot's grease counter; the slot shows frame greaseFrame(k) of the sheet.
  static int greaseStep(int counter, bool occupied, bool boosting);
  static int greaseFrame(int counter);

  // The sizzle for one frame: the channel's volume and the level kept for the next frame.
  // While the grill is active the level moves 0.01 towards one ninth per patty on the grid;
  // while it is not, the channel is a faint 0.04 when anything cooks and the level waits.
  struct Sizzle {
    double volume = 0;
    double grillVolume = 0;
  };
  static Sizzle sizzle(double grillVolume, int pattiesOnGrid, bool active);

  // The alarm loop's volume for the number of patties ringing: 0 (silent) for none, else the
  // base plus the extra for each one beyond the first, at most 1.
  static double alarmVolume(int alarmsRunning, double baseVolume = 0.5, double extraVolume = 0.2);

  // The frames of a bin's sheet that the trash and the cooked-patty bin play when a patty goes in.
  static constexpr std::array<int, 19> FINISHED_FRAMES = {1, 1, 2, 3, 4, 4, 0, 0, 4, 4, 0, 0, 4, 4, 0, 0, 4, 4, 0};
};

}  // namespace ph
