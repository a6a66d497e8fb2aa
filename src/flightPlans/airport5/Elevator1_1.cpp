#include "flightPlans/airport5/Elevator1_1.h"

#include "flightPlans/airport5/Carriers.h"

namespace airport5 {

// The last step falls on the end frame (its action runs the step first); the first on
// the frame the create frame jumps to.
const Elevator::Table Elevator1_1::table = {
    .asset = "Elevator1_1",
    .ship = 1,
    .departures = true,
    .gates = {6, 7},
    .list = &Carriers::array_aircraftCarrier1_departureElevator,
    .carrier = "LargeCarrier",
    .steps = {55, 60, 65, 70, 75, 80, 85, 90, 95, 101, 106, 111, 116, 121, 131, 141, 151},
    .stepX = 0.3,
    .stepY = -1,
    .createFrame = 51,
    .resumeFrame = 55,
    .offLoadFrame = 0,
    .recycleFrame = 0,
    .completeFrame = 161,
    .holdingSlot = 0,
};

}  // namespace airport5
