// What a frame would draw, as a list of the renderer calls the display tree makes, so the
// backend can tell a frame that shows exactly what the last one showed and present nothing
// new for it (a still title screen then costs almost nothing).
//
// A call is recorded with everything that decides its pixels: the bitmap data (by id and
// version, so a change of its pixels counts), the source rectangle, the matrix, the alpha,
// the sampling, the colour, the clips. Two records are equal exactly when the two frames'
// draws are the same calls in the same order.
#pragma once
#include <cstdint>
#include <vector>

#include "Renderer.h"

namespace px {

class Stage;

class FrameRecord : public Renderer {
 public:
  // Records the stage as a backend draws it: its colour, then its tree under `m`.
  void recordStage(const Stage& stage, const Matrix& m);
  void clear() { words_.clear(); }
  bool operator==(const FrameRecord& other) const { return words_ == other.words_; }
  bool empty() const { return words_.empty(); }
  std::size_t size() const { return words_.size(); }

  void drawBitmap(const BitmapData& data, const Rect& srcRect, const Matrix& m, double alpha, bool smoothing,
                  bool snap) override;
  void fillRect(const Rect& r, const Matrix& m, std::uint32_t argb, double alpha) override;
  void pushClip(const Rect& targetRect) override;
  void popClip() override;

 private:
  void put(double v);
  void put(const Rect& r);
  void put(const Matrix& m);
  std::vector<std::uint64_t> words_;
};

}  // namespace px
