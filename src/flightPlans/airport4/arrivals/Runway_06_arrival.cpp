#include "flightPlans/airport4/arrivals/Runway_06_arrival.h"

#include "general/Vocabulary.h"

Runway_06_arrival::Runway_06_arrival(Aircraft& aircraft)
    : Route(aircraft, airportNumber, "Runway_06_arrival") {
  point({136, 724}, {entry()});
  point({270, 657}, {finalApproach()});
  point({531, 523}, {touchdown(50)});
  point(
      {819, 377},
      {book(Booking::arrival),
       handOver("Apron1_arrival",
                {.flightPhase = Phase::taxi_in, .speed = 40, .speedAssigned = 40, .headingAssigned = 286})});
  landingRunway(runwayText, 3);
}
