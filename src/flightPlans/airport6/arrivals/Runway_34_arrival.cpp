#include "flightPlans/airport6/arrivals/Runway_34_arrival.h"

#include "general/Vocabulary.h"

Runway_34_arrival::Runway_34_arrival(Aircraft& aircraft)
    : Route(aircraft, airportNumber, "Runway_34_arrival") {
  point({454, 723}, {entry()});
  point({359, 617, 368, 626.8}, {finalApproach(340.4)});
  point({277, 377},
        {touchdown(50), when(plowing34Set(), {popup(snowText34, Face::supervisor_neutral), adjust(-10000)})});
  point({174, 87}, {crossingStart("RUNWAY 27", {.speed = 40, .speedAssigned = 40, .headingAssigned = 70})});
  point({207, 80}, {set({.speed = 40, .speedAssigned = 40, .headingAssigned = 160.4})});
  point({224, 136}, {holdShortStop(), restack(Stack::top)},
        instructionIs(Instruction::hold_short_of_a_runway));
  point({236, 168}, {instruction(Instruction::hold_short), book(Booking::arrival),
                     handOver("Apron1_arrival", {.flightPhase = Phase::taxi_in})});
  landingRunway(runwayText, 3);
}
