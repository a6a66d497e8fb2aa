#include "flightPlans/airport2/arrivals/Runway_09_arrival.h"

#include "general/Vocabulary.h"

Runway_09_arrival::Runway_09_arrival(Aircraft& aircraft)
    : Route(aircraft, airportNumber, "Runway_09_arrival") {
  point({0, 247}, {entry()});
  point({154, 102}, {finalApproach(90)});
  point({471, 101}, {touchdown(50)});
  point(
      {812, 101},
      {handOver("Apron2_arrival",
                {.flightPhase = Phase::taxi_in, .speed = 40, .speedAssigned = 40, .headingAssigned = 225})});
  landingRunway(runwayText, 3);
}
