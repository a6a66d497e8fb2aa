#include "flightPlans/airport4/arrivals/Runway_10_arrival.h"

#include "general/Vocabulary.h"

Runway_10_arrival::Runway_10_arrival(Aircraft& aircraft)
    : Route(aircraft, airportNumber, "Runway_10_arrival") {
  point({0, 214}, {entry()});
  point({200, 226}, {finalApproach()});
  point({470, 241}, {touchdown(50)});
  point(
      {794, 259},
      {book(Booking::arrival),
       handOver("Apron1_arrival",
                {.flightPhase = Phase::taxi_in, .speed = 40, .speedAssigned = 40, .headingAssigned = 228})});
  landingRunway(runwayText, 3);
}
