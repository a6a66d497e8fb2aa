/*
 * Supplies ApronArrival with an entry point that checks the gate and books the arrival, then two
 * points per gate. The first turns the aircraft to 60 and the second stands it, naming
 * Apron1_departure. Gate 2 also refuels at its turn.
 */
#include "flightPlans/airport3/apron_arrivals/Apron1_arrival.h"

#include "general/Vocabulary.h"

namespace airport3 {

const ApronArrival::Table Apron1_arrival::table = {
    .airport = airportNumber,
    .name = "Apron1_arrival",
    .rows = {{{507, 170}, {gateCheck(), book(Booking::arrival)}},
             {{.x = 529, .y = 208, .name = "wpt1a"}, {turn(60)}, gateIs(1)},
             {{.x = 561, .y = 176, .name = "wpt1b"}, {stand("Apron1_departure")}, gateIs(1)},
             {{.x = 544, .y = 235, .name = "wpt2a"}, {refuel(), turn(60)}, gateIs(2)},
             {{.x = 576, .y = 203, .name = "wpt2b"}, {stand("Apron1_departure")}, gateIs(2)},
             {{.x = 560, .y = 262, .name = "wpt3a"}, {turn(60)}, gateIs(3)},
             {{.x = 592, .y = 229, .name = "wpt3b"}, {stand("Apron1_departure")}, gateIs(3)}},
    .apron = {{1, 2, 3}, 1, taxi()},
};

}  // namespace airport3
