#include "flightPlans/airport5/Airport5Hook.h"

#include "general/Aircraft.h"
#include "levels/AirportShift.h"

namespace airport5 {

Airport5Hook::Airport5Hook(AirportShift& shift)
    : AirportHook(shift),
      // A new deck departure: a carrier type of the key "30", reported as a slot put in play.
      carriers(std::make_unique<Carriers>(shift.field, shift.pool, shift.ground, [this](Aircraft& a) {
        this->shift.observeSpawn(a, this->shift.randomlyChooseAircraftType(a, "30"));
      })) {}

Airport5Hook::~Airport5Hook() = default;

void Airport5Hook::addProps() {
  carriers->addProps();
}

}  // namespace airport5
