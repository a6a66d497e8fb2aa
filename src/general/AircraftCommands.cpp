// The player's commands to an aircraft and the pilot's read-backs. Every command acts at
// once through the setter; none of them tests the phase (the panels offer each only where
// it applies).
#include <array>

#include "flightPlans/Airports.h"
#include "flightPlans/FlightPlan.h"
#include "flightPlans/GoAround.h"
#include "flightPlans/Hold.h"
#include "flightPlans/RouteRegistry.h"
#include "general/Aircraft.h"
#include "general/AircraftType.h"
#include "general/ControllerCharacter.h"
#include "general/Main.h"
#include "general/RankLadder.h"
#include "general/Vocabulary.h"
#include "levels/Level.h"
#include "sounds/Sounds.h"

Main* Aircraft::mainObject() const {
  return level ? &level->main() : nullptr;
}

// Queues the pilot's read-back; the level's watcher (the scenario runner) is told of it.
void Aircraft::readBack(const std::string& key, const std::string& runway) {
  // The watcher is told before the sound check, so it sees read-backs even when there is no sound
  // object.
  if (level) level->observe("readBack", {std::to_string(arrayPos), key, runway});
  Main* m = mainObject();
  if (m && m->sounds) m->sounds->transmissionQueue(voice, callsign, key, runway);
}

const ControllerCharacter& Aircraft::controllerCharacter() const {
  return level ? level->book.character() : ControllerCharacter::of(std::string());
}

void Aircraft::moodStep(double step) {
  if (level) level->book.passengerMoodMeterUpdate(step);
}

void Aircraft::restack(const std::string& position) {
  if (level) level->setAircraftIndex(*this, position);
}

// The one-time tutorial alert of a command (the book's show-once rule).
void Aircraft::tutorialOnce(bool FirstTimeHints::*hint, const std::string& text) {
  if (level && level->book.firstTime(hint)) level->dialogs.openAlert(true, text);
}

// The phase is one of the climbing ones, so altitudeChange takes the aircraft towards 500 from
// here, climbing or descending. The label does not replace an emergency one.
void Aircraft::goAround() {
  manipulateAircraft({.flightPlan = std::make_shared<GoAround>(*this),
                      .flightPhase = Phase::go_around,
                      .altitudeAssigned = 500});
  readBack(Reply::going_around);
  moodStep(-0.2);
  restack(Stack::top);
  showTextField(true, "GO AROUND");
  tutorialOnce(&FirstTimeHints::missedApproach,
               "\nYou have told the aircraft not to land, and climb straight ahead.  You can drag it to "
               "a landing runway any time.");
}

void Aircraft::hold() {
  restack(Stack::top);
  // The plan is built before the setter runs, so its constructor still sees the old plan and
  // phase.
  auto plan = std::make_shared<Hold>(*this);
  manipulateAircraft({.flightPlan = plan, .flightPhase = Phase::hold, .altitudeAssigned = 500});
  readBack(Reply::hold_overhead);
  moodStep(-0.2);
  showTextField(true, "HOLDING PATTERN");
  tutorialOnce(&FirstTimeHints::holding,
               "\nYou have assigned a holding pattern.  You can drag it to a landing runway if you wish.");
}

// Steps down one level per command, from fast to normal or from normal to slow. At slow it returns
// without a read-back or a mood change.
void Aircraft::slower() {
  if (speedAdjusted == SpeedStep::slow) return;
  const ControllerCharacter& character = controllerCharacter();
  if (speedAdjusted == SpeedStep::fast) {
    // Speed and target are scaled together, so the change is immediate rather than eased in by
    // speedChange. With character factors of 1, speed 140 becomes 112.
    scaleSpeeds(character.fromFastFirst);
    scaleSpeeds(0.8);
    scaleSpeeds(character.slowerAfter);
    speedAdjusted = SpeedStep::normal;
  } else {
    scaleSpeeds(0.8);
    scaleSpeeds(character.slowerAfter);
    speedAdjusted = SpeedStep::slow;
  }
  readBack(Reply::slow_down);
  moodStep(-0.2);
}

// The mirror of slower(), without the mood cost. 1.25 undoes 0.8, so with character factors of 1,
// 112 returns to 140.
void Aircraft::faster() {
  if (speedAdjusted == SpeedStep::fast) return;
  const ControllerCharacter& character = controllerCharacter();
  if (speedAdjusted == SpeedStep::slow) {
    scaleSpeeds(character.fromSlowFirst);
    scaleSpeeds(1.25);
    scaleSpeeds(character.fasterAfter);
    speedAdjusted = SpeedStep::normal;
  } else {
    scaleSpeeds(1.25);
    scaleSpeeds(character.fasterAfter);
    speedAdjusted = SpeedStep::fast;
  }
  readBack(Reply::speed_up);
}

void Aircraft::expediteOffRunway() {
  // A float plane only answers; its speed and phase stay as they are.
  if (type->kind != AircraftType::Kind::FloatPlane) {
    Change c{.flightPhase = Phase::expedite_off, .speedAssigned = 120};
    // A slower aircraft jumps to 120 at once, while a faster one brakes through speedChange: from
    // 150 it eases down until it is within 1 of the target.
    if (speed <= 120) c.speed = 120;
    manipulateAircraft(c);
  }
  readBack(Reply::expedite_off);
}

void Aircraft::continueTaxiing() {
  // Not waiting for anyone means there is nothing to continue, so not even a read-back follows.
  if (stopForTraffic == -1) return;
  if (level && stopForTraffic >= 0 && stopForTraffic < static_cast<int>(level->pool.aircraft.size())) {
    // The way is cleared by returning the blocking aircraft to the pool, which ends its flight. An
    // index outside the pool or an empty slot is passed over, and this aircraft still moves on.
    if (auto& blocker = level->pool.aircraft[stopForTraffic]) blocker->recycle();
  }
  stopForTraffic = -1;
  givingWay = false;
  // Giving way may have changed the assigned heading, so the one saved beforehand is restored.
  headingAssigned = headingAssignedBeforeGivingWay;
  readBack(Reply::roger);
}

// Shared by the four runway clearances; the name serves both as the stored instruction and as the
// read-back key. Altitude 400 is only a target until a climbing phase begins, because
// altitudeChange ignores it on the ground.
void Aircraft::clearance(const std::string& name, bool takeoff) {
  if (takeoff) arrivalOrDeparture = Movement::departure;
  manipulateAircraft({.speed = taxiSpeed, .speedAssigned = taxiSpeed, .altitudeAssigned = 400});
  instruction = name;
  readBack(name);
  if (takeoff) {
    // Clears an ordinary label but leaves an emergency one standing.
    showTextField(false);
    restack(Stack::top);
  }
}

void Aircraft::hold_short() {
  clearance(Instruction::hold_short, false);
}
void Aircraft::line_up() {
  clearance(Instruction::line_up, false);
}
void Aircraft::cleared_for_takeoff() {
  clearance(Instruction::cleared_for_takeoff, true);
}
void Aircraft::cleared_immediate_takeoff() {
  clearance(Instruction::cleared_immediate_takeoff, true);
}

void Aircraft::abort_takeoff() {
  // The arrival route of the runway the take-off was rolling on.
  const int airport = airportNumber();
  const airports::AirportRecord* record = airportRecord();
  // Without an airport record the loop runs over an empty list, and only the instruction,
  // read-back and mood steps below take effect.
  for (const airports::Runway& row : record ? record->runways : std::vector<airports::Runway>{}) {
    // Rows with an empty abort route are skipped; the others must match the panel text exactly,
    // such as "RUNWAY 27".
    if (!*row.abortRoute || panelInfoParameter != row.panelText) continue;
    // If no route can be made, the current plan and phase remain, but the search still ends at
    // this row.
    if (auto plan = createRoute(row.abortRoute, *this, airport))
      manipulateAircraft({.flightPlan = plan,
                          .flightPhase = Phase::landing_roll,
                          .speedAssigned = taxiSpeed,
                          .altitudeAssigned = 0});
    break;
  }
  instruction = Instruction::hold_short;
  readBack(Reply::abort_takeoff);
  moodStep(-0.2);
}

// The runway a crossing route wrote into the panel text, spoken without its prefix.
std::string Aircraft::crossedRunway() const {
  static const std::string prefix = "RUNWAY ";
  // rfind from position 0 tests only the start of the text: "RUNWAY 34" gives "34", while text
  // without the prefix is returned whole.
  if (panelInfoParameter.rfind(prefix, 0) == 0) return panelInfoParameter.substr(prefix.size());
  return panelInfoParameter;
}

void Aircraft::hold_short_of_a_runway() {
  instruction = Instruction::hold_short_of_a_runway;
  // Changes only the phase; speed and its target are left alone here.
  manipulateAircraft({.flightPhase = Phase::taxi_in_short});
  readBack(Reply::hold_short, crossedRunway());
}

void Aircraft::cross_a_runway() {
  instruction = Instruction::cross_a_runway;
  // Gets a stopped or slow aircraft moving at taxi speed at once. At 40 or more it keeps its
  // speed, and the phase is not touched either way.
  if (speed < 40) manipulateAircraft({.speed = taxiSpeed, .speedAssigned = taxiSpeed});
  readBack(Reply::cross, crossedRunway());
}

void Aircraft::pushBack() {
  // The local pointer keeps the plan alive in case it replaces itself during the call.
  if (auto plan = flightPlan) plan->pushBack();
  if (airportRecord() && airportRecord()->carrierDeck) {
    readBack(Reply::roger);
    // Here the label goes even if it reads "EMERGENCY"; the other branch leaves the label as it
    // is.
    showTextField(false, "", true);
    tutorialOnce(&FirstTimeHints::taxiOut,
                 "\nThe aircraft will taxi to the nearest departure runway.  It will avoid collisions by "
                 "itself during taxi.");
  } else {
    readBack(Reply::on_the_pushback);
  }
}

void Aircraft::requestTaxi(const std::string& runway) {
  arrivalOrDeparture = Movement::departure;
  if (runway.empty())
    readBack(Reply::ready_for_departure);
  else
    readBack(Reply::request_taxi, runway);
  // Only the step is reset, not the speed, so slower() and faster() count from normal again for
  // the departure.
  speedAdjusted = SpeedStep::normal;
}
