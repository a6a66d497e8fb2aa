#include "flightPlans/airport3/Airport3Hook.h"

#include "levels/AirportShift.h"

namespace airport3 {

Airport3Hook::Airport3Hook(AirportShift& shift) : AirportHook(shift), hurricane(shift) {}

bool Airport3Hook::act(const std::string& name, double) {
  if (name == "createRain")
    hurricane.createRain();
  else if (name == "removeRain")
    hurricane.removeRain();
  else if (name == "add_flood")
    hurricane.add_flood();
  else if (name == "remove_flood")
    hurricane.remove_flood();
  else
    return false;
  return true;
}

}  // namespace airport3
