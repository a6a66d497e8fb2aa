#include "flightPlans/airport1/apron_arrivals/Apron3_arrival.h"

#include "general/Vocabulary.h"

namespace airport1 {

Apron3_arrival::Apron3_arrival(Aircraft& aircraft)
    : ApronArrival(aircraft, airportNumber, "Apron3_arrival", {{9, 10}, 3, taxi()}) {
  point({463, 436, 0, 0, "wpt1"}, {gateCheck(), book(Booking::arrival)});
  point({460, 436, 0, 0, "wpt2"}, {heading(230)});
  point({441, 451, 0, 0, "wpt3"}, {turn(320)}, gateIs(9));
  point({423, 409, 0, 0, "wpt4"}, {stand("Apron3_departure")});
  point({420, 468, 0, 0, "wpt5"}, {turn(320)});
  point({399, 429, 0, 0, "wpt6"}, {stand("Apron3_departure")});
}

}  // namespace airport1
