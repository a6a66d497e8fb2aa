#include "flightPlans/airport5/apron_arrivals/Apron2_arrival.h"

namespace airport5 {

const DeckTaxiIn::Table Apron2_arrival::table = {
    .airport = airportNumber,
    .name = "Apron2_arrival",
    .spots = {.gates = {3}, .slot = 2, .rollOn = 40},
    .points = {
        {{380, 521, 0, 0, "gateCheck"}, {gateCheck()}},
        {{365, 498, 0, 0, "gate3spot"}, {turnPause(), when(gateIs(3), {park(2, 150, true)})}},
    }};

}  // namespace airport5
