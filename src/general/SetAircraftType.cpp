#include "general/SetAircraftType.h"

#include <algorithm>

#include "flightPlans/AirportRecord.h"
#include "general/Aircraft.h"
#include "general/AircraftType.h"
#include "platform/Platform.h"
#include "platform/display/Clip.h"
#include "tools/Tools.h"

const std::vector<SetAircraftType::Livery>& SetAircraftType::table() {
  // key, picture, type row, shadow frame, arrival, departure, rotation, acceleration,
  // deceleration, climb rate (absent: kept)
  static const std::vector<Livery> liveries = {
      {"B777", "B777", &AircraftType::B777, 1, 160, 160, 140, {}, {}, {}},
      {"C17", "C17", &AircraftType::C17, 1, 150, 160, 140, {}, {}, {}},
      {"B737_red", "B737_red", &AircraftType::B737, 1, 140, 160, 140, {}, {}, {}},
      {"B737_blue", "B737_blue", &AircraftType::B737, 1, 140, 160, 140, {}, {}, {}},
      {"B737_white", "B737_white", &AircraftType::B737, 1, 140, 160, 140, {}, {}, {}},
      {"B747_red", "B747_red", &AircraftType::B747, 1, 150, 160, 140, {}, {}, {}},
      {"B747_blue", "B747_blue", &AircraftType::B747, 1, 150, 160, 140, {}, {}, {}},
      {"B747_white", "B747_white", &AircraftType::B747, 1, 150, 160, 140, {}, {}, {}},
      {"LR35_red", "LR35_red", &AircraftType::LR35, 3, 120, 130, 110, {}, {}, {}},
      {"LR35_white", "LR35_white", &AircraftType::LR35, 3, 120, 130, 110, {}, {}, {}},
      {"LR35_blue", "LR35_blue", &AircraftType::LR35, 3, 120, 130, 110, {}, {}, {}},
      {"Heli_red", "Heli_red", &AircraftType::Heli, 4, 70, 70, 10, {}, {}, {}},
      {"Concorde", "Concorde", &AircraftType::Concorde, 2, 180, 600, 140, 0.4, 0.3, {}},
      {"Apache", "Apache", &AircraftType::Apache, 2, 140, 140, 10, 2, 4, {}},
      {"Hawkeye", "Hawkeye", &AircraftType::Hawkeye, 2, 250, 600, 150, 4, 3, 3000},
      {"Tomcat", "Tomcat", &AircraftType::Tomcat, 2, 250, 600, 150, 4, 3, 3000},
      {"Viking", "Viking", &AircraftType::Viking, 2, 250, 600, 150, 4, 3, 3000},
      {"DH8_blue", "DH8_blue", &AircraftType::DH8, 2, 120, 140, 100, {}, {}, {}},
      {"DH8_red", "DH8_red", &AircraftType::DH8, 2, 120, 140, 100, {}, {}, {}},
      {"DH8_white", "DH8_white", &AircraftType::DH8, 2, 120, 140, 100, {}, {}, {}},
      {"SpaceShuttle", "SpaceShuttle", &AircraftType::SpaceShuttle, 2, 220, 2000, 400, 7, 0.5, {}},
      // The three float planes share the red picture.
      {"FloatPlane_red", "FloatPlane_red", &AircraftType::Float, 4, 90, 80, 60, {}, {}, {}},
      {"FloatPlane_blue", "FloatPlane_red", &AircraftType::Float, 4, 90, 80, 60, {}, {}, {}},
      {"FloatPlane_green", "FloatPlane_red", &AircraftType::Float, 4, 90, 80, 60, {}, {}, {}},
      {"A380_green", "A380_green", &AircraftType::A380, 1, 160, 160, 140, {}, {}, {}},
      {"A380_white", "A380_white", &AircraftType::A380, 1, 160, 160, 140, {}, {}, {}},
      {"A380_yellow", "A380_yellow", &AircraftType::A380, 1, 160, 160, 140, {}, {}, {}},
  };
  return liveries;
}

const SetAircraftType::Livery* SetAircraftType::find(const std::string& key) {
  for (const auto& l : table())
    if (l.key == key) return &l;
  return nullptr;
}

bool SetAircraftType::setType(Aircraft& aircraft, const std::string& key) {
  const Livery* l = find(key);
  if (!l) {
    aircraft.platform().log.write("setAircraftType: unknown livery \"" + key + "\"; the slot keeps its type");
    return false;
  }
  if (aircraft.shadow) aircraft.shadow->gotoAndStop(l->shadowFrame);
  aircraft.body = std::make_shared<platform::Clip>(aircraft.platform().catalog, l->picture);
  aircraft.arrivalSpeed = l->arrivalSpeed;
  aircraft.departureSpeed = l->departureSpeed;
  aircraft.rotationSpeed = l->rotationSpeed;
  if (l->acceleration) aircraft.acceleration = *l->acceleration;
  if (l->deceleration) aircraft.deceleration = *l->deceleration;
  if (l->climbRate) aircraft.climbRate = *l->climbRate;
  aircraft.type = l->type;
  return true;
}

void SetAircraftType::apply(Aircraft& aircraft, const std::string& key) {
  // 1. A new shadow clip replaces the previous one.
  if (aircraft.shadow && aircraft.shadow->parent() == &aircraft) aircraft.removeChild(aircraft.shadow.get());
  aircraft.shadow = std::make_shared<platform::Clip>(aircraft.platform().catalog, shadowAsset);
  auto oldBody = aircraft.body;

  // 2. The table.
  setType(aircraft, key);
  if (oldBody && oldBody != aircraft.body && oldBody->parent() == &aircraft)
    aircraft.removeChild(oldBody.get());

  // 3. Outside airport 5 a Tomcat flies slower values, and the slot takes its arrival speed.
  if (!aircraft.airportRecord() || !aircraft.airportRecord()->carrierDeck) {
    if (const Livery* l = find(key); l && l->type == &AircraftType::Tomcat) {
      aircraft.arrivalSpeed = 190;
      aircraft.departureSpeed = 600;
      aircraft.rotationSpeed = 200;
      aircraft.acceleration = 2;
      aircraft.deceleration = 0.25;
    }
    Aircraft::Change c;
    c.speed = aircraft.arrivalSpeed;
    c.speedAssigned = aircraft.arrivalSpeed;
    aircraft.manipulateAircraft(c);
  }

  // 4. Double speed scales the type speeds; the taxi speed is capped at 65.
  double f = aircraft.ffwd();
  aircraft.taxiSpeed = std::min(aircraft.taxiSpeed * f, 65.0);
  aircraft.arrivalSpeed *= f;
  aircraft.departureSpeed *= f;
  aircraft.rotationSpeed *= f;
  aircraft.acceleration *= f;
  aircraft.deceleration *= f;

  // 5. The shadow goes under everything else of the aircraft, deaf to the pointer.
  aircraft.shadow->mouseEnabled = false;
  aircraft.shadow->visible = false;
  aircraft.addChildAt(aircraft.shadow, 0);

  // 6. Flight information for the new type.
  Tools::setFlightInfo(aircraft);

  // 7. The picture above the shadow, on frame 1, hidden until the route shows it.
  if (aircraft.body) {
    aircraft.body->mouseEnabled = false;
    aircraft.body->gotoAndStop(1);
    aircraft.body->visible = false;
    if (aircraft.body->parent() == &aircraft) aircraft.removeChild(aircraft.body.get());
    aircraft.addChildAt(aircraft.body, 1);
  }
}
