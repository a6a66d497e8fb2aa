/*
 * Table that leads an aircraft to one of apron 3's two stands.
 */
#include "flightPlans/airport1/apron_arrivals/Apron3_arrival.h"

#include "general/Vocabulary.h"

namespace airport1 {

// Gate 10's turn needs no gateIs: gate 9 has already turned off at (441, 451).
const ApronArrival::Table Apron3_arrival::table = {
    .airport = airportNumber,
    .name = "Apron3_arrival",
    .rows = {{{463, 436}, {gateCheck(), book(Booking::arrival)}},
             {{460, 436}, {heading(230)}},
             {{441, 451}, {turn(320)}, gateIs(9)},
             {{423, 409}, {stand("Apron3_departure")}},
             {{420, 468}, {turn(320)}},
             {{399, 429}, {stand("Apron3_departure")}}},
    .apron = {{9, 10}, 3, taxi()},
};

}  // namespace airport1
