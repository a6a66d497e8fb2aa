#include "flightPlans/airport2/apron_arrivals/Apron2_arrival.h"

#include "general/Vocabulary.h"

namespace airport2 {

Apron2_arrival::Apron2_arrival(Aircraft& aircraft)
    : ApronArrival(aircraft, airportNumber, "Apron2_arrival", {{5, 6, 7, 8}, 2, 40}) {
  point({785, 137, 0, 0, "wpt1"}, {heading(233)});
  point({712, 192, 0, 0, "wpt2"}, {gateCheck(), book(Booking::arrival)});
  point({702, 194, 0, 0, "wpt3"}, {when(gateIs(5), {heading(280)}, {heading(180)})});
  point({648, 171, 0, 0, "wpt5a"}, {turn(180)}, gateIs(5));
  point({658, 212, 0, 0, "wpt5b"}, {stand("Apron3_departure")}, gateIs(5));
  point({700, 239, 0, 0, "wpt6a"}, {turn(270)}, gateIs(6));
  point({665, 229, 0, 0, "wpt6b"}, {stand("Apron2_departure")}, gateIs(6));
  point({700, 268, 0, 0, "wpt7a"}, {turn(270)}, gateIs(7));
  point({665, 258, 0, 0, "wpt7b"}, {stand("Apron2_departure")}, gateIs(7));
  point({700, 297, 0, 0, "wpt8a"}, {turn(270)}, gateIs(8));
  point({665, 287, 0, 0, "wpt8b"}, {stand("Apron2_departure")}, gateIs(8));
}

}  // namespace airport2
