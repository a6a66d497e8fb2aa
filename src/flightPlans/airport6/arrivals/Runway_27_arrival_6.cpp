/*
 * Describes the whole landing as ordered rows, from entry to the handover to the apron. The
 * closure is tested at the touchdown point, so ploughs that start later cost this aircraft
 * nothing.
 */
#include "flightPlans/airport6/arrivals/Runway_27_arrival_6.h"

#include "flightPlans/airport6/SnowClearing.h"
#include "general/Vocabulary.h"

// thresholdPoint counts rows from 1: touchdown is the fourth row, so a row added before it must
// raise the number. Only aircraft told to hold short stop at (185, 191).
const Route::Table Runway_27_arrival_6::table = {
    .airport = airportNumber,
    .name = "Runway_27_arrival_6",
    .rows = {{{1024, 49}, {entry()}},
             {{.x = 870, .y = 219, .fixX = 874.8, .fixY = 209.5}, {set({.headingAssigned = 294})}},
             {{680, 155}, {finalApproach(270)}},
             {{426, 161},
              {touchdown(50), when(airport6::SnowClearing::ploughing(27),
                                   {popup(snowText27, Face::supervisor_neutral), adjust(-10000)})}},
             {{122, 162},
              {crossingStart("RUNWAY 34", {.speed = 40, .speedAssigned = 40, .headingAssigned = 180})}},
             {{125, 195}, {set({.speed = 40, .speedAssigned = 40, .headingAssigned = 90})}},
             {{185, 191},
              {holdShortStop(), restack(Stack::top)},
              instructionIs(Instruction::hold_short_of_a_runway)},
             {{220, 191},
              {book(Booking::arrival), instruction(Instruction::hold_short),
               handOver("Apron1_arrival", {.flightPhase = Phase::taxi_in})}}},
    .runwayText = runwayText,
    .thresholdPoint = 4,
};
