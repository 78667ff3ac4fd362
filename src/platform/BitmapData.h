// Bitmap data (pixels) and bitmaps (display objects that show them).
//
// Pixels are 32-bit ARGB, not premultiplied (0xAARRGGBB). One BitmapData may be shown by
// many bitmaps at once: bitmaps share it by reference count. dispose() frees the pixels at
// once; a disposed data reads as 0 x 0, draws nothing and can be disposed again.
//
// Density: pixels per logical unit (1 unless said otherwise; the generated art has 2, so
// it stays sharp on a window that scales the stage up). Everything the game sees is in
// logical units: width(), height(), rect(), the rectangles and points of the pixel
// operations and the space that draw() and the renderers map. Only the pixel...() calls
// and pixels() speak of stored pixels. Copies between data of different densities are
// resampled (averaged when going down by a whole factor), which is slow and loses detail:
// data made to hold pieces of the art takes the art's density (create(w, h, true, 0,
// art->density())), and the copy is then exact.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "DisplayObject.h"

namespace px {

class BitmapData {
 public:
  // A logical size; the pixels are that times the density, rounded.
  BitmapData(int width, int height, bool transparent = true, std::uint32_t fillArgb = 0x00000000,
             double density = 1);
  static std::shared_ptr<BitmapData> create(int width, int height, bool transparent = true,
                                            std::uint32_t fillArgb = 0x00000000, double density = 1) {
    return std::make_shared<BitmapData>(width, height, transparent, fillArgb, density);
  }
  // Takes ownership of ready pixels (row-major, pixelWidth * pixelHeight entries).
  static std::shared_ptr<BitmapData> fromPixels(int pixelWidth, int pixelHeight, std::vector<std::uint32_t> argb,
                                                bool transparent = true, double density = 1);

  // Logical size (pixels over density).
  int width() const { return logicalWidth_; }
  int height() const { return logicalHeight_; }
  bool transparent() const { return transparent_; }
  Rect rect() const { return {0, 0, double(logicalWidth_), double(logicalHeight_)}; }
  bool disposed() const { return disposed_; }
  void dispose();

  double density() const { return density_; }
  // Reads the same pixels at another density (the logical size follows; nothing is copied).
  void setDensity(double density);
  int pixelWidth() const { return width_; }
  int pixelHeight() const { return height_; }
  Rect pixelRect() const { return {0, 0, double(width_), double(height_)}; }
  // A stored pixel; 0 out of range.
  std::uint32_t pixelAt(int px, int py) const;
  // A copy at a lower density, each pixel the average of the ones it covers (a whole
  // factor; anything else, or a density not lower, gives a plain copy).
  std::shared_ptr<BitmapData> reduced(double toDensity) const;

  // At a logical point. Out-of-range reads answer 0; out-of-range writes do nothing.
  std::uint32_t getPixel32(int x, int y) const;
  void setPixel32(int x, int y, std::uint32_t argb);
  void fillRect(const Rect& r, std::uint32_t argb);
  // Copies a rectangle of src to destX, destY (clipped to both). With mergeAlpha the source
  // is blended over the destination by its alpha; without, the pixels are replaced.
  void copyPixels(const BitmapData& src, const Rect& srcRect, Point dest, bool mergeAlpha = false);
  // Renders a display object (and its subtree) into these pixels, blended over what is
  // there, with `m` mapping the object's parent space to this data's logical space.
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
  void updateLogicalSize();
  void copyResampled(const BitmapData& src, const Rect& srcRect, Point dest, bool mergeAlpha);
  int width_ = 0, height_ = 0;  // stored pixels
  int logicalWidth_ = 0, logicalHeight_ = 0;
  double density_ = 1;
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
