#include "flightPlans/airport1/apron_arrivals/Apron1_arrival.h"

#include "general/Vocabulary.h"

namespace airport1 {

Apron1_arrival::Apron1_arrival(Aircraft& aircraft)
    : ApronArrival(aircraft, airportNumber, "Apron1_arrival", {{1, 2, 3, 4, 0}, 1, taxi(), 1, 360}) {
  point({333, 255, 0, 0, "wpt1"}, {book(Booking::arrival), heading(90), hint()});
  point({363, 258, 0, 0, "wpt2"}, {gateCheck()});
  point({353, 182, 0, 0, "wpt3"}, {stand("Apron1_departure")});
  point({394, 258, 0, 0, "wpt4"}, {turn(360)}, gateIs(2));
  point({384, 182, 0, 0, "wpt5"}, {stand("Apron1_departure")});
  point({425, 258, 0, 0, "wpt6"}, {turn(360)}, gateIs(3));
  point({415, 182, 0, 0, "wpt7"}, {stand("Apron1_departure")});
  point({456, 258, 0, 0, "wpt8"}, {turn(360)}, gateIs(4));
  point({446, 182, 0, 0, "wpt9"}, {stand("Apron1_departure")});
  point({487, 258, 0, 0, "wpt10"}, {turn(360)}, gateIs(0));
  point({477, 182, 0, 0, "wpt11"}, {stand("Apron1_departure")});
}

}  // namespace airport1
