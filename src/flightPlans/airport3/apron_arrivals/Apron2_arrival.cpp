/*
 * Supplies ApronArrival with an entry point at (390, 339), then a turn to 180 and a stand for each
 * gate. Gate 4 names Apron2_departure and gates 5 to 7 name Apron3_departure. A new gate needs its
 * two rows and a place in the apron's gate list.
 */
#include "flightPlans/airport3/apron_arrivals/Apron2_arrival.h"

#include "general/Vocabulary.h"

namespace airport3 {

const ApronArrival::Table Apron2_arrival::table = {
    .airport = airportNumber,
    .name = "Apron2_arrival",
    .rows = {{{390, 339}, {gateCheck(), book(Booking::arrival)}},
             {{.x = 395, .y = 339, .name = "wpt4a"}, {turn(180)}, gateIs(4)},
             {{.x = 385, .y = 418, .name = "wpt4b"}, {stand("Apron2_departure")}, gateIs(4)},
             {{.x = 423, .y = 339, .name = "wpt5a"}, {turn(180)}, gateIs(5)},
             {{.x = 412, .y = 398, .name = "wpt5b"}, {stand("Apron3_departure")}, gateIs(5)},
             {{.x = 462, .y = 339, .name = "wpt6a"}, {turn(180)}, gateIs(6)},
             {{.x = 454, .y = 398, .name = "wpt6b"}, {stand("Apron3_departure")}, gateIs(6)},
             {{.x = 490, .y = 339, .name = "wpt7a"}, {turn(180)}, gateIs(7)},
             {{.x = 479, .y = 418, .name = "wpt7b"}, {stand("Apron3_departure")}, gateIs(7)}},
    .apron = {{4, 5, 6, 7}, 2, taxi()},
};

}  // namespace airport3
