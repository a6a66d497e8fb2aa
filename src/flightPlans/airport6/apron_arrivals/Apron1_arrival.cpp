#include "flightPlans/airport6/apron_arrivals/Apron1_arrival.h"

namespace airport6 {

Apron1_arrival::Apron1_arrival(Aircraft& aircraft)
    : ApronArrival(aircraft, airportNumber, "Apron1_arrival", {{1, 2, 3, 4}, 1, 40}) {
  point({252, 197, 0, 0, "wpt1"}, {heading(126)});
  point({290, 225, 0, 0, "wpt2"}, {gateCheck()});
  point({293, 227, 0, 0, "wpt3"}, {when(gateIs(1), {heading(178)}), when(gateIs(2), {heading(145)}),
                                   when(gateIs(3), {heading(101)}), when(gateIs(4), {heading(72.5)})});
  point({284, 290, 0, 0, "wpt1a"}, {turn(126)}, gateIs(1));
  point({317, 299, 0, 0, "wpt1b"}, {stand("Apron1_departure")}, gateIs(1));
  point({306, 260, 0, 0, "wpt2a"}, {turn(126)}, gateIs(2));
  point({335, 275, 0, 0, "wpt2b"}, {stand("Apron1_departure")}, gateIs(2));
  point({330, 230, 0, 0, "wpt3a"}, {turn(126)}, gateIs(3));
  point({353, 251, 0, 0, "wpt3b"}, {stand("Apron2_departure")}, gateIs(3));
  point({349, 200, 0, 0, "wpt4a"}, {turn(126)}, gateIs(4));
  point({370, 227, 0, 0, "wpt4b"}, {stand("Apron2_departure")}, gateIs(4));
}

}  // namespace airport6
