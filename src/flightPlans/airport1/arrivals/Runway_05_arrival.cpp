/*
 * Table from entry through landing on 05 to the apron 3 handover.
 */
#include "flightPlans/airport1/arrivals/Runway_05_arrival.h"

#include "general/Vocabulary.h"

// thresholdPoint counts rows from 1, so 3 is the touchdown at (400, 574); a row inserted before it
// means raising the number.
const Route::Table Runway_05_arrival::table = {
    .airport = airportNumber,
    .name = "Runway_05_arrival",
    .rows = {{{-50, 610}, {entry()}},
             {{221, 705}, {finalApproach(50.8)}},
             {{400, 574}, {touchdown(70)}},
             {{554, 449}, {set({.speed = taxi(1.5), .speedAssigned = taxi(), .headingAssigned = 360})}},
             {{551, 434},
              {handOver("Apron3_arrival", {.flightPhase = Phase::taxi_in,
                                           .speed = taxi(),
                                           .speedAssigned = taxi(),
                                           .headingAssigned = 270})}}},
    .runwayText = runwayText,
    .thresholdPoint = 3,
};
