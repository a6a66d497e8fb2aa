#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Stage.h"

namespace platform {

namespace {

// cos and sin of a clockwise rotation in degrees; exact for quarter turns so that
// rotated layouts map points without rounding noise.
void rotationTrig(double degrees, double& c, double& s) {
  double r = std::fmod(degrees, 360.0);
  if (r < 0) r += 360.0;
  if (r == 0) {
    c = 1, s = 0;
  } else if (r == 90) {
    c = 0, s = 1;
  } else if (r == 180) {
    c = -1, s = 0;
  } else if (r == 270) {
    c = 0, s = -1;
  } else {
    const double rad = r * M_PI / 180.0;
    c = std::cos(rad);
    s = std::sin(rad);
  }
}

// A point of the object's own space in its parent's space.
Point toParent(const DisplayObject& o, Point p) {
  const double sx = p.x * o.scaleX;
  const double sy = p.y * o.scaleY;
  if (o.rotation == 0) return Point{o.x + sx, o.y + sy};
  double c, s;
  rotationTrig(o.rotation, c, s);
  return Point{o.x + c * sx - s * sy, o.y + s * sx + c * sy};
}

// A point of the parent's space in the object's own space.
Point fromParent(const DisplayObject& o, Point p) {
  double dx = p.x - o.x;
  double dy = p.y - o.y;
  if (o.rotation != 0) {
    double c, s;
    rotationTrig(o.rotation, c, s);
    const double rx = c * dx + s * dy;
    const double ry = -s * dx + c * dy;
    dx = rx;
    dy = ry;
  }
  return Point{dx / o.scaleX, dy / o.scaleY};
}

bool isStage(const DisplayObject* o) {
  return dynamic_cast<const Stage*>(o) != nullptr;
}

Rect unite(Rect a, Rect b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  const double x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const double x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

// The box around a rectangle's four corners after mapping them.
template <class Map>
Rect mapBox(Rect r, Map map) {
  if (r.empty()) return {};
  const Point corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}};
  double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (const Point& c : corners) {
    const Point q = map(c);
    x0 = std::min(x0, q.x), y0 = std::min(y0, q.y);
    x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
  }
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

Rect intersect(Rect a, Rect b) {
  const double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const double x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return {};
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

// Content and visible children, in the object's own space, cut to its clip.
Rect ownBounds(const DisplayObject& o) {
  Rect r = o.contentBounds();
  for (const auto& c : o.children()) {
    if (!c->visible) continue;
    r = unite(r, mapBox(ownBounds(*c), [&](Point p) { return toParent(*c, p); }));
  }
  return o.clipRect ? intersect(r, *o.clipRect) : r;
}

bool outsideClip(const DisplayObject& o, double lx, double ly) {
  return o.clipRect && !o.clipRect->contains(lx, ly);
}

}  // namespace

DisplayObject::~DisplayObject() {
  for (auto& c : children_) c->parent_ = nullptr;
}

Stage* DisplayObject::stage() const {
  return stage_;
}

DisplayObject::Ptr DisplayObject::addChild(Ptr child) {
  return addChildAt(std::move(child), children_.size());
}

DisplayObject::Ptr DisplayObject::addChildAt(Ptr child, size_t index) {
  // An object cannot hold itself or one of its ancestors.
  if (!child || child->contains(this)) return nullptr;
  if (child->parent_ == this) {
    setChildIndex(child.get(), index);
    return child;
  }
  if (DisplayObject* old = child->parent_) {
    auto& v = old->children_;
    v.erase(std::find(v.begin(), v.end(), child));
  }
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
  child->parent_ = this;
  child->propagateStage(stage_);
  return child;
}

DisplayObject::Ptr DisplayObject::removeChild(DisplayObject* child) {
  const int i = getChildIndex(child);
  if (i < 0) return nullptr;
  return removeChildAt(static_cast<size_t>(i));
}

DisplayObject::Ptr DisplayObject::removeChildAt(size_t index) {
  if (index >= children_.size()) return nullptr;
  Ptr child = children_[index];
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
  child->parent_ = nullptr;
  child->propagateStage(nullptr);
  return child;
}

void DisplayObject::removeAllChildren() {
  while (!children_.empty()) removeChildAt(children_.size() - 1);
}

void DisplayObject::removeFromParent() {
  if (parent_) parent_->removeChild(this);
}

DisplayObject::Ptr DisplayObject::getChildAt(size_t index) const {
  return index < children_.size() ? children_[index] : nullptr;
}

int DisplayObject::getChildIndex(const DisplayObject* child) const {
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return static_cast<int>(i);
  return -1;
}

void DisplayObject::setChildIndex(DisplayObject* child, size_t index) {
  const int from = getChildIndex(child);
  if (from < 0) return;
  if (stage_) stage_->childrenReordered();
  Ptr keep = children_[static_cast<size_t>(from)];
  children_.erase(children_.begin() + from);
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(keep));
}

DisplayObject::Ptr DisplayObject::getChildByName(const std::string& childName) const {
  for (const auto& c : children_)
    if (c->name == childName) return c;
  return nullptr;
}

bool DisplayObject::contains(const DisplayObject* other) const {
  for (const DisplayObject* o = other; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

void DisplayObject::setParent(DisplayObject* p) {
  parent_ = p;
}

// Announces a change of stage to the object, then to its children. A handler may move
// the object again (off the stage, onto it, elsewhere); the nested call then announces
// that, and this one stops, so every announcement matches where the object really is.
void DisplayObject::propagateStage(Stage* s) {
  if (stage_ == s) return;
  Ptr keep = weak_from_this().lock();  // a handler may drop the last outside reference
  Stage* old = stage_;
  stage_ = s;
  stageSet();
  const uint64_t mark = ++stageChanges_;
  const auto movedMeanwhile = [&] { return stageChanges_ != mark; };
  if (old) {
    removed.emit();
    if (movedMeanwhile()) return;
    onStageChanged(nullptr);
    if (movedMeanwhile()) return;
  }
  if (s) {
    added.emit();
    if (movedMeanwhile()) return;
    onStageChanged(s);
    if (movedMeanwhile()) return;
  }
  const std::vector<Ptr> snapshot = children_;
  for (const auto& c : snapshot)
    if (c->parent_ == this) c->propagateStage(stage_);
}

Point DisplayObject::localToGlobal(Point p) const {
  for (const DisplayObject* o = this; o && !isStage(o); o = o->parent_) p = toParent(*o, p);
  return p;
}

Point DisplayObject::globalToLocal(Point p) const {
  std::vector<const DisplayObject*> chain;
  for (const DisplayObject* o = this; o && !isStage(o); o = o->parent_) chain.push_back(o);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) p = fromParent(**it, p);
  return p;
}

bool DisplayObject::hitContent(double lx, double ly) const {
  return contentBounds().contains(lx, ly);
}

Rect DisplayObject::bounds(const DisplayObject* space) const {
  const Rect local = ownBounds(*this);
  if (space == this) return local;
  return mapBox(local, [&](Point p) {
    const Point g = localToGlobal(p);
    return space ? space->globalToLocal(g) : g;
  });
}

DisplayObject* DisplayObject::hitTest(double stageX, double stageY) {
  const Point p = globalToLocal(Point{stageX, stageY});
  return hitTestLocal(p.x, p.y, true);
}

namespace {
// Whether a local point lies on the visible drawing of the object or its children,
// whatever their pointer flags.
bool hitsDrawing(const DisplayObject& o, double lx, double ly) {
  if (!o.visible || outsideClip(o, lx, ly)) return false;
  if (o.hitContent(lx, ly)) return true;
  for (const auto& c : o.children()) {
    const Point q = fromParent(*c, Point{lx, ly});
    if (hitsDrawing(*c, q.x, q.y)) return true;
  }
  return false;
}
}  // namespace

// The topmost object at a local point that takes presses. Children lie above the
// object's own content, later children above earlier ones. An object that does not take
// presses lets the point through to what lies below it. With mouseChildren off, the
// object's children count as its own drawing: a hit on them is the object's (or nobody's,
// when the object takes no presses either).
DisplayObject* DisplayObject::hitTestLocal(double lx, double ly, bool) {
  if (!visible || outsideClip(*this, lx, ly)) return nullptr;
  if (!mouseChildren) return mouseEnabled && hitsDrawing(*this, lx, ly) ? this : nullptr;
  for (size_t i = children_.size(); i-- > 0;) {
    DisplayObject* c = children_[i].get();
    const Point q = fromParent(*c, Point{lx, ly});
    if (DisplayObject* hit = c->hitTestLocal(q.x, q.y, true)) return hit;
  }
  if (mouseEnabled && hitContent(lx, ly)) return this;
  return nullptr;
}

}  // namespace platform
