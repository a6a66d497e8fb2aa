#include "general/SetAircraftType.h"

#include <algorithm>

#include "flightPlans/AirportRecord.h"
#include "general/Aircraft.h"
#include "general/AircraftType.h"
#include "general/Livery.h"
#include "platform/Platform.h"
#include "platform/display/Clip.h"
#include "tools/Tools.h"

void SetAircraftType::setType(Aircraft& aircraft, const Livery& l) {
  if (aircraft.shadow) aircraft.shadow->gotoAndStop(l.shadowFrame);
  aircraft.body = std::make_shared<platform::Clip>(aircraft.platform().catalog, l.picture);
  aircraft.arrivalSpeed = l.arrivalSpeed;
  aircraft.departureSpeed = l.departureSpeed;
  aircraft.rotationSpeed = l.rotationSpeed;
  if (l.acceleration) aircraft.acceleration = *l.acceleration;
  if (l.deceleration) aircraft.deceleration = *l.deceleration;
  if (l.climbRate) aircraft.climbRate = *l.climbRate;
  aircraft.type = l.type;
}

void SetAircraftType::apply(Aircraft& aircraft, const Livery& livery) {
  // 1. A new shadow clip replaces the previous one.
  if (aircraft.shadow && aircraft.shadow->parent() == &aircraft) aircraft.removeChild(aircraft.shadow.get());
  aircraft.shadow = std::make_shared<platform::Clip>(aircraft.platform().catalog, shadowAsset);
  auto oldBody = aircraft.body;

  // 2. The table.
  setType(aircraft, livery);
  if (oldBody && oldBody != aircraft.body && oldBody->parent() == &aircraft)
    aircraft.removeChild(oldBody.get());

  // 3. Outside airport 5 a Tomcat flies slower values, and the slot takes its arrival speed.
  if (!aircraft.airportRecord() || !aircraft.airportRecord()->carrierDeck) {
    if (livery.type == &AircraftType::Tomcat) {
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
