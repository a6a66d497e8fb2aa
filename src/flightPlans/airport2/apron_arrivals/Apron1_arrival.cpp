/*
 * Leads aircraft from runway 33 down apron 1 to the assigned gate, where the stand step names the
 * departure route.
 */
#include "flightPlans/airport2/apron_arrivals/Apron1_arrival.h"

#include "general/Vocabulary.h"

namespace airport2 {

// Rows ending in gateIs belong to one gate. Gate 2, for example, takes heading 180 at (575, 194),
// turns to 90 at (576, 268) and stands at (612, 258); gate 4 takes heading 80 instead.
const ApronArrival::Table Apron1_arrival::table = {
    .airport = airportNumber,
    .name = "Apron1_arrival",
    .rows = {{{564, 192}, {gateCheck(), book(Booking::arrival)}},
             {{575, 194}, {when(gateIs(4), {heading(80)}, {heading(180)})}},
             {{.x = 621, .y = 172, .name = "wpt4a"}, {turn(180)}, gateIs(4)},
             {{.x = 613, .y = 213, .name = "wpt4b"}, {stand("Apron3_departure")}, gateIs(4)},
             {{.x = 576, .y = 239, .name = "wpt3a"}, {turn(90)}, gateIs(3)},
             {{.x = 612, .y = 229, .name = "wpt3b"}, {stand("Apron1_departure")}, gateIs(3)},
             {{.x = 576, .y = 268, .name = "wpt2a"}, {turn(90)}, gateIs(2)},
             {{.x = 612, .y = 258, .name = "wpt2b"}, {stand("Apron1_departure")}, gateIs(2)},
             {{.x = 576, .y = 297, .name = "wpt1a"}, {turn(90)}, gateIs(1)},
             {{.x = 612, .y = 287, .name = "wpt1b"}, {stand("Apron1_departure")}, gateIs(1)}},
    .apron = {{4, 3, 2, 1}, 1, 40},
};

}  // namespace airport2
