/*
 * Table from entry through landing on 27R to the apron 1 handover.
 */
#include "flightPlans/airport1/arrivals/Runway_27R_arrival.h"

#include "general/Vocabulary.h"

// The handover at (330, 308) assigns 360, north towards apron 1's first point at (333, 255).
const Route::Table Runway_27R_arrival::table = {
    .airport = airportNumber,
    .name = "Runway_27R_arrival",
    .rows = {{{950, -30}, {entry()}},
             {{950, 272}, {finalApproach(270)}},
             {{679, 308}, {touchdown(taxi(2))}},
             {{330, 308},
              {handOver("Apron1_arrival", {.flightPhase = Phase::taxi_in,
                                           .speed = taxi(),
                                           .speedAssigned = taxi(),
                                           .headingAssigned = 360})}}},
    .runwayText = runwayText,
    .thresholdPoint = 3,
};
