/*
 * Builds a box of four text rows and a fuel gauge once, in the constructor; loadFreshInfo() then
 * rewrites only their texts and the gauge's frame. The box keeps no link to the aircraft, so it
 * shows the values of the last call until the next one.
 */
#include "general/AircraftInfo.h"

#include "general/Aircraft.h"
#include "general/AircraftType.h"
#include "general/Vocabulary.h"
#include "platform/Platform.h"
#include "platform/core/Numbers.h"

AircraftInfo::AircraftInfo(platform::Platform& platform) {
  art = std::make_shared<platform::Clip>(platform.catalog, "AircraftInfo");
  addChild(art);
  double row = 0;
  // The rows start at y 6, 22, 38 and 54, so the last ends at 70, just above the gauge at 72.
  for (auto* f : {&callsign, &type, &airport, &passengers}) {
    *f = std::make_shared<platform::TextField>();
    (*f)->x = 6;
    (*f)->y = 6 + 16 * row++;
    (*f)->width = 124;
    (*f)->height = 16;
    (*f)->format.font = "Verdana";
    (*f)->format.size = 10;
    (*f)->format.color = 0xFFFFFF;
    (*f)->mouseEnabled = false;
    addChild(*f);
  }
  fuelRemaining = std::make_shared<platform::Clip>(platform.catalog, "FuelRemaining");
  fuelRemaining->x = 6;
  fuelRemaining->y = 72;
  addChild(fuelRemaining);
}

int AircraftInfo::fuelFrame(double fuel) {
  // Fuel 44 gives 4 + 2 = frame 6, fuel 45 rounds up to 5 and gives frame 7, and an empty tank
  // gives frame 2.
  return static_cast<int>(platform::roundHalfUp(fuel / 10)) + 2;
}

void AircraftInfo::loadFreshInfo(const Aircraft& a) {
  callsign->text = "Callsign: " + a.callsign;
  type->text = std::string("Type: ") + a.type->name;
  static const char* departing[] = {Phase::request_taxi,          Phase::taxi_out, Phase::past_hold_line,
                                    Phase::takeoff_roll,          Phase::climbout, Phase::heli_climb,
                                    Phase::heli_request_departure};
  bool dest = false;
  for (const char* ph : departing)
    if (a.flightPhase == ph) dest = true;
  airport->text = (dest ? "Dest: " : "From: ") + a.airport;
  passengers->text = "Passengers: " + platform::formatNumber(a.passengers);
  fuelRemaining->gotoAndStop(fuelFrame(a.fuel));
}
