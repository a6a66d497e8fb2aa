/*
 * Flies the runway 03 approach and landing, then passes the aircraft to Apron2_arrival at taxi
 * speed 40.
 */
#include "flightPlans/airport2/arrivals/Runway_03_arrival.h"

#include "general/Vocabulary.h"

// Points count from one here: thresholdPoint 3 is the touchdown row at (678, 449), so inserting a
// row before it shifts the number.
const Route::Table Runway_03_arrival::table = {
    .airport = airportNumber,
    .name = "Runway_03_arrival",
    .rows = {{{0, 589}, {entry()}},
             {{521, 678}, {finalApproach(30)}},
             {{678, 449}, {touchdown(50)}},
             {{849, 156},
              {handOver("Apron2_arrival", {.flightPhase = Phase::taxi_in,
                                           .speed = 40,
                                           .speedAssigned = 40,
                                           .headingAssigned = 255})}}},
    .runwayText = runwayText,
    .thresholdPoint = 3,
};
