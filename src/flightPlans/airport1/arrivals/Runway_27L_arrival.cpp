#include "flightPlans/airport1/arrivals/Runway_27L_arrival.h"

#include "general/Vocabulary.h"

Runway_27L_arrival::Runway_27L_arrival(Aircraft& aircraft)
    : Route(aircraft, airportNumber, "Runway_27L_arrival") {
  point({950, 798}, {entry()});
  point({950, 388}, {finalApproach(270)});
  point({679, 352}, {touchdown(taxi(2))});
  point({520, 352}, {crossingStart("RUNWAY 27R")});
  point({371, 352}, {set({.speed = taxi(), .speedAssigned = taxi(), .headingAssigned = 315})});
  point({353, 329}, {holdShortStop(), restack(Stack::top)},
        instructionIs(Instruction::hold_short_of_a_runway));
  point({324, 305}, {instruction(Instruction::hold_short),
                     handOver("Apron1_arrival", {.flightPhase = Phase::taxi_in, .headingAssigned = 360})});
  landingRunway(runwayText, 3);
}
