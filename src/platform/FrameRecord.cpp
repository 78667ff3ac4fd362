/*
 * Turns the renderer calls of one frame into a flat run of 64-bit words, so comparing two frames
 * is comparing two vectors. recordStage empties the run, writes a header and hands this object to
 * the stage as its renderer. The draw and clip calls that follow each append an opcode and its
 * fixed number of operands.
 */
#include "FrameRecord.h"

#include <cstring>

#include "Stage.h"

namespace px {

namespace {

enum Op : std::uint64_t { STAGE = 1, BITMAP, FILL, PUSH_CLIP, POP_CLIP };

}  // namespace

void FrameRecord::put(double v) {
  // The bits are copied, not rounded, so 0.0 and -0.0 record as different words.
  std::uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  words_.push_back(bits);
}

void FrameRecord::put(const Rect& r) {
  put(r.x);
  put(r.y);
  put(r.width);
  put(r.height);
}

void FrameRecord::put(const Matrix& m) {
  put(m.a);
  put(m.b);
  put(m.c);
  put(m.d);
  put(m.tx);
  put(m.ty);
}

void FrameRecord::recordStage(const Stage& stage, const Matrix& m) {
  words_.clear();
  words_.push_back(STAGE);
  words_.push_back(stage.color);
  // Width fills the upper 32 bits, height the lower.
  words_.push_back(std::uint64_t(stage.stageWidth()) << 32 | std::uint32_t(stage.stageHeight()));
  stage.render(*this, m, 1.0);
}

void FrameRecord::drawBitmap(const BitmapData& data, const Rect& srcRect, const Matrix& m, double alpha,
                             bool smoothing, bool snap) {
  words_.push_back(BITMAP);
  words_.push_back(data.id());
  words_.push_back(data.version());
  words_.push_back((smoothing ? 1u : 0u) | (snap ? 2u : 0u) | (data.disposed() ? 4u : 0u));
  put(srcRect);
  put(m);
  put(alpha);
}

void FrameRecord::fillRect(const Rect& r, const Matrix& m, std::uint32_t argb, double alpha) {
  words_.push_back(FILL);
  words_.push_back(argb);
  put(r);
  put(m);
  put(alpha);
}

void FrameRecord::pushClip(const Rect& targetRect) {
  words_.push_back(PUSH_CLIP);
  put(targetRect);
}

void FrameRecord::popClip() { words_.push_back(POP_CLIP); }

}  // namespace px
