/*
 * Flies a missile along a fixed curve that depends on the animation frame alone. launch() places
 * the clip at a silo and plays it; every frame action calls showFrame(), which ages the smoke and
 * moves the body to pathPoint() and pathHeading(). The clip itself stays at the silo, and body and
 * smoke move inside it. The last frame hands the missile to the callback given at launch.
 */
#include "flightPlans/airport4/Missile.h"

#include <algorithm>
#include <cmath>

#include "levels/PlayField.h"
#include "platform/Platform.h"

const platform::Point Missile::silos[3] = {{773, -42}, {836, -19}, {796, 0}};

namespace {

// The flight is a curve from the silo through the sky, flown faster and faster.
constexpr platform::Point control{60, 300};
constexpr platform::Point end{360, 210};
constexpr double trailStart = 0.8;  // a new puff's opacity
constexpr double trailFade = 0.04;  // its loss per frame
constexpr int trailEvery = 2;       // frames between puffs

// Maps frame 1 to 0 and frame 60 to 1, clamped outside that range. The power above 1 makes the
// start slow and the end fast: frame 31, about halfway in time, gives only about 0.39.
double progress(int frame) {
  const double t = std::clamp((frame - 1) / double(Missile::flightFrames - 1), 0.0, 1.0);
  return std::pow(t, 1.4);
}

}  // namespace

Missile::Missile(PlayField& field, Report missileReturn)
    : RangeProp(field, "Missile"), missileReturn_(std::move(missileReturn)) {
  body = std::make_shared<platform::Clip>(field.platform().catalog, "MissileBody");
  body->mouseEnabled = false;
  addChild(body);
  showFrame(1);
  // The loop stops short of the last frame, whose own action below also stops the animation and
  // reports.
  for (int f = 2; f < flightFrames; ++f) addFrameAction(f, [this, f] { showFrame(f); });
  addFrameAction(flightFrames, [this] {
    showFrame(flightFrames);
    stop();
    auto keep = shared_from_this();  // the report takes the missile off the level
    if (missileReturn_) missileReturn_(*this);
  });
}

std::shared_ptr<Missile> Missile::launch(PlayField& field, int silo, Report missileReturn) {
  // Silos count from 1 and the array from 0, so this check keeps silo - 1 within 0 to 2.
  if (silo < 1 || silo > 3) return nullptr;
  auto missile = std::make_shared<Missile>(field, std::move(missileReturn));
  missile->placeOnTop(silos[silo - 1].x, silos[silo - 1].y);
  missile->play();
  return missile;
}

platform::Point Missile::pathPoint(int frame) {
  const double t = progress(frame), u = 1 - t;
  return {2 * u * t * control.x + t * t * end.x, 2 * u * t * control.y + t * t * end.y};
}

// The direction is the curve's derivative. Since y grows downward, atan2(dx, -dy) gives degrees
// clockwise from up: about 169 at frame 1 and about 73 at frame 60.
double Missile::pathHeading(int frame) {
  const double t = progress(frame), u = 1 - t;
  const double dx = 2 * u * control.x + 2 * t * (end.x - control.x);
  const double dy = 2 * u * control.y + 2 * t * (end.y - control.y);
  return std::atan2(dx, -dy) * 180 / 3.141592653589793;
}

void Missile::showFrame(int frame) {
  // Old puffs fade before a new one is added, so a new puff shows at its full 0.8 first. It then
  // lasts about 20 frames, which leaves some 10 puffs in the trail.
  for (auto& puff : trail_) puff->alpha -= trailFade;
  std::erase_if(trail_, [](const auto& puff) {
    if (puff->alpha > 0) return false;
    puff->removeFromParent();
    return true;
  });
  const platform::Point at = pathPoint(frame);
  if (frame > 1 && frame % trailEvery == 0) {
    auto puff = std::make_shared<platform::Clip>(p->platform().catalog, "MissileTrail");
    puff->mouseEnabled = false;
    puff->x = at.x;
    puff->y = at.y;
    puff->alpha = trailStart;
    // Index 0 puts the puff behind the body, which was added first.
    addChildAt(puff, 0);
    trail_.push_back(puff);
  }
  body->x = at.x;
  body->y = at.y;
  body->rotation = pathHeading(frame);
}
