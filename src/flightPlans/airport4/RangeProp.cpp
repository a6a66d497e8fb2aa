#include "flightPlans/airport4/RangeProp.h"

#include "flightPlans/FieldProp.h"
#include "levels/Level.h"
#include "platform/Platform.h"

RangeProp::RangeProp(Level& level, const std::string& asset)
    : platform::Clip(level.platform().catalog, asset), p(&level) {
  name = asset;
  fieldProp::letPointerThrough(*this);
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
  if (parent() == p) p->observe("prop", {"remove", name});
  removeFromParent();
}

void RangeProp::placeOnTop(double px, double py) {
  x = px;
  y = py;
  p->addChild(shared_from_this());
  p->observe("prop", {"add", name});
}
