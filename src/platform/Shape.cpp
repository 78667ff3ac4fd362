/*
 * Keeps a shape's bounds, hit test and drawing all based on one list of filled rectangles, so a
 * new fill affects size, pointer hits and picture together.
 */
#include "DisplayObject.h"

#include "Renderer.h"

namespace px {

Rect Shape::contentBounds() const {
  Rect r = Container::contentBounds();
  for (const auto& f : fills) r = r.united(f.rect);
  return r;
}

bool Shape::hitTestOwn(Point stagePoint) const {
  // Fills are stored in local space, so the point is converted once before the loop.
  Point p = globalToLocal(stagePoint);
  for (const auto& f : fills)
    if (f.rect.contains(p.x, p.y)) return true;
  return false;
}

void Shape::drawOwn(Renderer& r, const Matrix& toTarget, double alpha) const {
  for (const auto& f : fills) r.fillRect(f.rect, toTarget, f.argb, alpha);
}

}  // namespace px
