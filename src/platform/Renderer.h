// What the display tree draws through. The tree calls it in painter's order (bottom first).
// Two implementations: the software renderer below (into bitmap data, used for drawing clips
// into bitmaps and for headless screenshots) and the SDL2 backend's GPU/software renderer.
#pragma once
#include "BitmapData.h"

namespace px {

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Draws srcRect of data with `m` mapping the data's pixel space to the target, multiplied
  // by alpha. `smoothing` picks bilinear over nearest sampling; `snap` rounds a translation-
  // only matrix to whole pixels.
  virtual void drawBitmap(const BitmapData& data, const Rect& srcRect, const Matrix& m, double alpha,
                          bool smoothing, bool snap) = 0;
  virtual void fillRect(const Rect& r, const Matrix& m, std::uint32_t argb, double alpha) = 0;
  // Clipping to a rectangle in target space; nested clips intersect.
  virtual void pushClip(const Rect& targetRect) = 0;
  virtual void popClip() = 0;
};

// Draws into a BitmapData with source-over blending. Affine transforms of any kind. A target
// pixel is covered when its centre maps inside the source rectangle.
class SoftwareRenderer : public Renderer {
 public:
  explicit SoftwareRenderer(BitmapData& target);
  void drawBitmap(const BitmapData& data, const Rect& srcRect, const Matrix& m, double alpha,
                  bool smoothing, bool snap) override;
  void fillRect(const Rect& r, const Matrix& m, std::uint32_t argb, double alpha) override;
  void pushClip(const Rect& targetRect) override;
  void popClip() override;
  // Samples every bitmap bilinearly whatever the caller asks (BitmapData::draw's smoothing).
  bool forceSmoothing = false;

 private:
  BitmapData& target_;
  std::vector<Rect> clips_;
  Rect currentClip() const;
};

}  // namespace px
