#include "flightPlans/airport6/arrivals/Runway_27_arrival_6.h"

#include "general/Vocabulary.h"

Runway_27_arrival_6::Runway_27_arrival_6(Aircraft& aircraft)
    : Route(aircraft, airportNumber, "Runway_27_arrival_6") {
  point({1024, 49}, {entry()});
  point({870, 219, 874.8, 209.5}, {set({.headingAssigned = 294})});
  point({680, 155}, {finalApproach(270)});
  point({426, 161},
        {touchdown(50), when(plowing27Set(), {popup(snowText27, Face::supervisor_neutral), adjust(-10000)})});
  point({122, 162}, {crossingStart("RUNWAY 34", {.speed = 40, .speedAssigned = 40, .headingAssigned = 180})});
  point({125, 195}, {set({.speed = 40, .speedAssigned = 40, .headingAssigned = 90})});
  point({185, 191}, {holdShortStop(), restack(Stack::top)},
        instructionIs(Instruction::hold_short_of_a_runway));
  point({220, 191}, {book(Booking::arrival), instruction(Instruction::hold_short),
                     handOver("Apron1_arrival", {.flightPhase = Phase::taxi_in})});
  landingRunway(runwayText, 4);
}
