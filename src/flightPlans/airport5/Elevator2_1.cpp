#include "flightPlans/airport5/Elevator2_1.h"

#include "flightPlans/airport5/Carriers.h"

namespace airport5 {

// The last step falls on the end frame (its action runs the step first); the first on
// the frame the create frame jumps to.
const Elevator::Table Elevator2_1::table = {
    .asset = "Elevator2_1",
    .ship = 2,
    .departures = true,
    .gates = {8},
    .list = &Carriers::array_aircraftCarrier2_departureElevator,
    .carrier = "SmallCarrier",
    .steps = {55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 105, 110, 115, 120, 130, 140, 150},
    .stepX = 0.5,
    .stepY = 0.6,
    .createFrame = 50,
    .resumeFrame = 55,
    .offLoadFrame = 0,
    .recycleFrame = 0,
    .completeFrame = 160,
    .holdingSlot = 0,
};

}  // namespace airport5
