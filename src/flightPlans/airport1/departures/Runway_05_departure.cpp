#include "flightPlans/airport1/departures/Runway_05_departure.h"

#include "general/Aircraft.h"

namespace airport1 {

Runway_05_departure::Runway_05_departure(Aircraft& aircraft)
    : RunwayDeparture(aircraft, airportNumber, "Runway_05_departure",
                      Runway{.text = "RUNWAY 05",
                             .lineUpImmediate = taxi(1.75),
                             .startCleared = taxi(1.5),
                             .startImmediate = taxi(2)}) {
  point({439, 549, 429.1, 541.3, "wpt1"}, {heading(230), arm({3, 4, 5}, false)});
  point({389, 583, 399, 575, "wpt2"},
        {set({.speed = 0, .speedAssigned = 0, .headingAssigned = 50.8}),
         [](Route& r) { static_cast<Runway_05_departure&>(r).pauseForTurn(); }, arm({3, 4, 5}, true)});
  point({411, 565, 401.2, 573.2, "wpt3"}, {lineUp()});
  point({414, 562, 404.2, 570.8, "wpt4"}, {takeOff()});
  point({424, 553, 0, 0, "wpt5"}, {roll()});
  rotationStep();
  worldBoxStep();
}

void Runway_05_departure::pauseForTurn(double delay) {
  timer_pauseForTurn = startOneShot(delay, [this] { resumeMotionAfterTurn(); });
}

void Runway_05_departure::resumeMotionAfterTurn() {
  a->manipulateAircraft({.speed = a->taxiSpeed, .speedAssigned = a->taxiSpeed});
}

}  // namespace airport1
