/*
 * Stores ARGB pixels at the data's density while callers work in logical units: a rectangle is
 * scaled, rounded to whole pixels, clipped, then handled row by row. Copies between equal
 * densities go pixel for pixel, others through a resampler. Changes raise the version so that a
 * renderer can tell its cached texture is stale, and fills and copies force full alpha into opaque
 * data. The bitmap object at the end only shows such data and answers hits by its rectangle.
 */
#include "BitmapData.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "Blend.h"
#include "Log.h"
#include "Renderer.h"

namespace px {

namespace {

// Larger requests are refused rather than risking an allocation that can't succeed.
constexpr long long MAX_PIXELS = 8192LL * 8192LL;

// Counts from 1, so 0 is never an id; the atomic keeps ids distinct when bitmaps are made on
// several threads.
std::uint64_t nextBitmapId() {
  static std::atomic<std::uint64_t> next{0};
  return ++next;
}

struct IntRect {
  int x0, y0, x1, y1;  // half-open
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// Rounds both edges instead of the origin and the size, so areas that touch still touch in pixels.
// From x 0.4 with width 1.2 the edges become 0 and 2, two pixels wide.
IntRect toPixels(const Rect& r) {
  return {pixelCoordinate(roundHalfUp(r.x)), pixelCoordinate(roundHalfUp(r.y)),
          pixelCoordinate(roundHalfUp(r.x + r.width)), pixelCoordinate(roundHalfUp(r.y + r.height))};
}

Rect scaled(const Rect& r, double d) { return d == 1 ? r : Rect{r.x * d, r.y * d, r.width * d, r.height * d}; }

// An area wholly outside comes back reversed, such as 12 to 10 in a width of 10, so callers must
// test empty() before using it.
IntRect clipTo(IntRect r, int w, int h) {
  return {std::max(r.x0, 0), std::max(r.y0, 0), std::min(r.x1, w), std::min(r.y1, h)};
}

}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillArgb, double density)
    : transparent_(transparent), id_(nextBitmapId()) {
  // Written as a negation so that NaN also falls back to 1.
  if (!(density > 0) || density > 16) density = 1;
  density_ = density;
  // Multiplied as doubles, because a product such as 100000 x 100000 would overflow an int before
  // the limit could refuse it. A refused size still gives a usable object, 0 x 0.
  const double pw = roundHalfUp(width * density), ph = roundHalfUp(height * density);
  if (width < 0 || height < 0 || pw * ph > double(MAX_PIXELS)) {
    logError("bitmap data: refused size " + std::to_string(width) + "x" + std::to_string(height));
    width_ = height_ = 0;
  } else {
    width_ = int(pw);
    height_ = int(ph);
  }
  updateLogicalSize();
  if (!transparent_) fillArgb |= 0xFF000000;
  pixels_.assign(std::size_t(width_) * height_, fillArgb);
}

std::shared_ptr<BitmapData> BitmapData::fromPixels(int width, int height, std::vector<std::uint32_t> argb,
                                                   bool transparent, double density) {
  // Made at density 1 because the size given is already in stored pixels; the real density is set
  // at the end.
  auto d = create(width, height, transparent);
  std::size_t n = std::size_t(d->width_) * d->height_;
  // Cut or padded to fit, since later indexing relies on exactly width_ * height_ entries. After a
  // refused size n is 0 and the pixels are dropped.
  if (argb.size() != n) {
    logError("bitmap data: " + std::to_string(argb.size()) + " pixels given for " + std::to_string(width) + "x" +
             std::to_string(height));
    argb.resize(n, 0);
  }
  if (!transparent)
    for (auto& p : argb) p |= 0xFF000000;
  d->pixels_ = std::move(argb);
  d->setDensity(density);
  return d;
}

void BitmapData::updateLogicalSize() {
  logicalWidth_ = int(roundHalfUp(width_ / density_));
  logicalHeight_ = int(roundHalfUp(height_ / density_));
}

void BitmapData::setDensity(double density) {
  // A density out of range is ignored here, keeping the present one, where the constructor falls
  // back to 1.
  if (!(density > 0) || density > 16 || density == density_) return;
  density_ = density;
  updateLogicalSize();
  bump();
}

std::uint32_t BitmapData::pixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[std::size_t(y) * width_ + x];
}

namespace {

// The average of a block of pixels, weighted by their alpha (straight alpha in and out).
std::uint32_t averageBlock(const std::uint32_t* first, int stride, int w, int h) {
  // Colours are weighted by alpha so that clear pixels don't tint the result: 0xFFFF0000 beside
  // 0x00000000 gives 0x80FF0000, half as solid but still pure red.
  std::uint64_t a = 0, r = 0, g = 0, b = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = first[std::ptrdiff_t(y) * stride + x];
      const std::uint32_t pa = p >> 24;
      a += pa;
      r += pa * ((p >> 16) & 0xFF);
      g += pa * ((p >> 8) & 0xFF);
      b += pa * (p & 0xFF);
    }
  // A wholly clear block has no weight to divide by.
  if (a == 0) return 0;
  const std::uint64_t n = std::uint64_t(w) * h;
  // Adding half the divisor rounds to the nearest value instead of down.
  auto ch = [&](std::uint64_t v) { return std::uint32_t((v + a / 2) / a); };
  return (std::uint32_t((a + n / 2) / n) << 24) | (ch(r) << 16) | (ch(g) << 8) | ch(b);
}

}  // namespace

std::shared_ptr<BitmapData> BitmapData::reduced(double toDensity) const {
  const double ratio = density_ / toDensity;
  const int f = int(roundHalfUp(ratio));
  // From density 3 to 2 the ratio is 1.5, not whole, so a clone at the old density comes back;
  // callers should read the result's density().
  if (!(toDensity > 0) || f < 2 || std::abs(ratio - f) > 1e-9 || disposed_) return clone();
  // Rounded up to keep a partial last block: 5 pixels by a factor of 2 give 3 columns, the last
  // averaged from one.
  const int w = (width_ + f - 1) / f, h = (height_ + f - 1) / f;
  std::vector<std::uint32_t> out(std::size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int bw = std::min(f, width_ - x * f), bh = std::min(f, height_ - y * f);
      out[std::size_t(y) * w + x] =
          averageBlock(pixels_.data() + std::size_t(y) * f * width_ + std::size_t(x) * f, width_, bw, bh);
    }
  return fromPixels(w, h, std::move(out), transparent_, toDensity);
}

void BitmapData::dispose() {
  if (disposed_) return;
  disposed_ = true;
  width_ = height_ = 0;
  logicalWidth_ = logicalHeight_ = 0;
  // Swapping with an empty vector releases the memory; clear() would keep the capacity.
  std::vector<std::uint32_t>().swap(pixels_);
  bump();
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
  if (density_ == 1) return pixelAt(x, y);
  // At density 2, x = 3 covers stored columns 6 and 7 and reads 7, from 3.5 * 2.
  if (x < 0 || y < 0 || x >= logicalWidth_ || y >= logicalHeight_) return 0;
  // The pixel at the logical point's centre.
  return pixelAt(int(std::floor((x + 0.5) * density_)), int(std::floor((y + 0.5) * density_)));
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
  if (x < 0 || y < 0 || x >= logicalWidth_ || y >= logicalHeight_) return;
  // One logical point may cover several stored pixels, at density 2 a block of 2 x 2, so all of it
  // is filled. fillRect raises the version itself.
  if (density_ != 1) {
    fillRect({double(x), double(y), 1, 1}, argb);
    return;
  }
  if (!transparent_) argb |= 0xFF000000;
  pixels_[std::size_t(y) * width_ + x] = argb;
  bump();
}

void BitmapData::fillRect(const Rect& r, std::uint32_t argb) {
  IntRect ir = clipTo(toPixels(scaled(r, density_)), width_, height_);
  // Nothing changed, so the version stays and no texture is rebuilt.
  if (ir.empty()) return;
  if (!transparent_) argb |= 0xFF000000;
  for (int y = ir.y0; y < ir.y1; ++y)
    std::fill(pixels_.begin() + std::ptrdiff_t(y) * width_ + ir.x0, pixels_.begin() + std::ptrdiff_t(y) * width_ + ir.x1,
              argb);
  bump();
}

void BitmapData::copyPixels(const BitmapData& src, const Rect& srcRect, Point dest, bool mergeAlpha) {
  if (&src == this) {
    // Overlapping rows of one bitmap would read what this copy already wrote.
    auto before = clone();
    // The clone is another object of equal density, so this call goes straight to the row copy
    // below.
    copyPixels(*before, srcRect, dest, mergeAlpha);
    return;
  }
  if (src.density_ != density_) {
    copyResampled(src, srcRect, dest, mergeAlpha);
    return;
  }
  const double d = density_;
  const Rect pxRect = scaled(srcRect, d);
  IntRect s = clipTo(toPixels(pxRect), src.width_, src.height_);
  // The target moves by as much as clipping cut off the source: a source x of -3 copied to 10
  // starts at column 0 and lands at 13.
  int dx = pixelCoordinate(roundHalfUp(dest.x * d)) + (s.x0 - pixelCoordinate(roundHalfUp(pxRect.x)));
  int dy = pixelCoordinate(roundHalfUp(dest.y * d)) + (s.y0 - pixelCoordinate(roundHalfUp(pxRect.y)));
  // Clip the destination, moving the source's corner along with it.
  if (dx < 0) { s.x0 -= dx; dx = 0; }
  if (dy < 0) { s.y0 -= dy; dy = 0; }
  // Trimmed to the room right of dx and below dy. A target past the edge makes that room negative,
  // which leaves s empty.
  s.x1 = std::min(s.x1, s.x0 + (width_ - dx));
  s.y1 = std::min(s.y1, s.y0 + (height_ - dy));
  if (s.empty()) return;
  int w = s.x1 - s.x0;
  for (int y = s.y0; y < s.y1; ++y) {
    const std::uint32_t* from = src.pixels_.data() + std::size_t(y) * src.width_ + s.x0;
    std::uint32_t* to = pixels_.data() + std::size_t(dy + y - s.y0) * width_ + dx;
    for (int i = 0; i < w; ++i) {
      std::uint32_t p = from[i];
      // Set before blending, which goes by the source's alpha, so an opaque source fully covers
      // what is there.
      if (!src.transparent_) p |= 0xFF000000;
      p = mergeAlpha ? blendOver(to[i], p) : p;
      if (!transparent_) p |= 0xFF000000;
      to[i] = p;
    }
  }
  bump();
}

void BitmapData::copyResampled(const BitmapData& src, const Rect& srcRect, Point dest, bool mergeAlpha) {
  // Target pixels whose centres fall inside the copied area; each takes the source pixels
  // under it: their average when the source is denser by a whole factor, else the nearest.
  const Rect logical = srcRect.intersected(src.rect());
  if (logical.empty()) return;
  // Taken from the unclipped corner, so cutting the source doesn't shift the rest.
  const double shiftX = dest.x - srcRect.x, shiftY = dest.y - srcRect.y;
  const IntRect t = clipTo(toPixels(scaled({logical.x + shiftX, logical.y + shiftY, logical.width, logical.height}, density_)),
                           width_, height_);
  if (t.empty()) return;
  const double ratio = src.density_ / density_;
  const int f = int(roundHalfUp(ratio));
  // The tolerance absorbs rounding in the division; going up in density always takes the nearest
  // pixel.
  const bool average = f >= 2 && std::abs(ratio - f) < 1e-9;
  for (int y = t.y0; y < t.y1; ++y)
    for (int x = t.x0; x < t.x1; ++x) {
      // The target pixel's top left, in source pixels.
      const double sx = (x / density_ - shiftX) * src.density_, sy = (y / density_ - shiftY) * src.density_;
      std::uint32_t p;
      if (average) {
        // Keeps the block inside the source: with width 9 and f = 2 it starts at 7 at most. The
        // inner max keeps the clamp's range valid when the source is narrower than f, and the
        // block is then cut to the source's size.
        const int x0 = std::clamp(int(roundHalfUp(sx)), 0, std::max(0, src.width_ - f));
        const int y0 = std::clamp(int(roundHalfUp(sy)), 0, std::max(0, src.height_ - f));
        p = averageBlock(src.pixels_.data() + std::size_t(y0) * src.width_ + x0, src.width_,
                         std::min(f, src.width_), std::min(f, src.height_));
      } else {
        // Half the ratio moves from the pixel's corner to its centre. From density 1 to 2 without
        // a shift, target columns 4 and 5 both read source column 2.
        p = src.pixelAt(int(std::floor(sx + ratio / 2)), int(std::floor(sy + ratio / 2)));
      }
      if (!src.transparent_) p |= 0xFF000000;
      std::uint32_t& to = pixels_[std::size_t(y) * width_ + x];
      p = mergeAlpha ? blendOver(to, p) : p;
      if (!transparent_) p |= 0xFF000000;
      to = p;
    }
  bump();
}

void BitmapData::draw(const DisplayObject& source, const Matrix& m, bool smoothing) {
  if (disposed_ || width_ == 0 || height_ == 0) return;
  SoftwareRenderer r(*this);
  r.forceSmoothing = smoothing;
  // The object's own transform is part of what is drawn, as in any parent; the renderer
  // works in stored pixels.
  source.render(r, Matrix{density_, 0, 0, density_, 0, 0} * m, 1.0);
  bump();
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
  // Created from the stored size at density 1 and set to the real density last; passing density 2
  // here would double the 20 stored pixels to 40. The clone gets an id of its own.
  auto c = create(width_, height_, transparent_);
  c->pixels_ = pixels_;
  c->disposed_ = disposed_;
  c->setDensity(density_);
  return c;
}

Bitmap::Bitmap(BitmapDataPtr data, PixelSnapping snapping, bool smooth)
    : bitmapData(std::move(data)), pixelSnapping(snapping), smoothing(smooth) {}

Rect Bitmap::contentBounds() const {
  // An empty rectangle also makes the hit test below fail.
  if (!bitmapData || bitmapData->disposed()) return {};
  return bitmapData->rect();
}

// Goes by the rectangle alone, so clear pixels inside it are hit too.
bool Bitmap::hitTestOwn(Point stagePoint) const {
  Rect b = contentBounds();
  if (b.empty()) return false;
  Point p = globalToLocal(stagePoint);
  return b.contains(p.x, p.y);
}

void Bitmap::drawOwn(Renderer& r, const Matrix& toTarget, double alpha) const {
  if (!bitmapData || bitmapData->disposed() || bitmapData->pixelWidth() == 0) return;
  // Auto and Always give the renderer the same flag; only Never turns snapping off.
  r.drawBitmap(*bitmapData, bitmapData->rect(), toTarget, alpha, smoothing, pixelSnapping != PixelSnapping::Never);
}

}  // namespace px
