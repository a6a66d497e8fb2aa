#include "flightPlans/airport4/apron_arrivals/Apron1_arrival.h"

namespace airport4 {

Apron1_arrival::Apron1_arrival(Aircraft& aircraft)
    : ApronArrival(aircraft, airportNumber, "Apron1_arrival", {{1, 2, 3, 4}, 1, 40}) {
  point({750, 300, 0, 0, "wpt1"}, {heading(273.3)});
  point({766, 355, 0, 0, "wpt2"}, {heading(323)});
  point({718, 293, 0, 0, "wpt3"}, {heading(273.3)});
  point({618, 293, 0, 0, "wpt4"}, {gateCheck()});
  point({601, 292, 0, 0, "wpt5"}, {heading(168)});
  point({602, 325, 0, 0, "wpt1a"}, {turn(258)}, gateIs(1));
  point({533, 329, 0, 0, "wpt1b"}, {stand("Apron1_departure")}, gateIs(1));
  point({608, 353, 0, 0, "wpt2a"}, {turn(258)}, gateIs(2));
  point({539, 357, 0, 0, "wpt2b"}, {stand("Apron1_departure")}, gateIs(2));
  point({614, 382, 0, 0, "wpt3a"}, {turn(258)}, gateIs(3));
  point({545, 386, 0, 0, "wpt3b"}, {stand("Apron2_departure")}, gateIs(3));
  point({620, 411, 0, 0, "wpt4a"}, {turn(258)}, gateIs(4));
  point({550, 415, 0, 0, "wpt4b"}, {stand("Apron2_departure")}, gateIs(4));
}

}  // namespace airport4
