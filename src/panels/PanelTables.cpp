/*
 * Describes each panel class as data: a title, its height and button rows made of a caption, a
 * visibility test and a command. Small helpers wrap fixed texts and Aircraft methods as callables,
 * the table functions combine them, and build gathers the results into one list that is made on
 * first use and then only read. Titles, captions and tests are evaluated when a panel is
 * constructed, commands when a button is used. Since a panel gives a slot to the first row that
 * passes, the order of rows sharing a slot decides what is shown.
 */
#include "panels/PanelTables.h"

#include "general/Aircraft.h"
#include "general/Vocabulary.h"

namespace {

using Kind = PanelButtonKind;
using Caption = std::function<std::string(const Aircraft&, const std::string&)>;
using Test = std::function<bool(const Aircraft&)>;
using Command = std::function<void(Aircraft&)>;

Caption text(std::string s) {
  return [s](const Aircraft&, const std::string&) { return s; };
}
// The prefix brings its own trailing space: "LANDING " with "RUNWAY 27L" gives "LANDING RUNWAY
// 27L".
Caption prefixed(std::string s) {
  return [s](const Aircraft&, const std::string& info) { return s + info; };
}
// Binds the method only; the aircraft is supplied when the button is used, so one table serves all
// aircraft.
Command call(void (Aircraft::*m)()) {
  return [m](Aircraft& a) { (a.*m)(); };
}
bool always(const Aircraft&) {
  return true;
}
// The speed already in force is not offered: at slow only "5 - FAST" shows, at fast only "4 -
// SLOW", and at any other step both.
bool notSlow(const Aircraft& a) {
  return a.speedAdjusted != SpeedStep::slow;
}
bool notFast(const Aircraft& a) {
  return a.speedAdjusted != SpeedStep::fast;
}
// A stopForTraffic of -1 means that the aircraft is not giving way.
bool givingWay(const Aircraft& a) {
  return a.stopForTraffic != -1;
}
bool is(const Aircraft& a, const char* instruction) {
  return a.instruction == instruction;
}

// The speed row: "4 - SLOW" on the left, "5 - FAST" on the right.
void speedRow(std::vector<PanelButtonRow>& rows, int row) {
  // The slots are 3 and 4 while the captions say 4 and 5. Keys are matched by caption, so
  // renumbering a caption changes its key and moving a slot does not.
  rows.push_back({3, row, Kind::Left, text("4 - SLOW"), notSlow, call(&Aircraft::slower)});
  rows.push_back({4, row, Kind::Right, text("5 - FAST"), notFast, call(&Aircraft::faster)});
}

PanelTable landing(const std::string& panelClass, const std::string& titlePrefix) {
  PanelTable t{panelClass, -65, prefixed(titlePrefix), {}};
  t.buttons.push_back({1, 1, Kind::Big, text("1 - HOLDING PATTERN"), always, call(&Aircraft::hold)});
  t.buttons.push_back({2, 2, Kind::Big, text("2 - GO AROUND"), always, call(&Aircraft::goAround)});
  speedRow(t.buttons, 3);
  return t;
}

// Has no second button, so the speed row moves up to row 2; its captions keep 4 and 5, which
// leaves the speed keys the same as on the landing panels.
PanelTable airborne(const std::string& panelClass, const std::string& title) {
  PanelTable t{panelClass, -65, text(title), {}};
  t.buttons.push_back({1, 1, Kind::Big, text("1 - HOLDING PATTERN"), always, call(&Aircraft::hold)});
  speedRow(t.buttons, 2);
  return t;
}

// The button is always big and in row 1. Its caption starts with "1" whichever slot is passed, so
// key 1 works for slot 2 as well.
PanelTable oneButton(const std::string& panelClass, double titleY, Caption title, int slot,
                     const std::string& caption, Test shown, Command command) {
  return PanelTable{panelClass,
                    titleY,
                    std::move(title),
                    {{slot, 1, Kind::Big, text(caption), std::move(shown), std::move(command)}}};
}

// The first matching pair wins, and an instruction not in the list gets the otherwise text. The
// list is captured by copy because the returned function outlives this call.
Caption byInstruction(std::vector<std::pair<std::string, std::string>> prefixes, std::string otherwise) {
  return [prefixes, otherwise](const Aircraft& a, const std::string& info) {
    for (const auto& [instruction, prefix] : prefixes)
      if (a.instruction == instruction) return prefix + info;
    return otherwise + info;
  };
}

// Taxiing out: hold short, line up, cleared, immediate; the current clearance is not offered.
PanelTable taxiOut() {
  PanelTable t{"Panel_taxi_out",
               -65,
               byInstruction({{Instruction::line_up, "WILL LINE UP "},
                              {Instruction::cleared_for_takeoff, "CLEARED TAKEOFF "},
                              {Instruction::cleared_immediate_takeoff, "IMMEDIATE TAKEOFF "}},
                             "WILL HOLD SHORT "),
               {}};
  // Defined by exclusion: any instruction other than the three clearances counts as holding short.
  auto holdingShort = [](const Aircraft& a) {
    return !is(a, Instruction::line_up) && !is(a, Instruction::cleared_for_takeoff) &&
           !is(a, Instruction::cleared_immediate_takeoff);
  };
  auto notCleared = [](const Aircraft& a) {
    return !is(a, Instruction::cleared_for_takeoff) && !is(a, Instruction::cleared_immediate_takeoff);
  };
  // Shared by both rows of slot 1; it tests the instruction again when the button is used, so it
  // steps up to line up from holding short and back to hold short from any clearance.
  const Command first = [holdingShort](Aircraft& a) { holdingShort(a) ? a.line_up() : a.hold_short(); };
  const Command second = [notCleared](Aircraft& a) { notCleared(a) ? a.cleared_for_takeoff() : a.line_up(); };
  t.buttons.push_back({1, 1, Kind::Big, text("1 - LINE UP"), holdingShort, first});
  // Must stay after the tested row: placed first, it would take slot 1 every time and "1 - LINE
  // UP" would never show. With a takeoff clearance the panel offers hold short, line up only and
  // immediate takeoff.
  t.buttons.push_back({1, 1, Kind::Big, text("1 - HOLD SHORT"), always, first});
  t.buttons.push_back({2, 2, Kind::Big, text("2 - CLEARED FOR TAKEOFF"), notCleared, second});
  t.buttons.push_back({2, 2, Kind::Big, text("2 - LINE UP ONLY"), always, second});
  // This slot has no fallback row, so it stays empty once the immediate takeoff is given.
  t.buttons.push_back({3, 3, Kind::Big, text("3 - IMMEDIATE TAKEOFF"),
                       [](const Aircraft& a) { return !is(a, Instruction::cleared_immediate_takeoff); },
                       call(&Aircraft::cleared_immediate_takeoff)});
  return t;
}

// Past the hold line: cleared or immediate; the current clearance is not offered.
PanelTable pastHoldLine() {
  PanelTable t{"Panel_past_hold_line",
               -65,
               byInstruction({{Instruction::cleared_for_takeoff, "CLEARED TAKEOFF "},
                              {Instruction::cleared_immediate_takeoff, "IMMEDIATE TAKEOFF "}},
                             "WILL LINE UP "),
               {}};
  auto notCleared = [](const Aircraft& a) {
    return !is(a, Instruction::cleared_for_takeoff) && !is(a, Instruction::cleared_immediate_takeoff);
  };
  // Works as on the taxi-out panel, but line up is the lowest step here; no row leads back to
  // holding short.
  const Command first = [notCleared](Aircraft& a) { notCleared(a) ? a.cleared_for_takeoff() : a.line_up(); };
  // Slots 2 and 3 carry the digits 1 and 2, and slot 1 stays empty.
  t.buttons.push_back({2, 1, Kind::Big, text("1 - CLEARED FOR TAKEOFF"), notCleared, first});
  t.buttons.push_back({2, 1, Kind::Big, text("1 - LINE UP ONLY"), always, first});
  t.buttons.push_back({3, 2, Kind::Big, text("2 - IMMEDIATE TAKEOFF"),
                       [](const Aircraft& a) { return !is(a, Instruction::cleared_immediate_takeoff); },
                       call(&Aircraft::cleared_immediate_takeoff)});
  return t;
}

// Holding short of or crossing a runway on the way in.
PanelTable taxiShort() {
  auto waiting = [](const Aircraft& a) { return is(a, Instruction::hold_short_of_a_runway); };
  PanelTable t{"Panel_taxi_short",
               -65,
               [waiting](const Aircraft& a, const std::string&) {
                 return (waiting(a) ? "HOLDING SHORT " : "CROSSING ") + a.panelInfoParameter;
               },
               {}};
  // Toggles between the two states. With "27L" a waiting aircraft shows "HOLDING SHORT 27L" and "1
  // - CROSS 27L"; otherwise the panel shows "CROSSING 27L" and "1 - HOLD SHORT 27L".
  const Command crossing = [waiting](Aircraft& a) {
    waiting(a) ? a.cross_a_runway() : a.hold_short_of_a_runway();
  };
  t.buttons.push_back(
      {3, 1, Kind::Big,
       [](const Aircraft& a, const std::string&) { return "1 - CROSS " + a.panelInfoParameter; }, waiting,
       crossing});
  t.buttons.push_back(
      {3, 1, Kind::Big,
       [](const Aircraft& a, const std::string&) { return "1 - HOLD SHORT " + a.panelInfoParameter; }, always,
       crossing});
  return t;
}

// Class names must be unique, since the lookup stops at the first match; the order of the tables
// has no other effect.
std::vector<PanelTable> build() {
  const Caption info = [](const Aircraft&, const std::string& i) { return i; };
  std::vector<PanelTable> t;
  t.push_back(landing("Panel_inbound", "LANDING "));
  t.push_back(landing("Panel_final_approach", "LANDING "));
  t.push_back(landing("Panel_runwayChange", "CHANGING TO "));
  t.push_back(airborne("Panel_vectors", "ON VECTORS"));
  t.push_back(airborne("Panel_go_around", "GOING AROUND"));
  {
    PanelTable hold{"Panel_hold", -65, text("HOLDING PATTERN"), {}};
    speedRow(hold.buttons, 2);  // row 1 stays empty
    t.push_back(hold);
  }
  t.push_back(airborne("Panel_climbout", "DEPARTING"));
  t.push_back(oneButton("Panel_landing_roll", -65, prefixed("LANDING "), 2, "1 - EXPEDITE OFF RUNWAY", always,
                        call(&Aircraft::expediteOffRunway)));
  // Title only, with no commands to give.
  t.push_back(PanelTable{"Panel_expedite_off", -20, info, {}});
  // The button appears only while the aircraft gives way to traffic; otherwise the panel is just a
  // title and its close button.
  t.push_back(oneButton("Panel_taxi_in", 0, info, 2, "1 - CONTINUE TAXIING", givingWay,
                        call(&Aircraft::continueTaxiing)));
  t.push_back(taxiShort());
  t.push_back(oneButton("Panel_request_taxi", -65, text("REQUESTING TAXI"), 2, "1 - TAXI FOR DEPARTURE",
                        always, call(&Aircraft::pushBack)));
  t.push_back(taxiOut());
  t.push_back(pastHoldLine());
  t.push_back(oneButton("Panel_takeoff", -65, text("ON TAKEOFF ROLL"), 1, "1 - ABORT TAKEOFF", always,
                        call(&Aircraft::abort_takeoff)));
  t.push_back(oneButton("Panel_heli_dep", -65, text("READY ON HELIPAD"), 2, "1 - CLEARED FOR TAKEOFF", always,
                        call(&Aircraft::cleared_for_takeoff)));
  t.push_back(oneButton("Panel_heli_climb", -15, info, 2, "1 - CONTINUE TAXIING", givingWay,
                        call(&Aircraft::continueTaxiing)));
  return t;
}

}  // namespace

const std::vector<PanelTable>& panelTables() {
  // Built on the first call and never changed afterwards, so the pointers that panels keep into it
  // stay valid.
  static const std::vector<PanelTable> tables = build();
  return tables;
}

// Needs the exact class name; null tells PanelSuper::create to open a bare panel instead.
const PanelTable* panelTable(const std::string& panelClass) {
  for (const auto& t : panelTables())
    if (t.panelClass == panelClass) return &t;
  return nullptr;
}
