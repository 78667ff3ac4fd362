/*
 * Keeps the child list and parent links of the display tree and answers presses, name lookups,
 * bounds and drawing from them. Adding goes through attach, which first removes the child from an
 * old parent, then links it and announces ADDED_TO_STAGE. Removal announces REMOVED_FROM_STAGE
 * before it unlinks. Handlers run in the middle of both and may change the tree, so state read
 * before an event is checked again after it. List order is depth: drawing walks it forwards,
 * presses backwards.
 */
#include "DisplayObject.h"

#include <algorithm>

#include "Log.h"
#include "Renderer.h"

namespace px {

namespace {

// Parents come before their children. The shared pointers in the list also keep each object alive
// while handlers run.
void collectSubtree(const DisplayObjectPtr& o, std::vector<DisplayObjectPtr>& out) {
  out.push_back(o);
  if (!o->isContainer()) return;
  for (const auto& c : static_cast<Container&>(*o).children()) collectSubtree(c, out);
}

// Handlers may change the tree, so the subtree is taken first and each object is checked
// again before its event.
void dispatchStageEvent(const DisplayObjectPtr& root, const char* type, bool wantOnStage) {
  std::vector<DisplayObjectPtr> all;
  collectSubtree(root, all);
  for (const auto& o : all) {
    if (o->onStage() != wantOnStage) continue;
    Event e(type);
    e.target = o.get();
    e.currentTarget = o.get();
    o->dispatchEvent(e);
  }
}

// A hit with a null target means content was touched but no enabled container has claimed it yet.
struct PressHit {
  bool hit = false;
  DisplayObject* target = nullptr;
};

// Recurses to the topmost touched content, then fills in the target on the way back up. For a leaf
// in a disabled container A inside an enabled B, the leaf and A both return a hit without a
// target, and B names itself.
PressHit findPress(DisplayObject& o, Point p) {
  if (!o.visible || !o.insideMask(p)) return {};
  if (!o.isContainer()) return {o.mouseEnabled && o.hitTestOwn(p), nullptr};
  auto& c = static_cast<Container&>(o);
  if (!c.mouseChildren) {
    // hitTestPoint ignores mouseEnabled, so with mouseChildren false even disabled descendants
    // count as touched content.
    if (c.mouseEnabled && c.hitTestPoint(p.x, p.y)) return {true, &c};
    return {};
  }
  const auto& kids = c.children();
  const bool masks = c.anyMaskHere();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (masks && c.isMaskChild(it->get())) continue;
    PressHit h = findPress(**it, p);
    if (h.hit) return {true, h.target ? h.target : (c.mouseEnabled ? &c : nullptr)};
  }
  // Tested last because own content is drawn under the children.
  if (c.mouseEnabled && c.hitTestOwn(p)) return {true, &c};
  return {};
}

}  // namespace

Container::Container() = default;

// Children may outlive the container through shared pointers held elsewhere, so their raw parent
// pointers must be cleared or stage() would follow a dangling one.
Container::~Container() {
  for (auto& c : children_) c->parent_ = nullptr;
}

DisplayObjectPtr Container::addChild(DisplayObjectPtr child) {
  if (!child) return nullptr;
  int n = numChildren();
  // A child already here leaves its slot first: with 3 children the top index is 2, not 3.
  if (child->parent_ == this) --n;
  return attach(child, n) ? child : nullptr;
}

DisplayObjectPtr Container::addChildAt(DisplayObjectPtr child, int index) {
  if (!child) return nullptr;
  return attach(child, index) ? child : nullptr;
}

bool Container::attach(const DisplayObjectPtr& child, int index) {
  // A loop would make the parent walks endless and the shared pointers would keep each other
  // alive.
  if (child.get() == this ||
      (child->isContainer() && static_cast<Container&>(*child).contains(this))) {
    logError("display tree: cannot add an object inside itself");
    return false;
  }
  // Only a reorder: no stage events and no childAdded.
  if (child->parent_ == this) {
    int n = numChildren();
    setChildIndex(child.get(), std::clamp(index, 0, n - 1));
    return true;
  }
  if (child->parent_) child->parent_->removeChild(child.get());
  // A REMOVED_FROM_STAGE handler may have put it somewhere else meanwhile; it stays there.
  if (child->parent_) return true;
  // Clamped only now, since handlers run by the removal above may have changed the number of
  // children.
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, child);
  child->parent_ = this;
  childAdded(*child);
  if (child->onStage()) dispatchStageEvent(child, EventType::ADDED_TO_STAGE, true);
  return true;
}

// The event goes out while the child is still linked, so its handlers can still reach stage() and
// parent(). The local shared pointer keeps the child alive after the list lets go of it.
DisplayObjectPtr Container::removeChild(const DisplayObject* child) {
  if (!child || child->parent_ != this) return nullptr;
  DisplayObjectPtr keep;
  for (const auto& c : children_)
    if (c.get() == child) keep = c;
  if (!keep) return nullptr;
  if (onStage()) dispatchStageEvent(keep, EventType::REMOVED_FROM_STAGE, true);
  // Looked up afresh because a handler may have shifted the positions.
  auto it = std::find(children_.begin(), children_.end(), keep);
  if (it == children_.end()) return keep;  // a handler already took it out
  children_.erase(it);
  keep->parent_ = nullptr;
  childRemoved(*keep);
  return keep;
}

DisplayObjectPtr Container::removeChildAt(int index) {
  DisplayObjectPtr c = getChildAt(index);
  return c ? removeChild(c.get()) : nullptr;
}

void Container::removeChildren() {
  // Works on a copy, as each removal alters children_. A child that a handler adds meanwhile
  // stays.
  std::vector<DisplayObjectPtr> all = children_;
  for (const auto& c : all) removeChild(c.get());
}

// The index is the final position, counted after the child is taken out: moving A to 2 in A, B, C
// gives B, C, A.
void Container::setChildIndex(const DisplayObject* child, int index) {
  int from = getChildIndex(child);
  if (from < 0) return;
  int to = std::clamp(index, 0, numChildren() - 1);
  DisplayObjectPtr c = children_[from];
  children_.erase(children_.begin() + from);
  children_.insert(children_.begin() + to, c);
}

int Container::getChildIndex(const DisplayObject* child) const {
  for (int i = 0; i < numChildren(); ++i)
    if (children_[i].get() == child) return i;
  return -1;
}

void Container::swapChildren(const DisplayObject* a, const DisplayObject* b) {
  int ia = getChildIndex(a), ib = getChildIndex(b);
  if (ia < 0 || ib < 0) return;
  std::swap(children_[ia], children_[ib]);
}

bool Container::contains(const DisplayObject* descendant) const {
  for (const DisplayObject* o = descendant; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

DisplayObjectPtr Container::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[index];
}

DisplayObjectPtr Container::getChildByName(const std::string& childName) const {
  for (const auto& c : children_)
    if (c->name == childName) return c;
  return nullptr;
}

// An empty step fails, so "", "a//b" and "a/" all give nullptr.
DisplayObjectPtr Container::findByPath(const std::string& path) const {
  const Container* at = this;
  DisplayObjectPtr found;
  std::size_t start = 0;
  while (true) {
    std::size_t slash = path.find('/', start);
    std::string step = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (!at || step.empty()) return nullptr;
    found = at->getChildByName(step);
    if (!found) return nullptr;
    if (slash == std::string::npos) return found;
    // A leaf in mid-path leaves this null, and the next round then returns nullptr.
    at = found->isContainer() ? static_cast<const Container*>(found.get()) : nullptr;
    start = slash + 1;
  }
}

// Hidden children and masks count too, so they affect width() and setWidth().
Rect Container::contentBounds() const {
  Rect r;
  for (const auto& c : children_) r = r.united(c->getBounds());
  return r;
}

bool Container::isMaskChild(const DisplayObject* child) const {
  if (!child) return false;
  if (mask.get() == child) return true;
  for (const auto& c : children_)
    if (c->mask.get() == child) return true;
  return false;
}

bool Container::anyMaskHere() const {
  if (mask) return true;
  for (const auto& c : children_)
    if (c->mask) return true;
  return false;
}

void Container::render(Renderer& r, const Matrix& parentToTarget, double parentAlpha) const {
  DisplayObject::render(r, parentToTarget, parentAlpha);
}

void Container::renderChildren(Renderer& r, const Matrix& toTarget, double alpha) const {
  const bool masks = anyMaskHere();
  for (const auto& c : children_) {
    if (masks && isMaskChild(c.get())) continue;
    c->render(r, toTarget, alpha);
  }
}

// Touched content without an enabled container gives nullptr, the same as touching nothing.
DisplayObject* Container::pressTargetAt(Point stagePoint) { return findPress(*this, stagePoint).target; }

}  // namespace px
