/*
 * Table from entry through landing on 27L and the 27R crossing to apron 1.
 */
#include "flightPlans/airport1/arrivals/Runway_27L_arrival.h"

#include "general/Vocabulary.h"

// The stop at (353, 329) applies only under the hold_short_of_a_runway instruction. The handover
// sets no speed, since taxi speed was already set at (371, 352).
const Route::Table Runway_27L_arrival::table = {
    .airport = airportNumber,
    .name = "Runway_27L_arrival",
    .rows = {{{950, 798}, {entry()}},
             {{950, 388}, {finalApproach(270)}},
             {{679, 352}, {touchdown(taxi(2))}},
             {{520, 352}, {crossingStart("RUNWAY 27R")}},
             {{371, 352}, {set({.speed = taxi(), .speedAssigned = taxi(), .headingAssigned = 315})}},
             {{353, 329},
              {holdShortStop(), restack(Stack::top)},
              instructionIs(Instruction::hold_short_of_a_runway)},
             {{324, 305},
              {instruction(Instruction::hold_short),
               handOver("Apron1_arrival", {.flightPhase = Phase::taxi_in, .headingAssigned = 360})}}},
    .runwayText = runwayText,
    .thresholdPoint = 3,
};
