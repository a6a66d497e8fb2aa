/*
 * Takes an arrival from the gate check to ship 2's single lift spot.
 */
#include "flightPlans/airport5/apron_arrivals/Apron2_arrival.h"

namespace airport5 {

// turnPause() precedes park(), which zeroes taxiSpeed, so the pause ends with the aircraft still
// stopped.
const DeckTaxiIn::Table Apron2_arrival::table = {
    .airport = airportNumber,
    .name = "Apron2_arrival",
    .points =
        {
            {{.x = 380, .y = 521, .name = "gateCheck"}, {gateCheck()}},
            {{.x = 365, .y = 498, .name = "gate3spot"}, {turnPause(), when(gateIs(3), {park(2, 150, true)})}},
        },
    .spots = {.gates = {3}, .slot = 2, .rollOn = 40},
};

}  // namespace airport5
