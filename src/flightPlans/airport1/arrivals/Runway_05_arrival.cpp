#include "flightPlans/airport1/arrivals/Runway_05_arrival.h"

#include "general/Vocabulary.h"

Runway_05_arrival::Runway_05_arrival(Aircraft& aircraft)
    : Route(aircraft, airportNumber, "Runway_05_arrival") {
  point({-50, 610}, {entry()});
  point({221, 705}, {finalApproach(50.8)});
  point({400, 574}, {touchdown(70)});
  point({554, 449}, {set({.speed = taxi(1.5), .speedAssigned = taxi(), .headingAssigned = 360})});
  point({551, 434}, {handOver("Apron3_arrival", {.flightPhase = Phase::taxi_in,
                                                 .speed = taxi(),
                                                 .speedAssigned = taxi(),
                                                 .headingAssigned = 270})});
  landingRunway(runwayText, 3);
}
