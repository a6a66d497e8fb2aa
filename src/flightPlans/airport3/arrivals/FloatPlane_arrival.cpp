#include "flightPlans/airport3/arrivals/FloatPlane_arrival.h"

#include "general/Aircraft.h"
#include "general/Vocabulary.h"

namespace airport3 {

const FloatPlane_arrival::Table FloatPlane_arrival::table = {
    .name = "FloatPlane_arrival",
    .entry = {0, 720},
    .threshold = {129, 238},
    .rollSpeed = 40,
    .landingHeading = 15,
    .taxi = {162, 120},
    .taxiHeading = 90,
    .turn = {254, 125},
    .dockApproachHeading = 191.4,
    .dock = {245, 184},
    .dockHeading = 208,
};

// No altitude is set on the water: the glide leaves the float plane just below 0 at the
// threshold, so it turns at the ground rates. No taxi speed either: it keeps the 40 of the
// landing roll to the dock.
FloatPlane_arrival::FloatPlane_arrival(Aircraft& aircraft) : Route(aircraft, airportNumber, table.name) {
  const Table& t = table;
  point({t.entry.x, t.entry.y}, {show(), set({.speed = arrival(), .speedAssigned = arrival()})});
  point({t.threshold.x, t.threshold.y}, {set({.flightPhase = Phase::landing_roll,
                                              .speedAssigned = t.rollSpeed,
                                              .heading = t.landingHeading,
                                              .headingAssigned = t.landingHeading}),
                                         spray("on"), planeCounter()});
  point({t.taxi.x, t.taxi.y}, {set({.flightPhase = Phase::taxi_in, .headingAssigned = t.taxiHeading})});
  point({t.turn.x, t.turn.y}, {set({.headingAssigned = t.dockApproachHeading}), spray("off")});
  point(
      {t.dock.x, t.dock.y},
      {handOver(
           "FloatPlane_departure",
           {.flightPhase = Phase::loading, .speed = 0, .speedAssigned = 0, .headingAssigned = t.dockHeading}),
       book(Booking::arrival)});
  a->panelInfoParameter = panelText;
  a->threshold = waypoint(2);
  a->gate = gateNumber;
}

}  // namespace airport3
