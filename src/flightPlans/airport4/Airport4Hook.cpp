#include "flightPlans/airport4/Airport4Hook.h"

#include "flightPlans/AirportRecord.h"
#include "general/Livery.h"
#include "general/Vocabulary.h"
#include "levels/AirportShift.h"
#include "tools/AdjustSavedData.h"

namespace airport4 {

Airport4Hook::Airport4Hook(AirportShift& shift) : AirportHook(shift), testRange(shift) {}

bool Airport4Hook::act(const std::string& name, double argument) {
  if (name == "militaryTraining")
    testRange.jetFormationPass();
  else if (name == "skyGas")
    testRange.redGlow();
  else if (name == "lightFlash")
    testRange.lightFlash();
  else if (name == "ufo")
    testRange.ufoFlight();
  else if (name == "awry")
    testRange.awry = true;
  else if (name == "shootMissile")
    testRange.shootMissile(static_cast<int>(argument));
  else if (name == "add_sandstorm")
    testRange.add_sandstorm();
  else if (name == "shuttleArrival")
    shuttleArrival();
  else
    return false;
  return true;
}

std::shared_ptr<Aircraft> Airport4Hook::shuttleArrival() {
  static const airports::Arrival approach{"Runway_10_arrival", -300, 197, 93.3, 140};
  auto shuttle = shift.spawn(approach, &Livery::SpaceShuttle, false);
  if (!shuttle) return nullptr;
  if (shift.adjustSavedData) shift.adjustSavedData->achievements("shuttle");
  shift.openPopup(shuttlePopup, Face::supervisor_happy);
  return shuttle;
}

}  // namespace airport4
