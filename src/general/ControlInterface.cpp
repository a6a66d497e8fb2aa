#include "general/ControlInterface.h"

#include <cmath>

#include "general/Aircraft.h"
#include "levels/Level.h"

ControlInterface::ControlInterface(Level& l) : level(&l) {
  if (!l.bg) {
    l.platform().log.write("ControlInterface: the level has no background to listen to");
    return;
  }
  l.bg->press.connect(l.scope(), [this](platform::PointerEvent& e) { MOUSE_DOWN_handler(e); });
  l.bg->release.connect(l.scope(), [this](platform::PointerEvent& e) { MOUSE_UP_handler(e); });
}

double ControlInterface::distance(const Aircraft& a, platform::Point point) {
  double dx = a.pictureX() - point.x;
  double dy = a.pictureY() - point.y;
  return std::sqrt(dx * dx + dy * dy);
}

void ControlInterface::MOUSE_DOWN_handler(const platform::PointerEvent& event) {
  if (level->paused) return;
  aircraftMouseUpListener = aircraftMouseOutListener = bgMouseUpListener = bgMouseMove = false;
  platform::Point pt = level->globalToLocal(platform::Point{event.stageX, event.stageY});
  activePlane = nullptr;
  double best = 0;
  for (auto& a : level->aircraftArray) {
    if (!a) continue;
    double d = distance(*a, pt);
    if (!activePlane || d < best) {
      activePlane = a;
      best = d;
    }
  }
  if (activePlane && best < 50) {
    aircraftMouseUpListener = true;
    aircraftMouseOutListener = activePlane->altitude > 50;
  }
  level->closePanel();
}

void ControlInterface::MOUSE_MOVE_handler(const platform::PointerEvent& event) {}

void ControlInterface::MOUSE_UP_handler(const platform::PointerEvent& event) {
  bool tap = aircraftMouseUpListener;
  aircraftMouseUpListener = aircraftMouseOutListener = bgMouseUpListener = bgMouseMove = false;
  auto plane = activePlane;
  if (tap && plane && plane->active) plane->showPanel();
}
