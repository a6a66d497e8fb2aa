/*
 * Describes the landing on runway 33 and the crossing of 03. After the crossing starts, the
 * aircraft turns to 90 at taxi speed, meets a conditional hold and passes to Apron1_arrival with
 * 150 assigned.
 */
#include "flightPlans/airport3/arrivals/Runway_33_arrival_3.h"

#include "general/Vocabulary.h"

// The restack belongs to the crossing row, so it does not depend on the hold instruction. The
// touchdown row carries a separate fix point, (549, 390).
const Route::Table Runway_33_arrival_3::table = {
    .airport = airportNumber,
    .name = "Runway_33_arrival_3",
    .rows = {{{741, 721}, {entry()}},
             {{652, 566}, {finalApproach()}},
             {{.x = 544, .y = 381, .fixX = 549, .fixY = 390}, {touchdown(50), planeCounter()}},
             {{464, 241}, {crossingStart("RUNWAY 03"), restack(Stack::top)}},
             {{388, 105}, {set({.speed = taxi(), .speedAssigned = taxi(), .headingAssigned = 90})}},
             {{449, 107}, {holdShortStop()}, instructionIs(Instruction::hold_short_of_a_runway)},
             {{475, 114},
              {instruction(Instruction::hold_short),
               handOver("Apron1_arrival", {.flightPhase = Phase::taxi_in, .headingAssigned = 150})}}},
    .runwayText = runwayText,
    .thresholdPoint = 3,
};
