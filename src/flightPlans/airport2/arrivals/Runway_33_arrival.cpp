#include "flightPlans/airport2/arrivals/Runway_33_arrival.h"

#include "general/Vocabulary.h"

Runway_33_arrival::Runway_33_arrival(Aircraft& aircraft)
    : Route(aircraft, airportNumber, "Runway_33_arrival") {
  point({1024, 444}, {entry()});
  point({776, 659}, {finalApproach(330)});
  point({603, 451}, {touchdown(50)});
  point(
      {438, 159},
      {handOver("Apron1_arrival",
                {.flightPhase = Phase::taxi_in, .speed = 40, .speedAssigned = 40, .headingAssigned = 105})});
  landingRunway(runwayText, 3);
}
