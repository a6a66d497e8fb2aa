#include "flightPlans/airport3/arrivals/Runway_03_arrival_3.h"

#include "general/Vocabulary.h"

Runway_03_arrival_3::Runway_03_arrival_3(Aircraft& aircraft)
    : Route(aircraft, airportNumber, "Runway_03_arrival_3") {
  point({383, 721}, {entry()});
  point({211, 646}, {finalApproach(30)});
  point({316, 379}, {touchdown(50), planeCounter()});
  point({473, 111}, {handOver("Apron1_arrival", {.flightPhase = Phase::taxi_in,
                                                 .speed = taxi(),
                                                 .speedAssigned = taxi(),
                                                 .headingAssigned = 150})});
  landingRunway(runwayText, 3);
}
