// The registry of the 117 shared sprite sheets: loads them one after another behind the
// start-up loading clip and hands them out by name for the rest of the run.
#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "models/CachedBitmapSheet.h"
#include "platform/BitmapData.h"

namespace ph {

class GameModule;

class BitmapManager {
 public:
  // One shared sheet: a single row of frames of width x height, `declared` of them.
  struct SheetRow {
    const char* name;
    int width, height, declared;
  };
  // The shared table, in load order; the art tests check the generated sheets against it.
  static std::span<const SheetRow> sharedSheets();

  explicit BitmapManager(GameModule& gameObj);
  ~BitmapManager();

  GameModule& gameObj;
  // The shared table, in load order.
  std::vector<std::unique_ptr<CachedBitmapSheet>> cachedSheets;
  int sheetsRendered = 0;       // sheets of the table started so far
  double startBitmapTime = 0;   // clock (ms) when loading began

  // Loads the whole table, one sheet at a time in table order; the root object's
  // finishedPreloadingImages follows the last.
  void setupSpriteBitmaps();
  // The first sheet of the table with that name, or nullptr.
  CachedBitmapSheet* getCachedSheet(const std::string& name) const;
  // A new smoothed bitmap showing a frame of a shared sheet (without data when the frame
  // is absent); nullptr when the table has no such sheet.
  px::BitmapPtr getNewBitmap(const std::string& name, int frame = 0) const;

 private:
  void loadNextSheet();
};

}  // namespace ph
