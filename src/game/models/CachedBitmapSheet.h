// One sprite sheet: an image file of the application cut once into equal frames.
//
// Frames run left to right, then top to bottom. A sheet owns its frame list; the frames
// themselves are shared with every bitmap that shows them, so a bitmap keeps showing its
// frame after the sheet is destroyed or reloaded. A user that draws onto a frame draws on a
// copy.
//
// Loading is asynchronous (the completion comes on a later turn). A file that is missing or
// can't be decoded is logged and completes with no frames, so a chain of loads goes on.
#pragma once
#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/BitmapData.h"
#include "platform/Events.h"

namespace px {
class Loader;
}

namespace ph {

class CachedBitmapSheet {
 public:
  // The one-row default of spritesPerRow: all frames in one row.
  static constexpr double ONE_ROW = INT_MAX;
  using Completion = std::function<void()>;

  CachedBitmapSheet(std::string sheetName, double spriteWidth = 0, double spriteHeight = 0,
                    double spritesPerRow = ONE_ROW, std::optional<std::vector<int>> limitedFrames = std::nullopt,
                    int totalFrames = 1);
  ~CachedBitmapSheet();
  CachedBitmapSheet(const CachedBitmapSheet&) = delete;
  CachedBitmapSheet& operator=(const CachedBitmapSheet&) = delete;

  std::string sheetName;  // below assets/, without extension; may hold a sub-folder
  double spriteWidth;     // 0: the image's width (replaced when cut)
  double spriteHeight;    // 0: the image's height (replaced when cut)
  double spritesPerRow;   // below ONE_ROW: a grid; one-row sheets read the frames across once cut
  std::optional<std::vector<int>> limitedFrames;  // only these frames are cut
  int totalFrames;        // declared count, never derived from the image
  // The frames by index (entries may be empty); absent until the first load is cut.
  std::optional<std::vector<px::BitmapDataPtr>> bitmaps;
  bool isLoadingBitmap = false;

  // The file this sheet reads: "assets/<sheetName>.png" (the lobby backdrop is a JPEG).
  std::string fileUrl() const;

  void setupBitmaps(Completion completion = nullptr);
  void changeSheetInfo(std::string sheetName, double spriteWidth = 0, double spriteHeight = 0,
                       double spritesPerRow = ONE_ROW, std::optional<std::vector<int>> limitedFrames = std::nullopt,
                       int totalFrames = 1, Completion completion = nullptr);
  // nullptr before the first cut, at or beyond the frame count, and for a frame left out.
  px::BitmapDataPtr getBitmapData(int frame) const;
  // A frame of a sheet that may be missing (nullptr then): shown in a new smoothed bitmap, or
  // put into an existing one (which then shows nothing for a missing sheet or frame).
  static px::BitmapPtr newBitmap(const CachedBitmapSheet* sheet, int frame);
  static void showFrame(const px::BitmapPtr& bitmap, const CachedBitmapSheet* sheet, int frame);
  void destroy();

 private:
  void handleLoaded();
  void handleFailed(const std::string& why);
  void cutFrames(const px::BitmapDataPtr& image);
  void finish();
  void dropLoader();

  std::shared_ptr<px::Loader> loader_;
  Completion completion_;
  bool didChangeInfo_ = false;
};

}  // namespace ph
