#include "flightPlans/airport5/apron_arrivals/Apron1_arrival.h"

namespace airport5 {

// The gate-2 spot is the gate-1 aircraft's turn: it rolls on to its own spot.
const DeckTaxiIn::Table Apron1_arrival::table = {
    .airport = airportNumber,
    .name = "Apron1_arrival",
    .points =
        {
            {{.x = 438, .y = 150, .name = "gateCheck"}, {gateCheck()}},
            {{.x = 479, .y = 130, .name = "gate2spot"},
             {turnPause(),
              when(gateIs(2), {park(1, 196, true)}, {when(gateIs(1), {refuel(), heading(108.3)})})}},
            {{.x = 506, .y = 146, .name = "gate1spot"}, {turnPause(), park(1, 196, false)}},
        },
    .spots = {.gates = {1, 2}, .slot = 1, .rollOn = 40},
};

}  // namespace airport5
