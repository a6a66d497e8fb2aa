#include "flightPlans/airport3/apron_arrivals/Apron1_arrival.h"

#include "general/Vocabulary.h"

namespace airport3 {

Apron1_arrival::Apron1_arrival(Aircraft& aircraft)
    : ApronArrival(aircraft, airportNumber, "Apron1_arrival", {{1, 2, 3}, 1, taxi()}) {
  point({507, 170, 0, 0, "wpt1"}, {gateCheck(), book(Booking::arrival)});
  point({529, 208, 0, 0, "wpt1a"}, {turn(60)}, gateIs(1));
  point({561, 176, 0, 0, "wpt1b"}, {stand("Apron1_departure")}, gateIs(1));
  point({544, 235, 0, 0, "wpt2a"}, {refuel(), turn(60)}, gateIs(2));
  point({576, 203, 0, 0, "wpt2b"}, {stand("Apron1_departure")}, gateIs(2));
  point({560, 262, 0, 0, "wpt3a"}, {turn(60)}, gateIs(3));
  point({592, 229, 0, 0, "wpt3b"}, {stand("Apron1_departure")}, gateIs(3));
}

}  // namespace airport3
