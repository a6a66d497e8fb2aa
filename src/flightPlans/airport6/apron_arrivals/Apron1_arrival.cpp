/*
 * Leads an arrival along a shared lane, then fans out to one of four gates. After gateCheck, the
 * third row picks a heading by gate, and the rows guarded by gateIs apply to that gate alone.
 */
#include "flightPlans/airport6/apron_arrivals/Apron1_arrival.h"

namespace airport6 {

// For gate 3 the aircraft turns to 101 at (293, 227), to 126 at (330, 230) and stands at (353,
// 251) with Apron2_departure next.
const ApronArrival::Table Apron1_arrival::table = {
    .airport = airportNumber,
    .name = "Apron1_arrival",
    .rows = {{{252, 197}, {heading(126)}},
             {{290, 225}, {gateCheck()}},
             {{293, 227},
              {when(gateIs(1), {heading(178)}), when(gateIs(2), {heading(145)}),
               when(gateIs(3), {heading(101)}), when(gateIs(4), {heading(72.5)})}},
             {{.x = 284, .y = 290, .name = "wpt1a"}, {turn(126)}, gateIs(1)},
             {{.x = 317, .y = 299, .name = "wpt1b"}, {stand("Apron1_departure")}, gateIs(1)},
             {{.x = 306, .y = 260, .name = "wpt2a"}, {turn(126)}, gateIs(2)},
             {{.x = 335, .y = 275, .name = "wpt2b"}, {stand("Apron1_departure")}, gateIs(2)},
             {{.x = 330, .y = 230, .name = "wpt3a"}, {turn(126)}, gateIs(3)},
             {{.x = 353, .y = 251, .name = "wpt3b"}, {stand("Apron2_departure")}, gateIs(3)},
             {{.x = 349, .y = 200, .name = "wpt4a"}, {turn(126)}, gateIs(4)},
             {{.x = 370, .y = 227, .name = "wpt4b"}, {stand("Apron2_departure")}, gateIs(4)}},
    .apron = {{1, 2, 3, 4}, 1, 40},
};

}  // namespace airport6
