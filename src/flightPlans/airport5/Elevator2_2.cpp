#include "flightPlans/airport5/Elevator2_2.h"

#include "flightPlans/airport5/Carriers.h"

namespace airport5 {

// The last step falls on the roll-off frame (its action runs the step first).
const Elevator::Table Elevator2_2::table = {
    .asset = "Elevator2_2",
    .ship = 2,
    .departures = false,
    .gates = {3},
    .list = &Carriers::array_aircraftCarrier2_arrivalElevator,
    .carrier = "SmallCarrier",
    .steps = {10, 20, 30, 40},
    .stepX = -0.6,
    .stepY = 1,
    .createFrame = 0,
    .resumeFrame = 0,
    .offLoadFrame = 50,
    .recycleFrame = 93,
    .completeFrame = 160,
    .holdingSlot = 2,
};

}  // namespace airport5
