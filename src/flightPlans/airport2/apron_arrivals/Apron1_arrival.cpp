#include "flightPlans/airport2/apron_arrivals/Apron1_arrival.h"

#include "general/Vocabulary.h"

namespace airport2 {

Apron1_arrival::Apron1_arrival(Aircraft& aircraft)
    : ApronArrival(aircraft, airportNumber, "Apron1_arrival", {{4, 3, 2, 1}, 1, 40}) {
  point({564, 192, 0, 0, "wpt1"}, {gateCheck(), book(Booking::arrival)});
  point({575, 194, 0, 0, "wpt2"}, {when(gateIs(4), {heading(80)}, {heading(180)})});
  point({621, 172, 0, 0, "wpt4a"}, {turn(180)}, gateIs(4));
  point({613, 213, 0, 0, "wpt4b"}, {stand("Apron3_departure")}, gateIs(4));
  point({576, 239, 0, 0, "wpt3a"}, {turn(90)}, gateIs(3));
  point({612, 229, 0, 0, "wpt3b"}, {stand("Apron1_departure")}, gateIs(3));
  point({576, 268, 0, 0, "wpt2a"}, {turn(90)}, gateIs(2));
  point({612, 258, 0, 0, "wpt2b"}, {stand("Apron1_departure")}, gateIs(2));
  point({576, 297, 0, 0, "wpt1a"}, {turn(90)}, gateIs(1));
  point({612, 287, 0, 0, "wpt1b"}, {stand("Apron1_departure")}, gateIs(1));
}

}  // namespace airport2
