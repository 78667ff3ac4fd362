/*
 * Places an object in stage space by climbing its parent links, and builds bounds, hit tests,
 * masking and drawing on that. Nothing is cached, so a changed position or parent takes effect at
 * the next call. Masks are compared in stage space, which lets a mask sit anywhere in the tree.
 */
#include "DisplayObject.h"

#include "Renderer.h"
#include "Runtime.h"
#include "Stage.h"

namespace px {

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() { Runtime::objectDestroyed(this); }

// Climbs to the root; a detached tree ends in something other than a Stage, so the cast gives
// nullptr.
Stage* DisplayObject::stage() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return const_cast<Stage*>(dynamic_cast<const Stage*>(o));
}

Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = localMatrix();
  // Parents multiply from the left so the innermost transform applies first: x 5 inside a parent
  // at x 10 with scale 2 lands at 20.
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

Point DisplayObject::localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }
Point DisplayObject::globalToLocal(Point p) const { return concatenatedMatrix().inverted().apply(p); }

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
  Rect own = contentBounds();
  if (!targetSpace) return localMatrix().mapRect(own);
  if (targetSpace == this) return own;
  // Goes through stage space, so the two objects need not be related, but they should share a
  // root.
  return (targetSpace->concatenatedMatrix().inverted() * concatenatedMatrix()).mapRect(own);
}

double DisplayObject::width() const { return getBounds().width; }
double DisplayObject::height() const { return getBounds().height; }

// Computed from the unscaled content, so the old scaleX is irrelevant: content 50 wide set to 100
// gives 2.
void DisplayObject::setWidth(double w) {
  double cw = contentBounds().width;
  if (cw > 0) scaleX = w / cw;
}

void DisplayObject::setHeight(double h) {
  double ch = contentBounds().height;
  if (ch > 0) scaleY = h / ch;
}

bool DisplayObject::insideMask(Point stagePoint) const {
  if (!mask) return true;
  Rect r = mask->concatenatedMatrix().mapRect(mask->contentBounds());
  return r.contains(stagePoint.x, stagePoint.y);
}

bool DisplayObject::hitTestOwn(Point) const { return false; }

// Any touch is enough, so the order of children does not matter here.
bool DisplayObject::hitTestPoint(double stageX, double stageY) const {
  Point p{stageX, stageY};
  if (!visible || !insideMask(p)) return false;
  if (hitTestOwn(p)) return true;
  if (!isContainer()) return false;
  const auto* self = static_cast<const Container*>(this);
  const bool masks = self->anyMaskHere();
  for (const auto& c : self->children()) {
    if (masks && self->isMaskChild(c.get())) continue;
    if (c->hitTestPoint(stageX, stageY)) return true;
  }
  return false;
}

void DisplayObject::removeFromParent() {
  if (parent_) parent_->removeChild(this);
}

void DisplayObject::render(Renderer& r, const Matrix& parentToTarget, double parentAlpha) const {
  if (!visible) return;
  double a = parentAlpha * alpha;
  // Skips the whole subtree for drawing only; hit tests look at visible, not alpha.
  if (a <= 0) return;
  Matrix m = parentToTarget * localMatrix();
  bool clipped = false;
  if (mask) {
    // The mask's stage bounds, carried into the target by the same stage-to-target map
    // that this object's parent uses.
    Matrix parentToStage = parent_ ? parent_->concatenatedMatrix() : Matrix{};
    // With the parent at stage x 10 drawn at the target's origin, a mask at stage x 30 clips from
    // 20.
    Matrix stageToTarget = parentToTarget * parentToStage.inverted();
    Rect stageRect = mask->concatenatedMatrix().mapRect(mask->contentBounds());
    r.pushClip(stageToTarget.mapRect(stageRect));
    clipped = true;
  }
  drawOwn(r, m, a);
  renderChildren(r, m, a);
  // Popped after the children so that the clip covers them as well as the own content.
  if (clipped) r.popClip();
}

void DisplayObject::drawOwn(Renderer&, const Matrix&, double) const {}

void DisplayObject::listenersChanged(const std::string& type, bool hasAny) {
  if (type != EventType::ENTER_FRAME || !Runtime::exists()) return;
  if (hasAny)
    Runtime::current().registerFrameListener(this);
  else
    Runtime::current().unregisterFrameListener(this);
}

}  // namespace px
