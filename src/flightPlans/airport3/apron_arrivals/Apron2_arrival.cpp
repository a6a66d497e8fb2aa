#include "flightPlans/airport3/apron_arrivals/Apron2_arrival.h"

#include "general/Vocabulary.h"

namespace airport3 {

Apron2_arrival::Apron2_arrival(Aircraft& aircraft)
    : ApronArrival(aircraft, airportNumber, "Apron2_arrival", {{4, 5, 6, 7}, 2, taxi()}) {
  point({390, 339, 0, 0, "wpt1"}, {gateCheck(), book(Booking::arrival)});
  point({395, 339, 0, 0, "wpt4a"}, {turn(180)}, gateIs(4));
  point({385, 418, 0, 0, "wpt4b"}, {stand("Apron2_departure")}, gateIs(4));
  point({423, 339, 0, 0, "wpt5a"}, {turn(180)}, gateIs(5));
  point({412, 398, 0, 0, "wpt5b"}, {stand("Apron3_departure")}, gateIs(5));
  point({462, 339, 0, 0, "wpt6a"}, {turn(180)}, gateIs(6));
  point({454, 398, 0, 0, "wpt6b"}, {stand("Apron3_departure")}, gateIs(6));
  point({490, 339, 0, 0, "wpt7a"}, {turn(180)}, gateIs(7));
  point({479, 418, 0, 0, "wpt7b"}, {stand("Apron3_departure")}, gateIs(7));
}

}  // namespace airport3
