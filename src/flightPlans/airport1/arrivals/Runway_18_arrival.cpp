#include "flightPlans/airport1/arrivals/Runway_18_arrival.h"

#include "general/Vocabulary.h"

Runway_18_arrival::Runway_18_arrival(Aircraft& aircraft)
    : Route(aircraft, airportNumber, "Runway_18_arrival") {
  point({-30, 60}, {entry()});
  point({521, 60, 511.9, 60}, {finalApproach(180)});
  point({558, 228, 558.2, 218.4}, {touchdown(taxi(1.75))});
  point(
      {558, 550, 558.2, 540.1},
      {handOver(
          "Apron2_arrival",
          {.flightPhase = Phase::taxi_in, .speed = taxi(), .speedAssigned = taxi(), .headingAssigned = 90})});
  landingRunway(runwayText, 3);
}
