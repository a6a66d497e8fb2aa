#include "flightPlans/airport3/arrivals/Runway_33_arrival_3.h"

#include "general/Vocabulary.h"

Runway_33_arrival_3::Runway_33_arrival_3(Aircraft& aircraft)
    : Route(aircraft, airportNumber, "Runway_33_arrival_3") {
  point({741, 721}, {entry()});
  point({652, 566}, {finalApproach()});
  point({544, 381, 549, 390}, {touchdown(50), planeCounter()});
  point({464, 241}, {crossingStart("RUNWAY 03"), restack(Stack::top)});
  point({388, 105}, {set({.speed = taxi(), .speedAssigned = taxi(), .headingAssigned = 90})});
  point({449, 107}, {holdShortStop()}, instructionIs(Instruction::hold_short_of_a_runway));
  point({475, 114}, {instruction(Instruction::hold_short),
                     handOver("Apron1_arrival", {.flightPhase = Phase::taxi_in, .headingAssigned = 150})});
  landingRunway(runwayText, 3);
}
