/*
 * Describes the landing on 34, the crossing of 27 and the handover to the same apron route that
 * runway 27 uses. The fine depends on 34 being closed at the moment of touchdown.
 */
#include "flightPlans/airport6/arrivals/Runway_34_arrival.h"

#include "flightPlans/airport6/SnowClearing.h"
#include "general/Vocabulary.h"

// Touchdown is the third row, hence thresholdPoint 3. The final heading fits the points: (359,
// 617) to (277, 377) is 82 left and 240 up, about 341.
const Route::Table Runway_34_arrival::table = {
    .airport = airportNumber,
    .name = "Runway_34_arrival",
    .rows = {{{454, 723}, {entry()}},
             {{.x = 359, .y = 617, .fixX = 368, .fixY = 626.8}, {finalApproach(340.4)}},
             {{277, 377},
              {touchdown(50), when(airport6::SnowClearing::ploughing(34),
                                   {popup(snowText34, Face::supervisor_neutral), adjust(-10000)})}},
             {{174, 87},
              {crossingStart("RUNWAY 27", {.speed = 40, .speedAssigned = 40, .headingAssigned = 70})}},
             {{207, 80}, {set({.speed = 40, .speedAssigned = 40, .headingAssigned = 160.4})}},
             {{224, 136},
              {holdShortStop(), restack(Stack::top)},
              instructionIs(Instruction::hold_short_of_a_runway)},
             {{236, 168},
              {instruction(Instruction::hold_short), book(Booking::arrival),
               handOver("Apron1_arrival", {.flightPhase = Phase::taxi_in})}}},
    .runwayText = runwayText,
    .thresholdPoint = 3,
};
