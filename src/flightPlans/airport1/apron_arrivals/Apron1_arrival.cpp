/*
 * Table that leads an aircraft along apron 1's lane to the stand of its assigned gate.
 */
#include "flightPlans/airport1/apron_arrivals/Apron1_arrival.h"

#include "general/Vocabulary.h"

namespace airport1 {

// After the gate check, rows pair a turn with its stand. Gate 3 turns to 360 at (425, 258) and
// stands at (415, 182); the gateIs conditions let others roll past.
const ApronArrival::Table Apron1_arrival::table = {
    .airport = airportNumber,
    .name = "Apron1_arrival",
    .rows = {{{333, 255}, {book(Booking::arrival), heading(90), hint()}},
             {{363, 258}, {gateCheck()}},
             {{353, 182}, {stand("Apron1_departure")}},
             {{394, 258}, {turn(360)}, gateIs(2)},
             {{384, 182}, {stand("Apron1_departure")}},
             {{425, 258}, {turn(360)}, gateIs(3)},
             {{415, 182}, {stand("Apron1_departure")}},
             {{456, 258}, {turn(360)}, gateIs(4)},
             {{446, 182}, {stand("Apron1_departure")}},
             {{487, 258}, {turn(360)}, gateIs(0)},
             {{477, 182}, {stand("Apron1_departure")}}},
    .apron = {{1, 2, 3, 4, 0}, 1, taxi(), 1, 360},
};

}  // namespace airport1
