#include "flightPlans/airport4/UFO.h"

const UFO::StageExit UFO::stages[6] = {
    {'x', true, 500, false, 0, true, -20},   // 1: dived far enough right: climb
    {'y', false, 100, true, -20, true, 10},  // 2: near the top: back left, sinking
    {'x', false, 100, true, 10, true, -5},   // 3: near the left edge: right and up
    {'x', true, 300, true, 3, true, 1},      // 4: drift slowly right
    {'x', true, 800, true, -50, true, -50},  // 5: shoot up and left
    {'y', false, 0, false, 0, false, 0},     // 6: through the top edge: gone
};

namespace {

int toward(int value, int target) {
  if (value < target) return value + 1;
  if (value > target) return value - 1;
  return value;
}

}  // namespace

UFO::UFO(PlayField& field) : RangeProp(field, "UFO") {
  addFrameAction(1, [this] { stop(); });
  addFrameAction(2, [this] { stop(); });
}

std::shared_ptr<UFO> UFO::launch(PlayField& field) {
  auto ufo = std::make_shared<UFO>(field);
  ufo->placeOnTop(0, 0);
  ufo->gotoAndStop(1);
  ufo->startMoving([raw = ufo.get()] { raw->fly(); });
  return ufo;
}

void UFO::fly() {
  xSpeed = toward(xSpeed, xSpeedAssigned);
  ySpeed = toward(ySpeed, ySpeedAssigned);
  x += xSpeed;
  y += ySpeed;
  while (conditionCount < finalStage) {
    const StageExit& s = stages[conditionCount - 1];
    const double value = s.axis == 'x' ? x : y;
    if (s.above ? !(value > s.limit) : !(value < s.limit)) break;
    if (s.newX) xSpeedAssigned = s.xTarget;
    if (s.newY) ySpeedAssigned = s.yTarget;
    ++conditionCount;
  }
  if (conditionCount == finalStage) finish();
}
