#pragma once
// What the career shift frame (AirportShift) reads of an airport's record besides its
// streams: the type tables, the one-second checks with their actions and gates, the
// destination arrow, and what each progress state places and opens. An airport's folder
// fills them as data; what only that airport does is its hook's, which a check names.
#include <array>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "flightPlans/CoverKind.h"

class AirportHook;
struct AircraftType;
struct Livery;

namespace shift {

// ---------------------------------------------------------------- switches

// A switch of an airport: a bool member of that airport's hook, which its record names as
// &AirportNHook::member (a misspelt one does not compile). The shift reads and sets it
// through its hook, and only while the hook is of that class.
struct Switch {
  Switch() = default;
  template <class Hook>
  Switch(bool Hook::*member) : member(static_cast<bool AirportHook::*>(member)), hook(&typeid(Hook)) {}
  bool AirportHook::*member = nullptr;
  const std::type_info* hook = nullptr;  // the hook class that holds the member
  explicit operator bool() const { return member != nullptr; }
};

// ---------------------------------------------------------------- hook actions

// An action only one airport has: a member function of that airport's hook, which its
// record names as &AirportNHook::member (a member that takes the check's argument takes an
// int). The shift calls it through its hook, and only while the hook is of that class.
struct HookCall {
  HookCall() = default;
  template <class Hook>
  HookCall(void (Hook::*f)()) : plain(static_cast<void (AirportHook::*)()>(f)), hook(&typeid(Hook)) {}
  template <class Hook>
  HookCall(void (Hook::*f)(int))
      : withArgument(static_cast<void (AirportHook::*)(int)>(f)), hook(&typeid(Hook)) {}
  void (AirportHook::*plain)() = nullptr;
  void (AirportHook::*withArgument)(int) = nullptr;
  const std::type_info* hook = nullptr;  // the hook class that holds the member
};

// ---------------------------------------------------------------- types

// A row of a type table: `livery`, or while the airport's switch `whileOn` is off,
// `otherwise` (a plain livery converts: a table lists its ten liveries, {livery,
// &AirportNHook::aSwitch, otherwise} a row that waits for a switch).
struct TypeRow {
  TypeRow(const Livery& livery) : livery(&livery) {}
  TypeRow(const Livery& livery, Switch whileOn, const Livery& otherwise)
      : livery(&livery), whileOn(whileOn), otherwise(&otherwise) {}
  const Livery* livery;
  Switch whileOn;
  const Livery* otherwise = nullptr;
};

struct TypeTable {
  std::vector<std::string> keys;  // the runway keys this table serves
  std::array<TypeRow, 10> rows;
};

// The table that serves `key`, or nullptr (the aircraft keeps its type).
const TypeTable* tableFor(const std::vector<TypeTable>& tables, const std::string& key);

// ---------------------------------------------------------------- checks

enum class Counter { Movements, Arrivals, Departures };

// Which shift an action waits for. Weather and emergencies are off for a "SEASONED
// VETERAN"; NewHire holds while the profile's rank is "Nervous New Hire".
enum class Gate { Always, Weather, Emergencies, NewHire };

enum class Act {
  Popup,             // text, face
  Spacing,           // value: the new base spacing
  TrafficBash,       // the popup that announces a heavier flow
  OpenFacility,      // facility 1 or 2: popup, flag, cover removed, unlock(state)
  ArmEmergency,      // the level's emergencies armed
  HundredMovements,  // the record's next airport opened if locked; own state 3 unless 4
  SetSwitch,         // the switch on or off (value 1 or 0)
  Hook,              // calls: the airport's own action, value its argument
};

struct Action {
  Act act;
  Gate gate = Gate::Always;
  std::string text;  // a popup's text
  std::string face;  // a popup's face
  Switch turns;      // a switch's
  HookCall calls;    // a hook action's
  double value = 0;  // spacing, switch value, hook argument
  int facility = 0;  // an opening: 1 or 2
  int state = 0;     // an opening: the progress state written
};

Action popup(std::string text, std::string face);
Action spacing(double baseMs);
Action trafficBash();
Action openFacility(int facility, std::string text, int state);
Action emergency();
Action hundredMovements();
Action setSwitch(Switch s, bool on);
Action hook(HookCall call, int argument = 0);
// The action, waiting for its gate.
Action weather(Action a);
Action newHire(Action a);

// A one-shot check: acts at the first tick at which the counter is at least `atLeast`,
// the facility `whileClosed` (1 or 2, 0: none) is still closed and the switch `whileOff`
// (if any) is off. Its flag (event`flag`done) is then set, and each action runs whose gate
// holds.
struct Check {
  int flag;
  int atLeast;
  std::vector<Action> actions;
  Counter counter = Counter::Movements;
  int whileClosed = 0;
  Switch whileOff;
};

// ---------------------------------------------------------------- destination arrow

struct Spot {
  double x, y, rotation;
};

// A panel text's arrow: a runway's departure spot (take-off roll, climb-out) and arrival
// spot (inbound, final approach, runway change); a pad's or base's one spot in every phase.
struct ArrowRow {
  const char* key;
  std::optional<Spot> departing;
  std::optional<Spot> arriving;
  std::optional<Spot> always;
};

struct ArrowTable {
  std::vector<ArrowRow> rows;
  std::vector<const AircraftType*> exemptTypes;  // keep their arrow while on vectors
};

// Where the arrow of an aircraft with that panel text, phase and type goes: nullopt for
// off the field (x -300, y 0, rotation 0).
std::optional<Spot> arrowSpot(const ArrowTable& table, const std::string& panelText,
                              const std::string& flightPhase, const AircraftType& type);
// An aircraft on vectors of a type that is not exempt: the arrow at (-200, -200), 180.
constexpr Spot vectorsSpot{-200, -200, 180};

// ---------------------------------------------------------------- progress states

// What the constructor does for the states listed: the covers, added in order right after
// the background; the facilities already open (the checks that wait while one is closed are
// then spent); the switches pre-set on.
struct StateCase {
  std::vector<int> states;
  std::vector<CoverKind> covers;
  bool facility1 = false, facility2 = false;
  std::vector<Switch> switches;
};

const StateCase* caseFor(const std::vector<StateCase>& cases, int state);

}  // namespace shift
