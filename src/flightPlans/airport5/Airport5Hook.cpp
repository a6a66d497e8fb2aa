#include "flightPlans/airport5/Airport5Hook.h"

#include "general/Aircraft.h"
#include "levels/AirportShift.h"
#include "tools/Tools.h"

namespace airport5 {

Airport5Hook::Airport5Hook(AirportShift& shift)
    : AirportHook(shift),
      // A new deck departure: a carrier type of the key "30", reported as a slot put in play.
      carriers(std::make_unique<Carriers>(shift, [this](Aircraft& a) {
        randomlyChooseAircraftType(a, "30");
        this->shift.observeSpawn(a, a.type);
      })) {}

Airport5Hook::~Airport5Hook() = default;

void Airport5Hook::addProps() {
  carriers->addProps();
}

std::string Airport5Hook::giveArrivalType(Aircraft& aircraft, const std::string& route) {
  return randomlyChooseAircraftType(aircraft, runwayKey(route));
}

std::string Airport5Hook::randomlyChooseAircraftType(Aircraft& aircraft, const std::string& runway) {
  if (runway != "28" && runway != "29" && runway != "30") return "";
  const std::string key = carrierType(Tools::draw(shift.platform().random, 10));
  aircraft.setAircraftType(key);
  return key;
}

std::string Airport5Hook::carrierType(int draw) {
  static const char* const types[] = {"Hawkeye", "Tomcat", "Viking"};
  return types[((draw - 1) % 3 + 3) % 3];
}

std::string Airport5Hook::runwayKey(const std::string& route) {
  const std::string prefix = "Runway_";
  if (route.rfind(prefix, 0) != 0) return "";
  size_t end = route.find('_', prefix.size());
  return route.substr(prefix.size(), end == std::string::npos ? std::string::npos : end - prefix.size());
}

}  // namespace airport5
