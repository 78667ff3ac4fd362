// Horizontal layout positions chosen by the visible width of the screen: a position is given
// for the widths 480 (3:2), 568 (about 16:9) and 694 (480 plus the full margin on each
// side), and the result is interpolated between them.
#pragma once

namespace ph {

class GameModule;

class CoordUtility {
 public:
  CoordUtility() = delete;

  static constexpr double minScreenWidth = 480;
  static constexpr double middleScreenWidth = 568;
  static constexpr double maxScreenWidth = 694;

  // Non-owning; the root object outlives every caller.
  static void setGameModule(GameModule* gameObj) { gameModule = gameObj; }
  static double getX(double minCoord, double middleCoord, double maxCoord);
  // The same choice for a given visible width.
  static double getXForWidth(double width, double minCoord, double middleCoord,
                             double maxCoord);

 private:
  static GameModule* gameModule;
};

}  // namespace ph
