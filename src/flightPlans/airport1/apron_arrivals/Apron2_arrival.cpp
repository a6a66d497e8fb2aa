/*
 * Table that leads an aircraft north past apron 2's gates until its own turn comes.
 */
#include "flightPlans/airport1/apron_arrivals/Apron2_arrival.h"

#include "general/Vocabulary.h"

namespace airport1 {

// The gateIs conditions keep an aircraft bound for gate 5 rolling past the turns for 7 and 6. Gate
// 6 turns to 90 at (589, 474) and stands at (657, 487).
const ApronArrival::Table Apron2_arrival::table = {
    .airport = airportNumber,
    .name = "Apron2_arrival",
    .rows = {{{.x = 589, .y = 549, .fixX = 579.3, .fixY = 548},
              {heading(360), book(Booking::arrival), hint()}},
             {{.x = 589, .y = 530, .fixX = 586, .fixY = 538.9}, {gateCheck()}},
             {{657, 541}, {stand("Apron2_departure")}},
             {{589, 502}, {turn(90)}, gateIs(7)},
             {{657, 514}, {stand("Apron2_departure")}},
             {{589, 474}, {turn(90)}, gateIs(6)},
             {{657, 487}, {stand("Apron2_departure")}},
             {{589, 446}, {turn(90)}, gateIs(5)},
             {{657, 460}, {stand("Apron2_departure")}}},
    .apron = {{8, 7, 6, 5}, 2, taxi(), 8, 90},
};

}  // namespace airport1
