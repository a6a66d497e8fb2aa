/*
 * Holds the taxi-in route as data for ApronArrival, which receives the table from the class's
 * constructor.
 */
#include "flightPlans/airport4/apron_arrivals/Apron1_arrival.h"

namespace airport4 {

// The first rows are shared by all gates up to gateCheck() at (618, 293) and the turn to 168 after
// it. Each gate then has two rows of its own, a turn to 258 and a stand: gate 3 turns at (614,
// 382) and stops at (545, 386). The stand names the departure that serves the gate, so it must
// agree with that table's gates.
const ApronArrival::Table Apron1_arrival::table = {
    .airport = airportNumber,
    .name = "Apron1_arrival",
    .rows = {{{750, 300}, {heading(273.3)}},
             {{766, 355}, {heading(323)}},
             {{718, 293}, {heading(273.3)}},
             {{618, 293}, {gateCheck()}},
             {{601, 292}, {heading(168)}},
             {{.x = 602, .y = 325, .name = "wpt1a"}, {turn(258)}, gateIs(1)},
             {{.x = 533, .y = 329, .name = "wpt1b"}, {stand("Apron1_departure")}, gateIs(1)},
             {{.x = 608, .y = 353, .name = "wpt2a"}, {turn(258)}, gateIs(2)},
             {{.x = 539, .y = 357, .name = "wpt2b"}, {stand("Apron1_departure")}, gateIs(2)},
             {{.x = 614, .y = 382, .name = "wpt3a"}, {turn(258)}, gateIs(3)},
             {{.x = 545, .y = 386, .name = "wpt3b"}, {stand("Apron2_departure")}, gateIs(3)},
             {{.x = 620, .y = 411, .name = "wpt4a"}, {turn(258)}, gateIs(4)},
             {{.x = 550, .y = 415, .name = "wpt4b"}, {stand("Apron2_departure")}, gateIs(4)}},
    .apron = {{1, 2, 3, 4}, 1, 40},
};

}  // namespace airport4
