// Bitmap data (pixels) and bitmaps (display objects that show them).
//
// Pixels are 32-bit ARGB, not premultiplied (0xAARRGGBB). One BitmapData may be shown by
// many bitmaps at once: bitmaps share it by reference count. dispose() frees the pixels at
// once; a disposed data reads as 0 x 0, draws nothing and can be disposed again.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "DisplayObject.h"

namespace px {

class BitmapData {
 public:
  BitmapData(int width, int height, bool transparent = true, std::uint32_t fillArgb = 0x00000000);
  static std::shared_ptr<BitmapData> create(int width, int height, bool transparent = true,
                                            std::uint32_t fillArgb = 0x00000000) {
    return std::make_shared<BitmapData>(width, height, transparent, fillArgb);
  }
  // Takes ownership of ready pixels (row-major, width * height entries).
  static std::shared_ptr<BitmapData> fromPixels(int width, int height, std::vector<std::uint32_t> argb,
                                                bool transparent = true);

  int width() const { return width_; }
  int height() const { return height_; }
  bool transparent() const { return transparent_; }
  Rect rect() const { return {0, 0, double(width_), double(height_)}; }
  bool disposed() const { return disposed_; }
  void dispose();

  // Out-of-range reads answer 0; out-of-range writes do nothing.
  std::uint32_t getPixel32(int x, int y) const;
  void setPixel32(int x, int y, std::uint32_t argb);
  void fillRect(const Rect& r, std::uint32_t argb);
  // Copies a rectangle of src to destX, destY (clipped to both). With mergeAlpha the source
  // is blended over the destination by its alpha; without, the pixels are replaced.
  void copyPixels(const BitmapData& src, const Rect& srcRect, Point dest, bool mergeAlpha = false);
  // Renders a display object (and its subtree) into these pixels, blended over what is
  // there, with `m` mapping the object's parent space to these pixels.
  void draw(const DisplayObject& source, const Matrix& m = {}, bool smoothing = false);
  std::shared_ptr<BitmapData> clone() const;

  const std::uint32_t* pixels() const { return pixels_.data(); }
  std::uint32_t* mutablePixels() { bump(); return pixels_.data(); }

  // Unique for the process's lifetime; a renderer keys its texture cache by it.
  std::uint64_t id() const { return id_; }
  // Grows on every change of the pixels; a cached texture is rebuilt when it differs.
  std::uint64_t version() const { return version_; }

 private:
  void bump() { ++version_; }
  int width_ = 0, height_ = 0;
  bool transparent_ = true;
  bool disposed_ = false;
  std::vector<std::uint32_t> pixels_;
  std::uint64_t id_;
  std::uint64_t version_ = 1;
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;

enum class PixelSnapping { Never, Auto, Always };

class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(BitmapDataPtr data = nullptr, PixelSnapping snapping = PixelSnapping::Auto,
                  bool smoothing = false);
  BitmapDataPtr bitmapData;
  PixelSnapping pixelSnapping = PixelSnapping::Auto;
  bool smoothing = false;

  Rect contentBounds() const override;
  bool hitTestOwn(Point stagePoint) const override;
  void drawOwn(Renderer& r, const Matrix& toTarget, double alpha) const override;
};

using BitmapPtr = std::shared_ptr<Bitmap>;

// Encodes pixels as a PNG file (no dependencies); returns false on an I/O failure.
bool writePng(const BitmapData& data, const std::string& path);

}  // namespace px
