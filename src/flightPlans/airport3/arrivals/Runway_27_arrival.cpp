/*
 * Describes the landing on 270 and the taxi that follows it across runway 03. After touchdown the
 * rows start the crossing, turn the aircraft to 145 and then 90, and reach the hold point before
 * Apron2_arrival takes over.
 */
#include "flightPlans/airport3/arrivals/Runway_27_arrival.h"

#include "general/Vocabulary.h"

// The stop at (317, 340) depends on the instruction hold_short_of_a_runway; the last row sets
// hold_short before handing over.
const Route::Table Runway_27_arrival::table = {
    .airport = airportNumber,
    .name = "Runway_27_arrival",
    .rows = {{{1022, 575}, {entry()}},
             {{865, 320}, {finalApproach(270)}},
             {{587, 304}, {touchdown(50), planeCounter()}},
             {{353, 306}, {crossingStart("RUNWAY 03")}},
             {{286, 303}, {set({.speed = taxi(), .speedAssigned = taxi(), .headingAssigned = 145})}},
             {{306, 345}, {set({.speed = taxi(), .speedAssigned = taxi(), .headingAssigned = 90})}},
             {{317, 340},
              {restack(Stack::top), holdShortStop()},
              instructionIs(Instruction::hold_short_of_a_runway)},
             {{350, 338},
              {instruction(Instruction::hold_short),
               handOver("Apron2_arrival", {.flightPhase = Phase::taxi_in})}}},
    .runwayText = runwayText,
    .thresholdPoint = 3,
};
