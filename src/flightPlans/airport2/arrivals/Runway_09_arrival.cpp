/*
 * Flies the runway 09 approach and landing, then passes the aircraft to Apron2_arrival at taxi
 * speed 40.
 */
#include "flightPlans/airport2/arrivals/Runway_09_arrival.h"

#include "general/Vocabulary.h"

// Points count from one here: thresholdPoint 3 is the touchdown row at (471, 101), so inserting a
// row before it shifts the number.
const Route::Table Runway_09_arrival::table = {
    .airport = airportNumber,
    .name = "Runway_09_arrival",
    .rows = {{{0, 247}, {entry()}},
             {{154, 102}, {finalApproach(90)}},
             {{471, 101}, {touchdown(50)}},
             {{812, 101},
              {handOver("Apron2_arrival", {.flightPhase = Phase::taxi_in,
                                           .speed = 40,
                                           .speedAssigned = 40,
                                           .headingAssigned = 225})}}},
    .runwayText = runwayText,
    .thresholdPoint = 3,
};
