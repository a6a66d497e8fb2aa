/*
 * Steers a helicopter to one pad: a per-frame step aims it at the threshold, and the pad step then
 * tests for capture and hands over.
 */
#include "flightPlans/HelipadChange.h"

#include "general/Aircraft.h"
#include "general/Vocabulary.h"
#include "tools/Tools.h"

HelipadChange::HelipadChange(Aircraft& aircraft, const Table& t)
    : Route(aircraft, t.airport, t.name), table_(&t) {
  // Placed before the pad step, so steering precedes the capture test in each walk. The cast holds
  // because this step sits in a HelipadChange's own table.
  everyFrame({}, {[](Route& r) { static_cast<HelipadChange&>(r).steer(); }});
  std::vector<Action> atPad = {handOver(
      "Helicopter_departure", {.flightPhase = Phase::loading,
                               .posX = t.setX,
                               .posY = t.setY,
                               .speed = 0,
                               .speedAssigned = 0,
                               .heading = t.heading ? std::optional<Value>(*t.heading) : std::nullopt,
                               .headingAssigned = t.headingAssigned})};
  if (t.booksArrival) atPad.push_back(book(Booking::arrival));
  point({t.padX, t.padY, 0, 0, "threshold"}, std::move(atPad));
  // Number 1 although it is the second step, since everyFrame adds no point. steer dereferences
  // it, so it must be set before the first walk.
  threshold = waypoint(1);
  a->threshold = threshold;
}

void HelipadChange::steer() {
  a->headingAssigned = directWaypoint(*a, *threshold);
  if (Tools::getDistance(*a, *threshold) < pointingDistance) a->heading = directWaypoint(*a, *threshold);
}
