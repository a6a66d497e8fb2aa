#include "flightPlans/RunwayChange.h"

#include <cmath>

#include "general/Aircraft.h"
#include "general/Vocabulary.h"
#include "platform/core/Numbers.h"
#include "tools/Tools.h"

bool RunwayChange::Band::holds(double b) const {
  if (wraps) return b >= lo || b < hi;
  return (loIncluded ? b >= lo : b > lo) && b < hi;
}

RunwayChange::Bands RunwayChange::bandsAround(double c) {
  auto fix = [](double h) { return Tools::FixDegrees(h); };
  return {{{c - 30, c - 15, false, fix(c - 45), true},
           {c - 15, c - 5, true, fix(c - 25), false},
           {c - 5, c + 5, true, std::nullopt, false},
           {c + 5, c + 15, true, fix(c + 25), false},
           {c + 15, c + 30, true, fix(c + 45), true}}};
}

std::optional<int> RunwayChange::bandOf(const Bands& bands, double bearing) {
  for (int i = 0; i < static_cast<int>(bands.size()); ++i)
    if (bands[i].holds(bearing)) return i;
  return std::nullopt;
}

RunwayChange::RunwayChange(Aircraft& aircraft, const Table& t)
    : Route(aircraft, t.airport, t.name), table_(&t) {
  firstBedpost =
      std::make_shared<Waypoint>(Waypoint{t.firstBedpost.x, t.firstBedpost.y, 0, 0, t.firstBedpost.name});
  secondBedpost =
      std::make_shared<Waypoint>(Waypoint{t.secondBedpost.x, t.secondBedpost.y, 0, 0, t.secondBedpost.name});
  everyFrame({}, {[](Route& r) { static_cast<RunwayChange&>(r).direct(); }});
  point({t.capture.x, t.capture.y, 0, 0, "threshold"},
        {[](Route& r) { static_cast<RunwayChange&>(r).capture(); }});
  threshold = waypoint(1);
  a->threshold = threshold;
  // The nearer bedpost; a tie goes to the second.
  directThisBedpost = Tools::getDistance(*a, *firstBedpost) < Tools::getDistance(*a, *secondBedpost)
                          ? firstBedpost
                          : secondBedpost;
  edgeBedpost_ = outsideEveryBand(t, directThisBedpost->x, directThisBedpost->y);
}

bool RunwayChange::outsideEveryBand(const Table& t, double x, double y) {
  const double b = Tools::FixDegrees(
      platform::roundHalfUp(std::atan2(t.capture.y - y, t.capture.x - x) * oneEightyDivMathPi + 90));
  return !bandOf(t.bands, b);
}

void RunwayChange::direct() {
  const double b = directWaypoint(*a, *threshold);
  if (auto band = bandOf(table_->bands, b)) {
    const Band& hit = table_->bands[*band];
    a->headingAssigned = hit.heading.value_or(b);
    if (hit.sound) arrivalSound();
    return;
  }
  // Outside the cone.
  if (edgeBedpost_ && std::fabs(a->posX - directThisBedpost->x) <= 10 &&
      std::fabs(a->posY - directThisBedpost->y) <= 10)
    bedpostReached = true;
  if (bedpostReached) {
    a->headingAssigned = b;
    return;
  }
  const double p = directWaypoint(*a, *directThisBedpost);
  if (std::fabs(a->heading - p) > 5) a->headingAssigned = p;  // a plain difference, no wrap
}

void RunwayChange::arrivalSound() {
  if (arrivalSoundTriggered) return;
  arrivalSoundTriggered = true;
  a->startAircraftSound(Movement::arrival);
}

void RunwayChange::capture() {
  const Table& t = *table_;
  // Every member lands at altitude 0, the float base too: a float plane left a little
  // above the water would turn at the airborne rate and miss its points on the water.
  Set s{.flightPhase = Phase::landing_roll,
        .speedAssigned = t.speedTarget ? std::optional<Value>(*t.speedTarget) : std::nullopt,
        .heading = t.landingHeading,
        .headingAssigned = t.landingHeading,
        .altitude = 0,
        .altitudeAssigned = 0};
  if (t.setX || t.setY) {
    if (t.setX) s.posX = *t.setX;
    if (t.setY) s.posY = *t.setY;
  } else {
    // Onto the centre line: the foot of the perpendicular from the aircraft to the course
    // line through the threshold, so that the arrival route's later points catch it.
    const double rad = t.landingHeading * Aircraft::mathPiDiv180;
    const double dx = std::sin(rad);
    const double dy = -std::cos(rad);
    const double along = (a->posX - t.capture.x) * dx + (a->posY - t.capture.y) * dy;
    s.posX = t.capture.x + along * dx;
    s.posY = t.capture.y + along * dy;
  }
  run({handOver(t.target, s)});
}
