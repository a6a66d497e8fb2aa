// The player's commands to an aircraft and the pilot's read-backs. Every command acts at
// once through the setter; none of them tests the phase (the panels offer each only where
// it applies).
#include <array>

#include "flightPlans/FlightPlan.h"
#include "flightPlans/GoAround.h"
#include "flightPlans/Hold.h"
#include "flightPlans/RouteRegistry.h"
#include "general/Aircraft.h"
#include "general/Main.h"
#include "levels/Level.h"
#include "sounds/Sounds.h"


Main* Aircraft::mainObject() const { return level ? level->p : nullptr; }

// Queues the pilot's read-back; the level's watcher (the scenario runner) is told of it.
void Aircraft::readBack(const std::string& key, const std::string& runway) {
  if (level) level->observe("readBack", {std::to_string(arrayPos), key, runway});
  Main* m = mainObject();
  if (m && m->sounds) m->sounds->transmissionQueue(voice, callsign, key, runway);
}

void Aircraft::moodStep(double step) {
  if (level) level->passengerMoodMeterUpdate(step);
}

void Aircraft::restack(const std::string& position) {
  if (level) level->setAircraftIndex(*this, position);
}

// The one-time tutorial alert of a command: only for a new hire who has not seen it and
// has not skipped the tutorial.
void Aircraft::tutorialOnce(bool Main::*flag, const std::string& text) {
  Main* m = mainObject();
  if (!m || !level) return;
  if (m->currentProfile.Rank() != "Nervous New Hire" || m->*flag || m->tutorial_skip) return;
  m->*flag = true;
  level->openAlert(true, text);
}

void Aircraft::goAround() {
  manipulateAircraft({.flightPlan = std::make_shared<GoAround>(*this), .flightPhase = "go_around",
                      .altitudeAssigned = 500});
  readBack("going_around");
  moodStep(-0.2);
  restack("top");
  showTextField(true, "GO AROUND");
  tutorialOnce(&Main::tutorial_missedApproach,
               "\nYou have told the aircraft not to land, and climb straight ahead.  You can drag it to "
               "a landing runway any time.");
}

void Aircraft::hold() {
  restack("top");
  auto plan = std::make_shared<Hold>(*this);
  manipulateAircraft({.flightPlan = plan, .flightPhase = "hold", .altitudeAssigned = 500});
  readBack("hold_overhead");
  moodStep(-0.2);
  showTextField(true, "HOLDING PATTERN");
  tutorialOnce(&Main::tutorial_holding,
               "\nYou have assigned a holding pattern.  You can drag it to a landing runway if you wish.");
}

void Aircraft::slower() {
  if (speedAdjusted == "slow") return;
  Main* m = mainObject();
  std::string character = m ? m->currentProfile.profile() : std::string();
  auto scale = [this](double f) {
    speed *= f;
    speedAssigned *= f;
  };
  if (speedAdjusted == "fast") {
    if (character == "TIN PUSHER") scale(0.8);
    scale(0.8);
    if (character == "CAUTIOUS CATHY") scale(0.8);
    speedAdjusted = "normal";
  } else {
    scale(0.8);
    if (character == "CAUTIOUS CATHY") scale(0.8);
    speedAdjusted = "slow";
  }
  readBack("slow_down");
  moodStep(-0.2);
}

void Aircraft::faster() {
  if (speedAdjusted == "fast") return;
  Main* m = mainObject();
  std::string character = m ? m->currentProfile.profile() : std::string();
  auto scale = [this](double f) {
    speed *= f;
    speedAssigned *= f;
  };
  if (speedAdjusted == "slow") {
    if (character == "CAUTIOUS CATHY") scale(1.25);
    scale(1.25);
    if (character == "TIN PUSHER") scale(1.25);
    speedAdjusted = "normal";
  } else {
    scale(1.25);
    if (character == "TIN PUSHER") scale(1.25);
    speedAdjusted = "fast";
  }
  readBack("speed_up");
}

void Aircraft::expediteOffRunway() {
  if (type != "Float") {
    Change c{.flightPhase = "expedite_off", .speedAssigned = 120};
    if (speed <= 120) c.speed = 120;
    manipulateAircraft(c);
  }
  readBack("expedite_off");
}

void Aircraft::continueTaxiing() {
  if (stopForTraffic == -1) return;
  if (level && stopForTraffic >= 0 && stopForTraffic < static_cast<int>(level->aircraftArray.size())) {
    if (auto& blocker = level->aircraftArray[stopForTraffic]) blocker->recycle();
  }
  stopForTraffic = -1;
  givingWay = false;
  headingAssigned = headingAssignedBeforeGivingWay;
  readBack("roger");
}

void Aircraft::clearance(const std::string& name, bool takeoff) {
  if (takeoff) arrivalOrDeparture = "departure";
  manipulateAircraft({.speed = taxiSpeed, .speedAssigned = taxiSpeed, .altitudeAssigned = 400});
  instruction = name;
  readBack(name);
  if (takeoff) {
    showTextField(false);
    restack("top");
  }
}

void Aircraft::hold_short() { clearance("hold_short", false); }
void Aircraft::line_up() { clearance("line_up", false); }
void Aircraft::cleared_for_takeoff() { clearance("cleared_for_takeoff", true); }
void Aircraft::cleared_immediate_takeoff() { clearance("cleared_immediate_takeoff", true); }

void Aircraft::abort_takeoff() {
  // The arrival route of the runway the take-off was rolling on.
  static const struct {
    int airport;
    const char* runway;
    const char* route;
  } table[] = {
      {1, "RUNWAY 18", "Runway_18_arrival"},   {1, "RUNWAY 05", "Runway_05_arrival"},
      {1, "RUNWAY 27L", "Runway_27L_arrival"}, {2, "RUNWAY 03", "Runway_03_arrival"},
      {2, "RUNWAY 33", "Runway_33_arrival"},   {2, "RUNWAY 09", "Runway_09_arrival"},
      {3, "RUNWAY 03", "Runway_03_arrival_3"}, {3, "RUNWAY 33", "Runway_33_arrival_3"},
      {3, "RUNWAY 27", "Runway_27_arrival"},   {4, "RUNWAY 06", "Runway_06_arrival"},
      {4, "RUNWAY 10", "Runway_10_arrival"},   {6, "RUNWAY 34", "Runway_34_arrival"},
      {6, "RUNWAY 27", "Runway_27_arrival_6"},
  };
  const int airport = airportNumber();
  for (const auto& row : table) {
    if (row.airport != airport || panelInfoParameter != row.runway) continue;
    if (auto plan = createRoute(row.route, *this, airport))
      manipulateAircraft({.flightPlan = plan, .flightPhase = "landing_roll", .speedAssigned = taxiSpeed,
                          .altitudeAssigned = 0});
    break;
  }
  instruction = "hold_short";
  readBack("abort_takeoff");
  moodStep(-0.2);
}

// The runway a crossing route wrote into the panel text, spoken without its prefix.
std::string Aircraft::crossedRunway() const {
  static const std::string prefix = "RUNWAY ";
  if (panelInfoParameter.rfind(prefix, 0) == 0) return panelInfoParameter.substr(prefix.size());
  return panelInfoParameter;
}

void Aircraft::hold_short_of_a_runway() {
  instruction = "hold_short_of_a_runway";
  manipulateAircraft({.flightPhase = "taxi_in_short"});
  readBack("hold_short", crossedRunway());
}

void Aircraft::cross_a_runway() {
  instruction = "cross_a_runway";
  if (speed < 40) manipulateAircraft({.speed = taxiSpeed, .speedAssigned = taxiSpeed});
  readBack("cross", crossedRunway());
}

void Aircraft::pushBack() {
  if (auto plan = flightPlan) plan->pushBack();
  if (airportNumber() == 5) {
    readBack("roger");
    showTextField(false, "", true);
    tutorialOnce(&Main::tutorial_taxiOut,
                 "\nThe aircraft will taxi to the nearest departure runway.  It will avoid collisions by "
                 "itself during taxi.");
  } else {
    readBack("on_the_pushback");
  }
}

void Aircraft::requestTaxi(const std::string& runway) {
  arrivalOrDeparture = "departure";
  if (runway.empty())
    readBack("ready_for_departure");
  else
    readBack("request_taxi", runway);
  speedAdjusted = "normal";
}

