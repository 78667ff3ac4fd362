/*
 * Loads a sheet's image and cuts it into frames that bitmaps share. setupBitmaps starts a load
 * whose events arrive in handleLoaded or handleFailed; both lead to finish, which ends the loading
 * state and calls the completion. If the sheet's details changed meanwhile, the load starts over
 * with the new ones instead. The sheet holds one loader at a time, and dropLoader detaches it
 * before it is replaced or the sheet goes away.
 */
#include "models/CachedBitmapSheet.h"

#include <algorithm>
#include <cmath>

#include "api/utils/Tracer.h"
#include "platform/Loader.h"
#include "platform/Runtime.h"

namespace ph {

CachedBitmapSheet::CachedBitmapSheet(std::string name, double width, double height, double perRow,
                                     std::optional<std::vector<int>> limited, int declared)
    : sheetName(std::move(name)),
      spriteWidth(width),
      spriteHeight(height),
      spritesPerRow(perRow),
      limitedFrames(std::move(limited)),
      totalFrames(declared) {}

// The loader's listeners hold a bare pointer to this sheet, so they must be removed before it is
// gone.
CachedBitmapSheet::~CachedBitmapSheet() { dropLoader(); }

std::string CachedBitmapSheet::fileUrl() const {
  return "assets/" + sheetName + (sheetName == "order_backdrop_sheet" ? ".jpg" : ".png");
}

void CachedBitmapSheet::setupBitmaps(Completion completion) {
  // A load already under way is abandoned here, so its events can't reach the handlers and be
  // taken for those of the new load.
  dropLoader();
  isLoadingBitmap = true;
  completion_ = std::move(completion);
  loader_ = std::make_shared<px::Loader>();
  loader_->addEventListener(px::EventType::COMPLETE, [this](px::Event&) { handleLoaded(); });
  loader_->addEventListener(px::EventType::IO_ERROR, [this](px::Event& e) { handleFailed(e.text); });
  loader_->load(fileUrl());
}

void CachedBitmapSheet::changeSheetInfo(std::string name, double width, double height, double perRow,
                                        std::optional<std::vector<int>> limited, int declared,
                                        Completion completion) {
  sheetName = std::move(name);
  spriteWidth = width;
  spriteHeight = height;
  spritesPerRow = perRow;
  limitedFrames = std::move(limited);
  totalFrames = declared;
  if (!isLoadingBitmap) {
    setupBitmaps(std::move(completion));
  } else {
    Tracer::info("Wait.");
    // The running load is left to end; the flag makes its handler discard the result and load
    // again. The newest completion replaces the one waiting, which is then never called.
    completion_ = std::move(completion);
    didChangeInfo_ = true;
  }
}

px::BitmapPtr CachedBitmapSheet::newBitmap(const CachedBitmapSheet* sheet, int frame) {
  return px::make<px::Bitmap>(sheet ? sheet->getBitmapData(frame) : nullptr, px::PixelSnapping::Auto, true);
}

void CachedBitmapSheet::showFrame(const px::BitmapPtr& bitmap, const CachedBitmapSheet* sheet, int frame) {
  if (bitmap) bitmap->bitmapData = sheet ? sheet->getBitmapData(frame) : nullptr;
}

px::BitmapDataPtr CachedBitmapSheet::getBitmapData(int frame) const {
  if (!bitmaps || frame < 0 || frame >= static_cast<int>(bitmaps->size())) return nullptr;
  return (*bitmaps)[frame];
}

void CachedBitmapSheet::destroy() {
  dropLoader();
  // Whoever waits for a load is not called back once the sheet is destroyed.
  completion_ = nullptr;
  isLoadingBitmap = false;
  didChangeInfo_ = false;
  // Frames shown by bitmaps stay with those bitmaps; the rest go with the list.
  bitmaps.reset();
  limitedFrames.reset();
}

void CachedBitmapSheet::dropLoader() {
  if (!loader_) return;
  loader_->close();
  loader_->removeAllEventListeners();
  // The loader may be the one dispatching right now.
  if (px::Runtime::exists()) px::Runtime::current().releaseLater(loader_);
  loader_.reset();
}

void CachedBitmapSheet::handleLoaded() {
  px::BitmapDataPtr image = loader_ ? loader_->content() : nullptr;
  if (didChangeInfo_) {
    Tracer::info("Info was changed during load, load the new one.");
    didChangeInfo_ = false;
    Completion completion = std::move(completion_);
    setupBitmaps(std::move(completion));
    return;
  }
  if (!image || image->width() <= 0 || image->height() <= 0) {
    handleFailed("no image");
    return;
  }
  cutFrames(image);
  finish();
}

void CachedBitmapSheet::handleFailed(const std::string& why) {
  if (didChangeInfo_) {
    didChangeInfo_ = false;
    Completion completion = std::move(completion_);
    setupBitmaps(std::move(completion));
    return;
  }
  Tracer::error("Error loading sprite sheet " + fileUrl() + ": " + why);
  // An empty list, unlike an absent one, marks the load as done; getBitmapData gives nullptr for
  // every index.
  bitmaps.emplace();
  finish();
}

void CachedBitmapSheet::cutFrames(const px::BitmapDataPtr& image) {
  const double w = image->width(), h = image->height();
  // The measured size is stored, so another setupBitmaps cuts by it until changeSheetInfo sets a
  // new one.
  if (spriteWidth == 0) spriteWidth = w;
  if (spriteHeight == 0) spriteHeight = h;
  double n = w / spriteWidth;
  if (spritesPerRow < ONE_ROW) {
    // A 400 by 200 image with 100 by 100 sprites gives 8 frames; with 4 per row, frame 5 is row 1,
    // column 1, cut from (100, 100).
    n = (w / spriteWidth) * (h / spriteHeight);
  } else {
    spritesPerRow = n;
  }
  const int frameW = static_cast<int>(spriteWidth), frameH = static_cast<int>(spriteHeight);
  std::vector<px::BitmapDataPtr> frames;
  for (int i = 0; i < n; ++i) {
    if (limitedFrames && std::find(limitedFrames->begin(), limitedFrames->end(), i) == limitedFrames->end()) {
      // An empty entry keeps later frames at their own index.
      frames.push_back(nullptr);
    } else if (n == 1) {
      frames.push_back(image);
    } else {
      // At the sheet's density: a frame is the very pixels of the art, in the same units.
      auto frame = px::BitmapData::create(frameW, frameH, true, 0x00000000, image->density());
      const double row = std::floor(i / spritesPerRow);
      const px::Rect source{(i - row * spritesPerRow) * spriteWidth, row * spriteHeight, spriteWidth, spriteHeight};
      frame->copyPixels(*image, source, {0, 0});
      frames.push_back(std::move(frame));
    }
  }
  // With one frame the image itself is in the list and must stay alive; with more, the frames are
  // copies and the image is no longer needed.
  if (n > 1) image->dispose();
  // The previous frames are let go, not disposed: bitmaps may still show them.
  bitmaps = std::move(frames);
}

void CachedBitmapSheet::finish() {
  dropLoader();
  // Cleared before the call, so the completion may start another load of this sheet.
  Completion completion = std::move(completion_);
  completion_ = nullptr;
  isLoadingBitmap = false;
  if (!completion) return;
  try {
    // No member is touched after this call, and an exception stops here rather than passing into
    // the loader's event dispatch.
    completion();
  } catch (...) {
    Tracer::error("Error with callback.");
  }
}

}  // namespace ph
