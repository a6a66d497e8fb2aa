/*
 * Ties a moving picture to its level: placeOnTop() adds it, startMoving() steps it under a child
 * of the level's scope, and finish() ends both.
 */
#include "flightPlans/airport4/RangeProp.h"

#include "flightPlans/FieldProp.h"
#include "levels/PlayField.h"
#include "platform/Platform.h"

RangeProp::RangeProp(PlayField& field, const std::string& asset)
    : platform::Clip(field.platform().catalog, asset), p(&field) {
  name = asset;
  fieldProp::letPointerThrough(*this);
  // Ends the initial scope so that moving() is false until startMoving() replaces it.
  motion_.end();
}

void RangeProp::startMoving(std::function<void()> step) {
  motion_ = platform::Scope::childOf(p->scope());
  p->platform().scheduler.onFrame(motion_, [this, step = std::move(step)] {
    auto keep = shared_from_this();  // a step may take the prop off its level
    step();
  });
}

void RangeProp::finish() {
  motion_.end();
  // Must come before removeFromParent(): the removal is reported only while the level still holds
  // the prop.
  if (p->holds(*this)) p->observe("prop", {"remove", name});
  removeFromParent();
}

// Needs a prop already owned by a shared_ptr because of shared_from_this(), so it cannot be called
// from a constructor.
void RangeProp::placeOnTop(double px, double py) {
  x = px;
  y = py;
  p->addOnTop(shared_from_this());
  p->observe("prop", {"add", name});
}
