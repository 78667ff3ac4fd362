// The display tree: display objects, containers and plain shapes.
//
// Ownership: a container holds shared pointers to its children; game objects hold shared
// pointers to the clips they drive. Raw pointers (parent(), Event::target) never own and are
// only valid within the turn in which they were read. Units are the parent's units; only the
// stage's own coordinates are device pixels.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Events.h"
#include "Geometry.h"

namespace px {

class Container;
class Stage;
class Renderer;

class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject();
  ~DisplayObject() override;

  std::string name;
  double x = 0, y = 0;
  double scaleX = 1, scaleY = 1;
  double rotation = 0;  // degrees, clockwise
  double alpha = 1;     // 0..1, multiplied down the tree
  bool visible = true;  // invisible objects are neither drawn nor pressed
  // Presses: an object with mouseEnabled false is never the target of a press (its
  // children still can be, see Container::mouseChildren).
  bool mouseEnabled = true;

  Container* parent() const { return parent_; }
  // The stage this object is on, or nullptr when it is not in the stage's tree.
  Stage* stage() const;
  bool onStage() const { return stage() != nullptr; }

  Matrix localMatrix() const { return Matrix::compose(x, y, scaleX, scaleY, rotation); }
  // Local space to the stage's space (device pixels) and back.
  Matrix concatenatedMatrix() const;
  Point localToGlobal(Point p) const;
  Point globalToLocal(Point p) const;

  // Bounds of the content in the object's own space (no transform of its own applied).
  virtual Rect contentBounds() const { return {}; }
  // Bounds in targetSpace (nullptr: the parent's space).
  Rect getBounds(const DisplayObject* targetSpace = nullptr) const;
  // Size in the parent's space, as scaled. Setting changes scaleX / scaleY (exact for an
  // unrotated object; nothing happens while the content is empty).
  double width() const;
  double height() const;
  void setWidth(double w);
  void setHeight(double h);

  // A display object used as a mask: only what lies inside the mask's bounds on the stage
  // is drawn or pressed (a rectangle or a bitmap mask clips to its bounding box). The mask
  // itself is neither drawn nor pressed when it is a child or a sibling of the object it
  // masks. nullptr for none.
  std::shared_ptr<DisplayObject> mask;

  // Whether a point in stage coordinates touches this object's own content (not children).
  virtual bool hitTestOwn(Point stagePoint) const;
  // Whether a point in stage coordinates touches the visible object's own content or any
  // visible descendant (inside their masks).
  bool hitTestPoint(double stageX, double stageY) const;

  // Takes this object out of its parent, if it has one.
  void removeFromParent();

  // Draws this object and its subtree (own content under the children). `draw` is const
  // over the tree: state changes belong in the tick, never here.
  virtual void render(Renderer& r, const Matrix& parentToTarget, double parentAlpha) const;
  virtual void drawOwn(Renderer& r, const Matrix& toTarget, double alpha) const;
  // Whether the stage point lies inside this object's mask (true without one).
  bool insideMask(Point stagePoint) const;

  // Per-class identity for queries; containers answer true.
  virtual bool isContainer() const { return false; }

  template <class T>
  std::shared_ptr<T> as() { return std::dynamic_pointer_cast<T>(shared_from_this()); }

 protected:
  void listenersChanged(const std::string& type, bool hasAny) override;
  virtual void renderChildren(Renderer&, const Matrix&, double) const {}

 private:
  friend class Container;
  Container* parent_ = nullptr;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

class Container : public DisplayObject {
 public:
  Container();
  ~Container() override;

  // When false, no descendant is the target of a press: the container itself is.
  bool mouseChildren = true;

  // Adding a child that has a parent moves it (the old parent loses it). A child added
  // goes on top. Returns the child; nullptr (logged) for a null child or one that would
  // contain its own parent. ADDED_TO_STAGE / REMOVED_FROM_STAGE go to every object of the
  // subtree that joins or leaves the stage's tree.
  DisplayObjectPtr addChild(DisplayObjectPtr child);
  DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);  // index clamped to 0..n
  // Returns the child removed, or nullptr when it was not a child.
  DisplayObjectPtr removeChild(const DisplayObject* child);
  DisplayObjectPtr removeChildAt(int index);
  void removeChildren();
  void setChildIndex(const DisplayObject* child, int index);  // clamped to 0..n-1
  int getChildIndex(const DisplayObject* child) const;          // -1 when not a child
  void swapChildren(const DisplayObject* a, const DisplayObject* b);
  bool contains(const DisplayObject* descendant) const;  // itself or any depth below
  int numChildren() const { return static_cast<int>(children_.size()); }
  DisplayObjectPtr getChildAt(int index) const;  // nullptr out of range
  // First direct child (bottom to top) with this name; names may repeat at other depths.
  DisplayObjectPtr getChildByName(const std::string& childName) const;
  template <class T>
  std::shared_ptr<T> child(const std::string& childName) const {
    return std::dynamic_pointer_cast<T>(getChildByName(childName));
  }
  // "a/b/c": direct children by name, one level a step. nullptr when a step is missing.
  DisplayObjectPtr findByPath(const std::string& path) const;
  const std::vector<DisplayObjectPtr>& children() const { return children_; }

  Rect contentBounds() const override;  // union of the children's bounds
  void render(Renderer& r, const Matrix& parentToTarget, double parentAlpha) const override;
  bool isContainer() const override { return true; }

  // The topmost object that takes a press at this stage point, following mouseEnabled,
  // mouseChildren and visibility: the deepest enabled container above the hit content.
  // Content (own or of a leaf) whose object has mouseEnabled false lets the press through
  // to what lies below; a container with mouseChildren false takes the press for its whole
  // subtree when it is enabled and lets it through when it is not. nullptr when nothing
  // here takes it (or the hit content has no enabled container above it).
  DisplayObject* pressTargetAt(Point stagePoint);
  // Whether `child` serves as the mask of this container or of one of its children.
  bool isMaskChild(const DisplayObject* child) const;
  // Whether this container or any child has a mask (lets the walks skip the checks).
  bool anyMaskHere() const;

 protected:
  void renderChildren(Renderer& r, const Matrix& toTarget, double alpha) const override;
  // Hooks for subclasses (the timeline keeps track of its own placements).
  virtual void childAdded(DisplayObject&) {}
  virtual void childRemoved(DisplayObject&) {}
  std::vector<DisplayObjectPtr> children_;

 private:
  bool attach(const DisplayObjectPtr& child, int index);
};

using ContainerPtr = std::shared_ptr<Container>;

// Filled rectangles in one colour each: press areas (alpha 0 still takes presses),
// backgrounds and plain blocks.
class Shape : public Container {
 public:
  struct Fill {
    Rect rect;
    std::uint32_t argb = 0xFF000000;
  };
  std::vector<Fill> fills;

  void addRect(double x, double y, double w, double h, std::uint32_t argb) {
    fills.push_back({{x, y, w, h}, argb});
  }
  Rect contentBounds() const override;
  bool hitTestOwn(Point stagePoint) const override;
  void drawOwn(Renderer& r, const Matrix& toTarget, double alpha) const override;
};

// Makes a fresh object of type T held by a shared pointer (the tree's ownership).
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace px
