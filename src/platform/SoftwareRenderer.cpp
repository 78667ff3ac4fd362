/*
 * Draws solid rectangles and bitmaps into a BitmapData in plain code. Both draws work backwards:
 * they find the block of target pixels the shape may touch, map each pixel's centre through the
 * inverted matrix, and paint it only if it lands inside the source rectangle. The clips form a
 * stack in which each entry is already cut by those below it, so only the top one has to be read.
 * Alpha is applied to the colour for fills and passed as a coverage of 0 to 255 for bitmaps.
 */
#include <algorithm>
#include <cmath>

#include "Blend.h"
#include "Renderer.h"

namespace px {

namespace {

// Half-open: x1 and y1 lie one past the last pixel, so four zeros give loops that run no turns.
struct Span {
  int x0, y0, x1, y1;
};

// Target pixels that a transformed rectangle can touch, within the clip.
Span coveredPixels(const Rect& src, const Matrix& m, const Rect& clip) {
  // This is a bounding box, so under rotation it also holds pixels outside the shape; callers
  // still test each centre.
  Rect b = m.mapRect(src).intersected(clip);
  if (b.empty()) return {0, 0, 0, 0};
  return {int(std::floor(b.x)), int(std::floor(b.y)), int(std::ceil(b.right())), int(std::ceil(b.bottom()))};
}

std::uint32_t scaleAlpha(std::uint32_t argb, double alpha) {
  // An argb of 0x80FF0000 at alpha 0.5 gives 128 * 0.5 = 64, so 0x40FF0000; the colour bits stay
  // as they are.
  double a = std::clamp(alpha, 0.0, 1.0) * double(argb >> 24);
  return (std::uint32_t(roundHalfUp(a)) << 24) | (argb & 0x00FFFFFF);
}

// Bilinear sample in premultiplied space, neighbours clamped to the source rectangle.
std::uint32_t sampleBilinear(const BitmapData& d, int rx0, int ry0, int rx1, int ry1, double sx, double sy) {
  // Pixel centres sit at .5, hence the shift: sx = 2.5 gives fx = 2 and tx = 0, which is pixel 2
  // alone, while sx = 3.0 mixes pixels 2 and 3 equally.
  double fx = sx - 0.5, fy = sy - 0.5;
  int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
  double tx = fx - x0, ty = fy - y0;
  auto at = [&](int x, int y) {
    // rx1 and ry1 are exclusive. The clamp keeps a neighbouring picture on the same sheet from
    // bleeding in at the edges.
    return d.pixelAt(std::clamp(x, rx0, rx1 - 1), std::clamp(y, ry0, ry1 - 1));
  };
  std::uint32_t p[4] = {at(x0, y0), at(x0 + 1, y0), at(x0, y0 + 1), at(x0 + 1, y0 + 1)};
  double w[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
  double a = 0, r = 0, g = 0, b = 0;
  for (int i = 0; i < 4; ++i) {
    // Weighting by alpha keeps the hidden colour of fully transparent pixels out of the mix, which
    // would otherwise show as a fringe.
    double pa = double(p[i] >> 24) / 255.0;
    a += w[i] * pa;
    r += w[i] * pa * ((p[i] >> 16) & 0xFF);
    g += w[i] * pa * ((p[i] >> 8) & 0xFF);
    b += w[i] * pa * (p[i] & 0xFF);
  }
  // Also guards the divisions by a below, which turn the sums back into unpremultiplied colour.
  if (a <= 0) return 0;
  auto ch = [](double v) { return std::uint32_t(std::clamp(roundHalfUp(v), 0.0, 255.0)); };
  return (ch(a * 255) << 24) | (ch(r / a) << 16) | (ch(g / a) << 8) | ch(b / a);
}

}  // namespace

SoftwareRenderer::SoftwareRenderer(BitmapData& target) : target_(target) {}

Rect SoftwareRenderer::currentClip() const {
  Rect full = target_.pixelRect();
  return clips_.empty() ? full : clips_.back().intersected(full);
}

void SoftwareRenderer::pushClip(const Rect& targetRect) {
  Rect r = clips_.empty() ? targetRect : clips_.back().intersected(targetRect);
  // An empty clip must stay empty, not read as "no clip".
  if (r.empty()) r = {0, 0, 0, 0};
  // Pushed even when empty, so that each push has an entry for its popClip to remove.
  clips_.push_back(r);
}

void SoftwareRenderer::popClip() {
  if (!clips_.empty()) clips_.pop_back();
}

void SoftwareRenderer::fillRect(const Rect& r, const Matrix& m, std::uint32_t argb, double alpha) {
  if (target_.disposed() || r.empty()) return;
  std::uint32_t c = scaleAlpha(argb, alpha);
  if ((c >> 24) == 0) return;
  Rect clip = currentClip();
  if (clip.empty()) return;
  Span s = coveredPixels(r, m, clip);
  Matrix inv = m.inverted();
  int w = target_.pixelWidth();
  std::uint32_t* px = target_.mutablePixels();
  for (int y = s.y0; y < s.y1; ++y)
    for (int x = s.x0; x < s.x1; ++x) {
      Point p = inv.apply({x + 0.5, y + 0.5});
      if (!r.contains(p.x, p.y) || !clip.contains(x + 0.5, y + 0.5)) continue;
      std::uint32_t& d = px[std::size_t(y) * w + x];
      d = blendOver(d, c);
      // An opaque target keeps full alpha whatever the blend returned.
      if (!target_.transparent()) d |= 0xFF000000;
    }
}

void SoftwareRenderer::drawBitmap(const BitmapData& data, const Rect& srcRect, const Matrix& m, double alpha,
                                  bool smoothing, bool snap) {
  if (target_.disposed() || data.disposed() || data.pixelWidth() == 0 || data.pixelHeight() == 0) return;
  if (&data == &target_) return;  // reading while writing would smear; nothing draws itself
  Rect logical = srcRect.intersected(data.rect());
  if (logical.empty() || alpha <= 0) return;
  Rect clip = currentClip();
  if (clip.empty()) return;
  // From here on in the data's stored pixels.
  const double dd = data.density();
  // At density 2 a logical rectangle 10 wide covers 20 stored pixels; mm below scales by 1/2
  // first, so the drawn size stays the same.
  Rect src = dd == 1 ? logical : Rect{logical.x * dd, logical.y * dd, logical.width * dd, logical.height * dd};
  src = src.intersected(data.pixelRect());
  Matrix mm = dd == 1 ? m : m * Matrix{1 / dd, 0, 0, 1 / dd, 0, 0};
  // Counts as a plain move if either matrix is unscaled: the logical one, or the one from stored
  // pixels, as when density 2 meets a scale of 2.
  const bool translationOnly = (m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1) ||
                               (mm.a == 1 && mm.b == 0 && mm.c == 0 && mm.d == 1);
  if (snap && translationOnly) {
    // A whole-pixel offset, such as 10.4 becoming 10, keeps an unscaled picture sharp. It has to
    // happen before the span and the inverse are computed from mm.
    mm.tx = roundHalfUp(mm.tx);
    mm.ty = roundHalfUp(mm.ty);
  }
  bool bilinear = smoothing || forceSmoothing;
  int rx0 = int(std::floor(src.x)), ry0 = int(std::floor(src.y));
  int rx1 = int(std::ceil(src.right())), ry1 = int(std::ceil(src.bottom()));
  std::uint32_t coverage = std::uint32_t(roundHalfUp(std::clamp(alpha, 0.0, 1.0) * 255));
  Span s = coveredPixels(src, mm, clip);
  Matrix inv = mm.inverted();
  int w = target_.pixelWidth();
  std::uint32_t* px = target_.mutablePixels();
  for (int y = s.y0; y < s.y1; ++y)
    for (int x = s.x0; x < s.x1; ++x) {
      if (!clip.contains(x + 0.5, y + 0.5)) continue;
      Point p = inv.apply({x + 0.5, y + 0.5});
      if (!src.contains(p.x, p.y)) continue;
      std::uint32_t c = bilinear ? sampleBilinear(data, rx0, ry0, rx1, ry1, p.x, p.y)
                                 : data.pixelAt(int(std::floor(p.x)), int(std::floor(p.y)));
      // Done before blending, so the stored alpha of an opaque picture cannot make it see-through.
      if (!data.transparent()) c |= 0xFF000000;
      std::uint32_t& d = px[std::size_t(y) * w + x];
      d = blendOver(d, c, coverage);
      if (!target_.transparent()) d |= 0xFF000000;
    }
}

}  // namespace px
