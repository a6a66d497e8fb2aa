#include "flightPlans/airport1/apron_arrivals/Apron2_arrival.h"

#include "general/Vocabulary.h"

namespace airport1 {

Apron2_arrival::Apron2_arrival(Aircraft& aircraft)
    : ApronArrival(aircraft, airportNumber, "Apron2_arrival", {{8, 7, 6, 5}, 2, taxi(), 8, 90}) {
  point({589, 549, 579.3, 548, "wpt1"}, {heading(360), book(Booking::arrival), hint()});
  point({589, 530, 586, 538.9, "wpt2"}, {gateCheck()});
  point({657, 541, 0, 0, "wpt3"}, {stand("Apron2_departure")});
  point({589, 502, 0, 0, "wpt4"}, {turn(90)}, gateIs(7));
  point({657, 514, 0, 0, "wpt5"}, {stand("Apron2_departure")});
  point({589, 474, 0, 0, "wpt6"}, {turn(90)}, gateIs(6));
  point({657, 487, 0, 0, "wpt7"}, {stand("Apron2_departure")});
  point({589, 446, 0, 0, "wpt8"}, {turn(90)}, gateIs(5));
  point({657, 460, 0, 0, "wpt9"}, {stand("Apron2_departure")});
}

}  // namespace airport1
