/*
 * Leads aircraft from runways 03 and 09 down apron 2 to the assigned gate, where the stand step
 * names the departure route.
 */
#include "flightPlans/airport2/apron_arrivals/Apron2_arrival.h"

#include "general/Vocabulary.h"

namespace airport2 {

// Gate check and booking come before the split, which needs the gate. Gate 7 takes heading 180 at
// (702, 194), turns to 270 at (700, 268) and stands at (665, 258); gate 5 takes heading 280.
const ApronArrival::Table Apron2_arrival::table = {
    .airport = airportNumber,
    .name = "Apron2_arrival",
    .rows = {{{785, 137}, {heading(233)}},
             {{712, 192}, {gateCheck(), book(Booking::arrival)}},
             {{702, 194}, {when(gateIs(5), {heading(280)}, {heading(180)})}},
             {{.x = 648, .y = 171, .name = "wpt5a"}, {turn(180)}, gateIs(5)},
             {{.x = 658, .y = 212, .name = "wpt5b"}, {stand("Apron3_departure")}, gateIs(5)},
             {{.x = 700, .y = 239, .name = "wpt6a"}, {turn(270)}, gateIs(6)},
             {{.x = 665, .y = 229, .name = "wpt6b"}, {stand("Apron2_departure")}, gateIs(6)},
             {{.x = 700, .y = 268, .name = "wpt7a"}, {turn(270)}, gateIs(7)},
             {{.x = 665, .y = 258, .name = "wpt7b"}, {stand("Apron2_departure")}, gateIs(7)},
             {{.x = 700, .y = 297, .name = "wpt8a"}, {turn(270)}, gateIs(8)},
             {{.x = 665, .y = 287, .name = "wpt8b"}, {stand("Apron2_departure")}, gateIs(8)}},
    .apron = {{5, 6, 7, 8}, 2, 40},
};

}  // namespace airport2
