/*
 * Describes the arrival as four rows: entry, final approach on 30, touchdown, and a handover to
 * Apron1_arrival at taxi speed.
 */
#include "flightPlans/airport3/arrivals/Runway_03_arrival_3.h"

#include "general/Vocabulary.h"

// thresholdPoint counts rows from 1, so 3 is the touchdown at (316, 379); a row inserted before it
// shifts the number.
const Route::Table Runway_03_arrival_3::table = {
    .airport = airportNumber,
    .name = "Runway_03_arrival_3",
    .rows = {{{383, 721}, {entry()}},
             {{211, 646}, {finalApproach(30)}},
             {{316, 379}, {touchdown(50), planeCounter()}},
             {{473, 111},
              {handOver("Apron1_arrival", {.flightPhase = Phase::taxi_in,
                                           .speed = taxi(),
                                           .speedAssigned = taxi(),
                                           .headingAssigned = 150})}}},
    .runwayText = runwayText,
    .thresholdPoint = 3,
};
