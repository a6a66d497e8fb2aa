/*
 * Flies a missile that follows one aircraft until it hits or loses it. launch picks the target,
 * places the seeker and starts chase, which then steers, steps and tests for a hit on each call.
 */
#include "flightPlans/airport4/HeatSeeker.h"

#include <cmath>

#include "general/Aircraft.h"
#include "levels/AircraftPool.h"
#include "levels/PlayField.h"
#include "platform/core/Numbers.h"
#include "sounds/Sounds.h"

HeatSeeker::HeatSeeker(PlayField& field) : RangeProp(field, "HeatSeeker") {}

std::shared_ptr<Aircraft> HeatSeeker::chooseTarget(const AircraftPool& slots) {
  const auto& pool = slots.aircraft;
  if (pool.empty()) return nullptr;
  std::shared_ptr<Aircraft> target = pool[0];
  // From slot 1 on, an aircraft replaces the candidate only if it is active, within 1024 by 700
  // and strictly further left, so the earlier slot wins a tie.
  for (size_t i = 1; i < pool.size(); ++i) {
    const auto& a = pool[i];
    if (!a || !a->active) continue;
    if (a->posX < 0 || a->posX > 1024 || a->posY < 0 || a->posY > 700) continue;
    if (!target || a->posX < target->posX) target = a;
  }
  return target;
}

std::shared_ptr<HeatSeeker> HeatSeeker::launch(PlayField& field, const AircraftPool& pool) {
  auto seeker = std::make_shared<HeatSeeker>(field);
  seeker->targetPlane = chooseTarget(pool);
  // Kept beside the pointer so that an aircraft object reused for another flight no longer counts
  // as the target.
  if (seeker->targetPlane) seeker->targetFlight = seeker->targetPlane->flightNumber();
  seeker->placeOnTop(startX, startY);
  seeker->scaleX = seeker->scaleY = drawnScale;
  seeker->rotation = seeker->heading;
  // The callback holds a raw pointer and so adds no ownership of the seeker.
  seeker->startMoving([raw = seeker.get()] { raw->chase(); });
  return seeker;
}

bool HeatSeeker::targetStillThere() const {
  return targetPlane && targetPlane->active && !targetPlane->exploding &&
         targetPlane->flightNumber() == targetFlight;
}

void HeatSeeker::aim() {
  dX = targetPlane->pictureX() - x;
  dY = targetPlane->pictureY() - y;
}

void HeatSeeker::chase() {
  if (!targetStillThere()) {
    finish();
    return;
  }
  aim();
  // atan2 gives 0 for east, so 90 is added to make up the zero. A target due left gives 180 + 90 =
  // 270; one straight up rounds to 0 and becomes 360 below.
  double bearing = platform::roundHalfUp(std::atan2(dY, dX) * 57.3 + 90);
  if (bearing > 360) bearing -= 360;
  if (bearing < 1) bearing += 360;
  bearingToTargetPlane = bearing;
  heading = bearing;
  rotation = heading;
  x += std::cos(0.0174 * (heading - 90)) * speed;
  y += std::sin(0.0174 * (heading - 90)) * speed;

  // Measured again because the step above changed the distance.
  aim();
  if (std::fabs(dX) < hitWithin && std::fabs(dY) < hitWithin) {
    auto target = targetPlane;
    target->crash();
    if (Sounds* sounds = field().sounds()) sounds->crashSound();
    finish();
  }
}
