#include "flightPlans/airport1/arrivals/Runway_27R_arrival.h"

#include "general/Vocabulary.h"

Runway_27R_arrival::Runway_27R_arrival(Aircraft& aircraft)
    : Route(aircraft, airportNumber, "Runway_27R_arrival") {
  point({950, -30}, {entry()});
  point({950, 272}, {finalApproach(270)});
  point({679, 308}, {touchdown(taxi(2))});
  point({330, 308}, {handOver("Apron1_arrival", {.flightPhase = Phase::taxi_in,
                                                 .speed = taxi(),
                                                 .speedAssigned = taxi(),
                                                 .headingAssigned = 360})});
  landingRunway(runwayText, 3);
}
