#pragma once
// The retained display tree. Every object can hold ordered children; the renderer draws
// children in order, so the last child is on top.
//
// Objects are held by shared pointers. A handler may remove or replace the object that
// is running it: dispatch keeps every object on the event's path alive until it returns.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/display/Geometry.h"

namespace platform {

class DisplayObject;
class Stage;

struct PointerEvent {
  double stageX = 0;  // in stage (screen) pixels
  double stageY = 0;
  double localX = 0;  // in the space of the object whose handler runs
  double localY = 0;
  DisplayObject* target = nullptr;         // topmost object under the point that takes presses
  DisplayObject* currentTarget = nullptr;  // object whose handler runs
  double delta = 0;  // wheel events: steps turned, positive away from the user (scroll up)
  bool propagationStopped = false;
  void stopPropagation() { propagationStopped = true; }
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  using Ptr = std::shared_ptr<DisplayObject>;
  enum class Kind { Container, Clip, Text, Canvas, Shape };

  DisplayObject() = default;
  virtual ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  virtual Kind kind() const { return Kind::Container; }

  std::string name;
  double x = 0;
  double y = 0;
  double scaleX = 1;  // a negative scale mirrors
  double scaleY = 1;
  double rotation = 0;  // degrees clockwise
  double alpha = 1;
  bool visible = true;
  bool mouseEnabled = true;    // the object itself takes presses
  bool mouseChildren = true;   // its children take presses (if not, hits on them go to it)
  bool useHandCursor = false;  // the pointing hand shows while the pointer is over it or its children
  // When set, the object and its children are drawn and hit only inside this rectangle of
  // the object's own space (a scrolled list's window). Meant for unrotated objects.
  std::optional<Rect> clipRect;

  // ---- children
  DisplayObject* parent() const { return parent_; }
  Stage* stage() const;  // the stage this object is displayed on, or nullptr
  size_t numChildren() const { return children_.size(); }
  const std::vector<Ptr>& children() const { return children_; }
  // Adding an object that has a parent moves it. Indexes are clamped to the valid range.
  Ptr addChild(Ptr child);
  Ptr addChildAt(Ptr child, size_t index);
  Ptr removeChild(DisplayObject* child);  // nullptr when it is not a child
  Ptr removeChildAt(size_t index);
  void removeAllChildren();
  void removeFromParent();
  Ptr getChildAt(size_t index) const;
  int getChildIndex(const DisplayObject* child) const;  // -1 when not a child
  void setChildIndex(DisplayObject* child, size_t index);
  Ptr getChildByName(const std::string& name) const;
  bool contains(const DisplayObject* other) const;  // itself or a descendant

  template <class T>
  std::shared_ptr<T> self() {
    return std::static_pointer_cast<T>(shared_from_this());
  }

  // ---- geometry
  Point localToGlobal(Point p) const;  // to stage pixels
  Point globalToLocal(Point p) const;
  // The object's own content (not its children) in local space; empty for a container.
  virtual Rect contentBounds() const { return {}; }
  // Whether a local point hits the object's own content.
  virtual bool hitContent(double lx, double ly) const;
  // The bounds of the object and its visible children, in the space of `space`
  // (nullptr: stage space).
  Rect bounds(const DisplayObject* space = nullptr) const;

  // Topmost object under a stage point that takes presses, honouring visible,
  // mouseEnabled and mouseChildren; nullptr when none.
  DisplayObject* hitTest(double stageX, double stageY);

  // ---- events
  Signal<> added;    // now displayed on a stage (also when an ancestor was added)
  Signal<> removed;  // no longer displayed
  Signal<PointerEvent&> press;
  Signal<PointerEvent&> release;
  Signal<PointerEvent&> click;  // press and release on the same object
  Signal<PointerEvent&> move;
  Signal<PointerEvent&> over;
  Signal<PointerEvent&> out;
  Signal<PointerEvent&> wheel;  // a mouse wheel turned over the object (delta set)

 protected:
  // Called when the object goes on or off a stage (after the signal's handlers).
  virtual void onStageChanged(Stage* stage) {}
  // Called at once whenever stage() changes, before any handler runs: for the platform's
  // own bookkeeping, which must follow stage() exactly (the stage's list of playing clips).
  virtual void stageSet() {}

 private:
  friend class Stage;
  void setParent(DisplayObject* p);
  void propagateStage(Stage* s);
  DisplayObject* hitTestLocal(double lx, double ly, bool parentTakesChildren);

  DisplayObject* parent_ = nullptr;
  Stage* stage_ = nullptr;
  uint64_t stageChanges_ = 0;  // counts stage changes, to notice one made by a handler
  std::vector<Ptr> children_;
};

// A plain container.
class Sprite : public DisplayObject {};

}  // namespace platform
