/*
 * Flies the runway 33 approach and landing, then passes the aircraft to Apron1_arrival at taxi
 * speed 40.
 */
#include "flightPlans/airport2/arrivals/Runway_33_arrival.h"

#include "general/Vocabulary.h"

// Points count from one here: thresholdPoint 3 is the touchdown row at (603, 451), so inserting a
// row before it shifts the number.
const Route::Table Runway_33_arrival::table = {
    .airport = airportNumber,
    .name = "Runway_33_arrival",
    .rows = {{{1024, 444}, {entry()}},
             {{776, 659}, {finalApproach(330)}},
             {{603, 451}, {touchdown(50)}},
             {{438, 159},
              {handOver("Apron1_arrival", {.flightPhase = Phase::taxi_in,
                                           .speed = 40,
                                           .speedAssigned = 40,
                                           .headingAssigned = 105})}}},
    .runwayText = runwayText,
    .thresholdPoint = 3,
};
