#include "flightPlans/airport2/arrivals/Runway_03_arrival.h"

#include "general/Vocabulary.h"

Runway_03_arrival::Runway_03_arrival(Aircraft& aircraft)
    : Route(aircraft, airportNumber, "Runway_03_arrival") {
  point({0, 589}, {entry()});
  point({521, 678}, {finalApproach(30)});
  point({678, 449}, {touchdown(50)});
  point(
      {849, 156},
      {handOver("Apron2_arrival",
                {.flightPhase = Phase::taxi_in, .speed = 40, .speedAssigned = 40, .headingAssigned = 255})});
  landingRunway(runwayText, 3);
}
