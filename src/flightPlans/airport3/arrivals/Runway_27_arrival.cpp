#include "flightPlans/airport3/arrivals/Runway_27_arrival.h"

#include "general/Vocabulary.h"

Runway_27_arrival::Runway_27_arrival(Aircraft& aircraft)
    : Route(aircraft, airportNumber, "Runway_27_arrival") {
  point({1022, 575}, {entry()});
  point({865, 320}, {finalApproach(270)});
  point({587, 304}, {touchdown(50), planeCounter()});
  point({353, 306}, {crossingStart("RUNWAY 03")});
  point({286, 303}, {set({.speed = taxi(), .speedAssigned = taxi(), .headingAssigned = 145})});
  point({306, 345}, {set({.speed = taxi(), .speedAssigned = taxi(), .headingAssigned = 90})});
  point({317, 340}, {restack(Stack::top), holdShortStop()},
        instructionIs(Instruction::hold_short_of_a_runway));
  point({350, 338},
        {instruction(Instruction::hold_short), handOver("Apron2_arrival", {.flightPhase = Phase::taxi_in})});
  landingRunway(runwayText, 3);
}
