/*
 * Prepares an aircraft on a deck spot for its taxi, holds it there until clearance and then takes
 * it to the catapult. The constructor binds the points and switches the dark ones off; pushBack
 * switches them on again as it starts the aircraft rolling, and the table's actions do the rest.
 */
#include "flightPlans/airport5/CarrierDepartureTaxi.h"

#include "general/Aircraft.h"
#include "general/Vocabulary.h"
#include "levels/GroundRegistry.h"

namespace airport5 {

CarrierDepartureTaxi::CarrierDepartureTaxi(Aircraft& aircraft, const Table& t)
    : Route(aircraft, t.airport, t.name), table_(&t) {
  bind(t.points);
  // bind() has to come first, since arm() picks out the bound points by number.
  run({arm(t.darkUntilPushback, false)});
  a->panelInfoParameter = t.panelText;
  a->fuel = 100;
  a->cashBonus = Aircraft::bonus;
  if (!a->firstCall) a->requestTaxi(t.panelText);
  a->firstCall = false;
}

void CarrierDepartureTaxi::pushBack() {
  // The request-taxi panel is the only road here; on the lift or already rolling the
  // aircraft would start from wherever it stands.
  if (a->flightPhase != Phase::request_taxi) {
    log("carrier departure: pushback ignored in phase \"" + a->flightPhase + "\" (slot " +
        std::to_string(a->arrayPos) + ")");
    return;
  }
  a->manipulateAircraft(
      {.flightPhase = Phase::taxi_out, .speed = 40, .speedAssigned = 40, .altitudeAssigned = 500});
  run({arm(table_->darkUntilPushback, true)});
}

Route::Action CarrierDepartureTaxi::heading(double h) {
  return set({.headingAssigned = h});
}

// Without a heading or an `otherwise` speed, the second branch stays empty and the aircraft is
// left alone. With a heading only, it turns but keeps whatever speed it has.
Route::Action CarrierDepartureTaxi::holdLine(std::optional<double> h, std::optional<double> otherwise) {
  Set stop{.speed = 0, .speedAssigned = 0};
  Set roll;
  if (h) stop.headingAssigned = roll.headingAssigned = *h;
  if (otherwise) roll.speed = roll.speedAssigned = *otherwise;
  std::vector<Action> go;
  if (h || otherwise) go.push_back(set(roll));
  return when(instructionIs(Instruction::hold_short), {set(stop)}, go);
}

Route::Action CarrierDepartureTaxi::freeGate8() {
  return [](Route& r) {
    if (GroundRegistry* ground = r.a->ground()) *ground->gateTaken(8) = false;
  };
}

Route::Action CarrierDepartureTaxi::catapult(std::string next) {
  return handOver(std::move(next), {.flightPhase = Phase::past_hold_line});
}

}  // namespace airport5
