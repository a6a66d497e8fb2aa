/*
 * Builds the action records that an airport's shift data lists, and answers the lookups made on
 * that data. The builders only fill in fields and run nothing; each sets the fields its Act uses
 * and leaves the rest at their defaults. The lookups scan in list order, take the first match and
 * report a miss as nullptr or nullopt.
 */
#include "flightPlans/ShiftScript.h"

#include <algorithm>

#include "general/Vocabulary.h"

namespace shift {

const TypeTable* tableFor(const std::vector<TypeTable>& tables, const std::string& key) {
  for (const TypeTable& t : tables)
    if (std::find(t.keys.begin(), t.keys.end(), key) != t.keys.end()) return &t;
  return nullptr;
}

Action popup(std::string text, std::string face) {
  Action a{Act::Popup};
  a.text = std::move(text);
  a.face = std::move(face);
  return a;
}

Action spacing(double baseMs) {
  Action a{Act::Spacing};
  a.value = baseMs;
  return a;
}

Action trafficBash() {
  return Action{Act::TrafficBash};
}

Action openFacility(int facility, std::string text, int state) {
  Action a{Act::OpenFacility};
  a.facility = facility;
  a.text = std::move(text);
  a.state = state;
  return a;
}

Action emergency() {
  // The gate is built in here, so the caller need not wrap this action.
  Action a{Act::ArmEmergency};
  a.gate = Gate::Emergencies;
  return a;
}

Action hundredMovements() {
  return Action{Act::HundredMovements};
}

Action setSwitch(Switch s, bool on) {
  Action a{Act::SetSwitch};
  a.turns = s;
  a.value = on ? 1 : 0;
  return a;
}

Action hook(HookCall call, int argument) {
  Action a{Act::Hook};
  a.calls = call;
  a.value = argument;
  return a;
}

// Wraps a finished action, as in weather(popup(text, face)). An action has a single gate, so a
// second wrapper replaces the first.
Action weather(Action a) {
  a.gate = Gate::Weather;
  return a;
}

Action newHire(Action a) {
  a.gate = Gate::NewHire;
  return a;
}

namespace {

bool inPhase(const std::string& phase, std::initializer_list<const char*> phases) {
  // Compares the text, not the pointers, because phase is a std::string.
  for (const char* p : phases)
    if (phase == p) return true;
  return false;
}

}  // namespace

std::optional<Spot> arrowSpot(const ArrowTable& table, const std::string& panelText,
                              const std::string& flightPhase, const AircraftType& type) {
  std::optional<Spot> spot;
  for (const ArrowRow& row : table.rows) {
    if (panelText != row.key) continue;
    // A fixed spot wins whatever the phase. Otherwise a phase in neither group leaves the arrow
    // without a spot.
    if (row.always)
      spot = row.always;
    else if (inPhase(flightPhase, {Phase::takeoff_roll, Phase::climbout}))
      spot = row.departing;
    else if (inPhase(flightPhase, {Phase::inbound, Phase::final_approach, Phase::runway_change}))
      spot = row.arriving;
    break;
  }
  // Runs after the rows so that vectors override a matching row, or apply with no match at all.
  // Types are compared by address, so the table must list the same AircraftType objects the
  // aircraft use.
  const auto& exempt = table.exemptTypes;
  if (flightPhase == Phase::vectors && std::find(exempt.begin(), exempt.end(), &type) == exempt.end())
    spot = vectorsSpot;
  return spot;
}

const StateCase* caseFor(const std::vector<StateCase>& cases, int state) {
  for (const StateCase& c : cases)
    if (std::find(c.states.begin(), c.states.end(), state) != c.states.end()) return &c;
  return nullptr;
}

}  // namespace shift
