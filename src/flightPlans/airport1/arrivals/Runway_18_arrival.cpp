/*
 * Table from entry through landing on 18 to the apron 2 handover.
 */
#include "flightPlans/airport1/arrivals/Runway_18_arrival.h"

#include "general/Vocabulary.h"

// Point 3, counted from 1, is the touchdown. The handover at (558, 550) assigns heading 90, east
// towards apron 2's first point at (589, 549).
const Route::Table Runway_18_arrival::table = {
    .airport = airportNumber,
    .name = "Runway_18_arrival",
    .rows = {{{-30, 60}, {entry()}},
             {{.x = 521, .y = 60, .fixX = 511.9, .fixY = 60}, {finalApproach(180)}},
             {{.x = 558, .y = 228, .fixX = 558.2, .fixY = 218.4}, {touchdown(taxi(1.75))}},
             {{.x = 558, .y = 550, .fixX = 558.2, .fixY = 540.1},
              {handOver("Apron2_arrival", {.flightPhase = Phase::taxi_in,
                                           .speed = taxi(),
                                           .speedAssigned = taxi(),
                                           .headingAssigned = 90})}}},
    .runwayText = runwayText,
    .thresholdPoint = 3,
};
