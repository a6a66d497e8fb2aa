/*
 * Holds the landing on runway 10 as data for Route, ending in the same apron route as runway 06.
 */
#include "flightPlans/airport4/arrivals/Runway_10_arrival.h"

#include "general/Vocabulary.h"

// The assigned heading 228 points from the exit (794, 259) to about the apron route's first point
// (750, 300), so the two must be changed together.
const Route::Table Runway_10_arrival::table = {
    .airport = airportNumber,
    .name = "Runway_10_arrival",
    .rows = {{{0, 214}, {entry()}},
             {{200, 226}, {finalApproach()}},
             {{470, 241}, {touchdown(50)}},
             {{794, 259},
              {book(Booking::arrival), handOver("Apron1_arrival", {.flightPhase = Phase::taxi_in,
                                                                   .speed = 40,
                                                                   .speedAssigned = 40,
                                                                   .headingAssigned = 228})}}},
    .runwayText = runwayText,
    .thresholdPoint = 3,
};
