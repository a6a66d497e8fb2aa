#include "flightPlans/airport5/Elevator1_2.h"

#include "flightPlans/airport5/Carriers.h"

namespace airport5 {

// The last step falls on the roll-off frame (its action runs the step first).
const Elevator::Table Elevator1_2::table = {
    .asset = "Elevator1_2",
    .ship = 1,
    .departures = false,
    .gates = {1, 2},
    .list = &Carriers::array_aircraftCarrier1_arrivalElevator,
    .carrier = "LargeCarrier",
    .steps = {11, 21, 31, 41},
    .stepX = -0.6,
    .stepY = 1,
    .createFrame = 0,
    .resumeFrame = 0,
    .offLoadFrame = 51,
    .recycleFrame = 93,
    .completeFrame = 161,
    .holdingSlot = 1,
};

}  // namespace airport5
