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

std::uint64_t nextBitmapId() {
  static std::atomic<std::uint64_t> next{0};
  return ++next;
}

struct IntRect {
  int x0, y0, x1, y1;  // half-open
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

IntRect toPixels(const Rect& r) {
  return {pixelCoordinate(roundHalfUp(r.x)), pixelCoordinate(roundHalfUp(r.y)),
          pixelCoordinate(roundHalfUp(r.x + r.width)), pixelCoordinate(roundHalfUp(r.y + r.height))};
}

IntRect clipTo(IntRect r, int w, int h) {
  return {std::max(r.x0, 0), std::max(r.y0, 0), std::min(r.x1, w), std::min(r.y1, h)};
}

}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillArgb)
    : transparent_(transparent), id_(nextBitmapId()) {
  if (width < 0 || height < 0 || (long long)width * height > MAX_PIXELS) {
    logError("bitmap data: refused size " + std::to_string(width) + "x" + std::to_string(height));
    width = height = 0;
  }
  width_ = width;
  height_ = height;
  if (!transparent_) fillArgb |= 0xFF000000;
  pixels_.assign(std::size_t(width_) * height_, fillArgb);
}

std::shared_ptr<BitmapData> BitmapData::fromPixels(int width, int height, std::vector<std::uint32_t> argb,
                                                   bool transparent) {
  auto d = create(width, height, transparent);
  std::size_t n = std::size_t(d->width_) * d->height_;
  if (argb.size() != n) {
    logError("bitmap data: " + std::to_string(argb.size()) + " pixels given for " + std::to_string(width) + "x" +
             std::to_string(height));
    argb.resize(n, 0);
  }
  if (!transparent)
    for (auto& p : argb) p |= 0xFF000000;
  d->pixels_ = std::move(argb);
  return d;
}

void BitmapData::dispose() {
  if (disposed_) return;
  disposed_ = true;
  width_ = height_ = 0;
  std::vector<std::uint32_t>().swap(pixels_);
  bump();
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[std::size_t(y) * width_ + x];
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  if (!transparent_) argb |= 0xFF000000;
  pixels_[std::size_t(y) * width_ + x] = argb;
  bump();
}

void BitmapData::fillRect(const Rect& r, std::uint32_t argb) {
  IntRect ir = clipTo(toPixels(r), width_, height_);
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
    copyPixels(*before, srcRect, dest, mergeAlpha);
    return;
  }
  IntRect s = clipTo(toPixels(srcRect), src.width_, src.height_);
  int dx = pixelCoordinate(roundHalfUp(dest.x)) + (s.x0 - pixelCoordinate(roundHalfUp(srcRect.x)));
  int dy = pixelCoordinate(roundHalfUp(dest.y)) + (s.y0 - pixelCoordinate(roundHalfUp(srcRect.y)));
  // Clip the destination, moving the source's corner along with it.
  if (dx < 0) { s.x0 -= dx; dx = 0; }
  if (dy < 0) { s.y0 -= dy; dy = 0; }
  s.x1 = std::min(s.x1, s.x0 + (width_ - dx));
  s.y1 = std::min(s.y1, s.y0 + (height_ - dy));
  if (s.empty()) return;
  int w = s.x1 - s.x0;
  for (int y = s.y0; y < s.y1; ++y) {
    const std::uint32_t* from = src.pixels_.data() + std::size_t(y) * src.width_ + s.x0;
    std::uint32_t* to = pixels_.data() + std::size_t(dy + y - s.y0) * width_ + dx;
    for (int i = 0; i < w; ++i) {
      std::uint32_t p = from[i];
      if (!src.transparent_) p |= 0xFF000000;
      p = mergeAlpha ? blendOver(to[i], p) : p;
      if (!transparent_) p |= 0xFF000000;
      to[i] = p;
    }
  }
  bump();
}

void BitmapData::draw(const DisplayObject& source, const Matrix& m, bool smoothing) {
  if (disposed_ || width_ == 0 || height_ == 0) return;
  SoftwareRenderer r(*this);
  r.forceSmoothing = smoothing;
  // The object's own transform is part of what is drawn, as in any parent.
  source.render(r, m, 1.0);
  bump();
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
  auto c = create(width_, height_, transparent_);
  c->pixels_ = pixels_;
  c->disposed_ = disposed_;
  return c;
}

Bitmap::Bitmap(BitmapDataPtr data, PixelSnapping snapping, bool smooth)
    : bitmapData(std::move(data)), pixelSnapping(snapping), smoothing(smooth) {}

Rect Bitmap::contentBounds() const {
  if (!bitmapData || bitmapData->disposed()) return {};
  return bitmapData->rect();
}

bool Bitmap::hitTestOwn(Point stagePoint) const {
  Rect b = contentBounds();
  if (b.empty()) return false;
  Point p = globalToLocal(stagePoint);
  return b.contains(p.x, p.y);
}

void Bitmap::drawOwn(Renderer& r, const Matrix& toTarget, double alpha) const {
  if (!bitmapData || bitmapData->disposed() || bitmapData->width() == 0) return;
  r.drawBitmap(*bitmapData, bitmapData->rect(), toTarget, alpha, smoothing, pixelSnapping != PixelSnapping::Never);
}

}  // namespace px
