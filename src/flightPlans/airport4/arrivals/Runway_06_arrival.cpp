/*
 * Holds the landing on runway 06 as data for Route, from entry to the handover to the apron.
 */
#include "flightPlans/airport4/arrivals/Runway_06_arrival.h"

#include "general/Vocabulary.h"

// The rows lie nearly on one line, heading about 63. thresholdPoint counts from 1 and means the
// touchdown row, so a row inserted before it shifts the number.
const Route::Table Runway_06_arrival::table = {
    .airport = airportNumber,
    .name = "Runway_06_arrival",
    .rows = {{{136, 724}, {entry()}},
             {{270, 657}, {finalApproach()}},
             {{531, 523}, {touchdown(50)}},
             {{819, 377},
              {book(Booking::arrival), handOver("Apron1_arrival", {.flightPhase = Phase::taxi_in,
                                                                   .speed = 40,
                                                                   .speedAssigned = 40,
                                                                   .headingAssigned = 286})}}},
    .runwayText = runwayText,
    .thresholdPoint = 3,
};
