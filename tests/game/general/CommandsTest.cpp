/*
 * Gives an aircraft one command at a time and checks the state it leaves: speeds, phase, flight
 * plan, instruction, label, passenger mood and the line spoken back. A test starts a level, places
 * an aircraft with fly(), presets the fields the command should change, calls it and compares. The
 * fixture's observer appends read-backs and alerts to vectors that grow for the whole test, so
 * loops clear readBacks before the command they measure. Tables of cases cover commands whose
 * result depends on the character, the airport or the runway text.
 */
#include <gtest/gtest.h>

#include "flightPlans/GoAround.h"
#include "flightPlans/Hold.h"
#include "flightPlans/Vectors.h"
#include "game/general/CommandFixture.h"
#include "general/AircraftType.h"

using namespace command_test;

namespace {

// One step of a sequence: the command to give and what must hold after it. The speed is the
// absolute result, not a change, and the state is the expected speedAdjusted. Any command other
// than 'S' is flown as faster.
struct SpeedChange {
  char command;  // 'S' slower, 'F' faster
  double speed;
  const char* state;
};

}  // namespace

// A single step multiplies the speed by 1.25 or 0.8, a double one by 1.5625 or 0.64. TIN PUSHER
// doubles every faster step, and a slower one only when coming down from "fast": 140 to 218.75,
// back to 140, 112, then 175. CAUTIOUS CATHY mirrors this, doubling every slower step and a faster
// one only out of "slow". So "normal" names a state and not a fixed speed: it can be 175 or 112 as
// well as 140.
TEST_F(CommandFixture, SpeedStepsFollowTheControllersCharacter) {
  struct Case {
    const char* character;
    std::vector<SpeedChange> steps;
  } cases[] = {
      {"TIN PUSHER", {{'F', 218.75, "fast"}, {'S', 140, "normal"}, {'S', 112, "slow"}, {'F', 175, "normal"}}},
      {"CAUTIOUS CATHY",
       {{'S', 89.6, "slow"}, {'F', 140, "normal"}, {'F', 175, "fast"}, {'S', 112, "normal"}}},
      {"", {{'S', 112, "slow"}, {'F', 140, "normal"}, {'F', 175, "fast"}, {'S', 140, "normal"}}},
      {"SOMEONE ELSE", {{'F', 175, "fast"}, {'S', 140, "normal"}}},
  };
  auto l = start();
  for (const Case& c : cases) {
    main->currentProfile.setProfile(c.character);
    auto a = fly(*l, 5, 300, 300, 300, 140, "vectors");
    // The size of a step depends on the state it starts from, so each sequence must begin at
    // "normal" for its numbers to hold.
    a->speedAdjusted = "normal";
    for (const SpeedChange& s : c.steps) {
      s.command == 'S' ? a->slower() : a->faster();
      EXPECT_DOUBLE_EQ(a->speed, s.speed) << c.character << " " << s.command;
      EXPECT_DOUBLE_EQ(a->speedAssigned, s.speed) << c.character << " " << s.command;
      EXPECT_EQ(a->speedAdjusted, s.state) << c.character << " " << s.command;
    }
  }
}

TEST_F(CommandFixture, SlowerReadsBackAndCostsMoodFasterOnlyReadsBack) {
  auto l = start();
  auto a = fly(*l, 5, 300, 300, 300, 140, "vectors");
  // A round starting mood makes the cost readable: slower() takes 0.2, from 5 to 4.8, and faster()
  // neither takes more nor gives it back.
  l->book.passengerMood = 5;
  a->slower();
  EXPECT_EQ(lastKey(), "slow_down");
  EXPECT_DOUBLE_EQ(l->book.passengerMood, 4.8);
  a->faster();
  EXPECT_EQ(lastKey(), "speed_up");
  EXPECT_DOUBLE_EQ(l->book.passengerMood, 4.8);
}

TEST_F(CommandFixture, ASpeedStepPastTheEndChangesNothingSaysNothingAndCostsNothing) {
  auto l = start();
  auto a = fly(*l, 5, 300, 300, 300, 140, "vectors");
  // Slow, normal, slow: the end of the range is reached after a step in both directions, and the
  // next slower() has nowhere to go.
  a->slower();
  a->faster();
  a->slower();
  ASSERT_EQ(a->speedAdjusted, "slow");
  // Compares against values taken here instead of fixed numbers, so the check holds whatever step
  // sizes the current profile gives.
  const double speed = a->speed;
  const double mood = l->book.passengerMood;
  const size_t said = readBacks.size();
  a->slower();
  EXPECT_EQ(a->speed, speed);
  EXPECT_EQ(l->book.passengerMood, mood);
  EXPECT_EQ(readBacks.size(), said);
  // Two steps are needed to reach the other end, from "slow" through "normal" to "fast".
  a->faster();
  a->faster();
  ASSERT_EQ(a->speedAdjusted, "fast");
  const double fastSpeed = a->speed;
  const size_t said2 = readBacks.size();
  a->faster();
  EXPECT_EQ(a->speed, fastSpeed);
  EXPECT_EQ(readBacks.size(), said2);
}

TEST_F(CommandFixture, GoAroundClimbsOnTheGoAroundPlanWithItsLabel) {
  auto l = start();
  auto a = fly(*l, 5, 300, 300, 200, 140, "final_approach");
  l->book.passengerMood = 5;
  a->goAround();
  EXPECT_TRUE(std::dynamic_pointer_cast<GoAround>(a->flightPlan));
  // The cast would also succeed for a class derived from Vectors, so this rules out a go-around
  // plan that passes as vectors.
  EXPECT_FALSE(std::dynamic_pointer_cast<Vectors>(a->flightPlan));
  EXPECT_EQ(a->flightPhase, "go_around");
  // The climb is only assigned here, from 200 to 500; the speed stays as it was.
  EXPECT_EQ(a->altitudeAssigned, 500);
  EXPECT_EQ(a->speed, 140);
  EXPECT_EQ(lastKey(), "going_around");
  EXPECT_DOUBLE_EQ(l->book.passengerMood, 4.8);
  ASSERT_TRUE(a->textfield);
  EXPECT_EQ(a->textfield->text, "GO AROUND");
}

TEST_F(CommandFixture, HoldKeepsAnEmergencyLabelAndStartsThePattern) {
  auto l = start();
  auto a = fly(*l, 5, 300, 300, 200, 140, "inbound");
  // The label must be up before hold() is called, since the point is that the command does not
  // replace it.
  a->showTextField(true, "EMERGENCY");
  a->hold();
  EXPECT_TRUE(std::dynamic_pointer_cast<Hold>(a->flightPlan));
  EXPECT_EQ(a->flightPhase, "hold");
  EXPECT_EQ(a->altitudeAssigned, 500);
  EXPECT_EQ(lastKey(), "hold_overhead");
  ASSERT_TRUE(a->textfield);
  EXPECT_EQ(a->textfield->text, "EMERGENCY");
}

TEST_F(CommandFixture, ExpediteOffRunway) {
  auto l = start();
  auto jet = fly(*l, 5, 300, 300, 0, 90, "landing_roll");
  jet->type = &AircraftType::B737;
  jet->expediteOffRunway();
  EXPECT_EQ(jet->flightPhase, "expedite_off");
  EXPECT_EQ(jet->speed, 120);
  EXPECT_EQ(jet->speedAssigned, 120);
  EXPECT_EQ(lastKey(), "expedite_off");

  auto fast = fly(*l, 6, 400, 300, 0, 150, "landing_roll");
  fast->type = &AircraftType::B737;
  fast->expediteOffRunway();
  EXPECT_EQ(fast->speed, 150);  // only a slower roll jumps to 120
  // The assigned speed becomes 120 even when the aircraft is rolling faster, so 150 is left to
  // come down to it.
  EXPECT_EQ(fast->speedAssigned, 120);

  auto floatPlane = fly(*l, 7, 500, 300, 0, 60, "landing_roll");
  floatPlane->type = &AircraftType::Float;
  // Drops the two jets' lines, which carry the same key, so that the final check counts only this
  // aircraft. The float plane answers but keeps its phase and speeds.
  readBacks.clear();
  floatPlane->expediteOffRunway();
  EXPECT_EQ(floatPlane->flightPhase, "landing_roll");
  EXPECT_EQ(floatPlane->speed, 60);
  EXPECT_EQ(floatPlane->speedAssigned, 60);
  EXPECT_EQ(keys(), std::vector<std::string>{"expedite_off"});
}

TEST_F(CommandFixture, ContinueTaxiingRemovesTheAircraftInTheWay) {
  auto l = start();
  auto waiting = fly(*l, 5, 300, 300, 0, 40, "taxi_in");
  auto blocker = fly(*l, 9, 320, 300, 0, 0, "taxi_in");
  // Holds the slot number of the aircraft in the way, here the blocker's 9; -1 means none.
  waiting->stopForTraffic = 9;
  waiting->givingWay = true;
  // The heading to return to. It differs from the current 90 so that the restore to 200 shows.
  waiting->headingAssignedBeforeGivingWay = 200;
  waiting->headingAssigned = 90;
  waiting->continueTaxiing();
  EXPECT_FALSE(blocker->active);
  EXPECT_EQ(waiting->stopForTraffic, -1);
  EXPECT_FALSE(waiting->givingWay);
  EXPECT_EQ(waiting->headingAssigned, 200);
  EXPECT_EQ(keys(), std::vector<std::string>{"roger"});

  // Not giving way: nothing at all.
  readBacks.clear();
  // The first call has already cleared givingWay, so this one must return without a word.
  waiting->continueTaxiing();
  EXPECT_TRUE(readBacks.empty());
}

TEST_F(CommandFixture, DepartureClearances) {
  // The command is a pointer to a member function, which lets one loop run all four clearances.
  // The departure flag marks the two take-off clearances, which alone turn the flight into a
  // departure.
  struct Case {
    void (Aircraft::*command)();
    const char* instruction;
    bool departure;
  } cases[] = {
      {&Aircraft::hold_short, "hold_short", false},
      {&Aircraft::line_up, "line_up", false},
      {&Aircraft::cleared_for_takeoff, "cleared_for_takeoff", true},
      {&Aircraft::cleared_immediate_takeoff, "cleared_immediate_takeoff", true},
  };
  auto l = start();
  for (const Case& c : cases) {
    auto a = fly(*l, 5, 300, 300, 0, 0, "taxi_out");
    // Starts from the opposite value so that a take-off clearance has something to change, while
    // hold_short and line_up must leave it alone.
    a->arrivalOrDeparture = "arrival";
    a->instruction = "hold_short";
    a->taxiSpeed = 40;
    a->showTextField(true, "LOW FUEL");
    readBacks.clear();
    (a.get()->*c.command)();
    EXPECT_EQ(a->instruction, c.instruction);
    EXPECT_EQ(a->speed, 40) << c.instruction;
    EXPECT_EQ(a->speedAssigned, 40) << c.instruction;
    // Even hold_short and line_up assign the 400 altitude and the taxi speed, not just the
    // take-offs.
    EXPECT_EQ(a->altitudeAssigned, 400) << c.instruction;
    EXPECT_EQ(a->arrivalOrDeparture, c.departure ? "departure" : "arrival") << c.instruction;
    EXPECT_EQ(keys(), std::vector<std::string>{c.instruction});
    EXPECT_EQ(a->textfieldAdded, !c.departure) << c.instruction;  // take-offs drop the label
  }
}

// The route depends on airport and runway text together: "RUNWAY 03" gives Runway_03_arrival at
// airport 2 but Runway_03_arrival_3 at airport 3, and "RUNWAY 27L" has a row at airport 1 and none
// at 2.
TEST_F(CommandFixture, AbortTakeoffTakesTheArrivalRouteOfItsRunway) {
  struct Case {
    int airport;
    const char* runway;
    const char* route;  // nullptr: no row, the plan stays
  } cases[] = {
      {1, "RUNWAY 18", "Runway_18_arrival"},
      {1, "RUNWAY 05", "Runway_05_arrival"},
      {1, "RUNWAY 27L", "Runway_27L_arrival"},
      {2, "RUNWAY 03", "Runway_03_arrival"},
      {2, "RUNWAY 33", "Runway_33_arrival"},
      {2, "RUNWAY 09", "Runway_09_arrival"},
      {3, "RUNWAY 03", "Runway_03_arrival_3"},
      {3, "RUNWAY 33", "Runway_33_arrival_3"},
      {3, "RUNWAY 27", "Runway_27_arrival"},
      {4, "RUNWAY 06", "Runway_06_arrival"},
      {4, "RUNWAY 10", "Runway_10_arrival"},
      {6, "RUNWAY 34", "Runway_34_arrival"},
      {6, "RUNWAY 27", "Runway_27_arrival_6"},
      {1, "RUNWAY 27R", nullptr},
      {5, "286", nullptr},
      {2, "RUNWAY 27L", nullptr},
  };
  for (const Case& c : cases) {
    main->level = c.airport;
    auto l = start(c.airport);
    auto a = fly(*l, 5, 300, 300, 0, 120, "takeoff_roll");
    // Kept so that the cases without a row can check that the very same plan object is still
    // installed, not merely an equal one.
    auto before = std::make_shared<level_test::CountingPlan>(*a);
    a->flightPlan = before;
    a->panelInfoParameter = c.runway;
    a->instruction = "cleared_for_takeoff";
    a->taxiSpeed = 40;
    l->book.passengerMood = 5;
    readBacks.clear();
    a->abort_takeoff();
    SCOPED_TRACE(std::to_string(c.airport) + " " + c.runway);
    if (c.route) {
      ASSERT_TRUE(a->flightPlan);
      EXPECT_EQ(a->flightPlan->routeName(), c.route);
      EXPECT_EQ(a->flightPhase, "landing_roll");
      EXPECT_EQ(a->speedAssigned, 40);
      EXPECT_EQ(a->speed, 120);  // slows down by its deceleration
      EXPECT_EQ(a->altitudeAssigned, 0);
    } else {
      EXPECT_EQ(a->flightPlan, before);
      EXPECT_EQ(a->flightPhase, "takeoff_roll");
      EXPECT_EQ(a->speedAssigned, 120);
    }
    // From here on the checks apply with or without a route: the instruction, the read-back and
    // the 0.2 of mood do not depend on finding a row.
    EXPECT_EQ(a->instruction, "hold_short");
    EXPECT_EQ(keys(), std::vector<std::string>{"abort_takeoff"});
    EXPECT_DOUBLE_EQ(l->book.passengerMood, 4.8);
    // Takes this case's level off before the next pass starts another on the same main.
    main->removeChild(l.get());
  }
}

// The spoken runway is the panel text without its leading "RUNWAY ", so "RUNWAY 27R" is read back
// as "27R" with the side letter kept.
TEST_F(CommandFixture, CrossingCommandsSpeakTheRunwayToCrossOnce) {
  struct Case {
    const char* text;
    const char* spoken;
  } cases[] = {{"RUNWAY 27R", "27R"}, {"RUNWAY 03", "03"}, {"RUNWAY 27", "27"}, {"RUNWAY 34", "34"}};
  auto l = start();
  for (const Case& c : cases) {
    auto a = fly(*l, 5, 300, 300, 0, 0, "taxi_in_short");
    a->panelInfoParameter = c.text;
    a->instruction = "cross_a_runway";
    readBacks.clear();
    a->hold_short_of_a_runway();
    EXPECT_EQ(a->instruction, "hold_short_of_a_runway");
    EXPECT_EQ(a->flightPhase, "taxi_in_short");
    ASSERT_EQ(readBacks.size(), 1u) << c.text;
    EXPECT_EQ(readBacks[0].key, "hold_short");
    EXPECT_EQ(readBacks[0].runway, c.spoken);

    a->taxiSpeed = 40;
    // From a standstill the crossing must raise the speed to the taxi speed, 0 to 40.
    a->speed = 0;
    a->cross_a_runway();
    EXPECT_EQ(a->instruction, "cross_a_runway");
    EXPECT_EQ(a->speed, 40);
    EXPECT_EQ(a->speedAssigned, 40);
    // The list was not cleared after the hold-short call, so two entries mean that each command
    // spoke exactly once.
    ASSERT_EQ(readBacks.size(), 2u) << c.text;
    EXPECT_EQ(readBacks[1].key, "cross");
    EXPECT_EQ(readBacks[1].runway, c.spoken);
  }
}

// The taxi speed acts as a floor, not a target: 45 is above 40, so both the speed and the assigned
// speed stay at 45.
TEST_F(CommandFixture, CrossingAtSpeedKeepsTheSpeed) {
  auto l = start();
  auto a = fly(*l, 5, 300, 300, 0, 45, "taxi_in_short");
  a->taxiSpeed = 40;
  a->cross_a_runway();
  EXPECT_EQ(a->speed, 45);
  EXPECT_EQ(a->speedAssigned, 45);
}

TEST_F(CommandFixture, RequestTaxiWithAndWithoutARunway) {
  auto l = start();
  auto a = fly(*l, 5, 300, 300, 0, 0, "loading");
  // Set away from "normal" so that the reset done by requestTaxi() can be seen.
  a->speedAdjusted = "slow";
  a->requestTaxi("27");
  EXPECT_EQ(a->arrivalOrDeparture, "departure");
  EXPECT_EQ(a->speedAdjusted, "normal");
  ASSERT_EQ(readBacks.size(), 1u);
  EXPECT_EQ(readBacks[0].key, "request_taxi");
  EXPECT_EQ(readBacks[0].runway, "27");
  a->requestTaxi("");
  ASSERT_EQ(readBacks.size(), 2u);
  EXPECT_EQ(readBacks[1].key, "ready_for_departure");
  EXPECT_EQ(readBacks[1].runway, "");
}

TEST_F(CommandFixture, PushBackReadsBackByAirport) {
  // Counts the calls in place of moving the aircraft, which shows that the command hands the push
  // to the installed plan exactly once.
  struct PushPlan : level_test::CountingPlan {
    using CountingPlan::CountingPlan;
    void pushBack() override { ++pushes; }
    int pushes = 0;
  };
  struct Case {
    int airport;
    const char* key;
    bool labelStays;  // at the carriers every label goes, an emergency's too
  } cases[] = {{1, "on_the_pushback", true}, {4, "on_the_pushback", true}, {5, "roger", false}};
  for (const Case& c : cases) {
    auto l = start(c.airport);
    auto a = fly(*l, 5, 300, 300, 0, 0, "request_taxi");
    auto plan = std::make_shared<PushPlan>(*a);
    a->flightPlan = plan;
    a->showTextField(true, "EMERGENCY");
    readBacks.clear();
    a->pushBack();
    EXPECT_EQ(plan->pushes, 1) << c.airport;
    EXPECT_EQ(keys(), std::vector<std::string>{c.key}) << c.airport;
    EXPECT_EQ(a->textfieldAdded, c.labelStays) << c.airport;
    main->removeChild(l.get());
  }
}

TEST_F(CommandFixture, TutorialAlertsOpenOnceForANewHire) {
  // The fixture's constructor turns tutorials off, so both this flag and the rank must be set for
  // an alert to open.
  main->tutorialSeen.skip = false;
  main->currentProfile.setRank("Nervous New Hire");
  auto l = start();
  auto a = fly(*l, 5, 300, 300, 300, 140, "vectors");
  a->hold();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0],
            "\nYou have assigned a holding pattern.  You can drag it to a landing runway if you wish.");
  EXPECT_TRUE(main->tutorialSeen.holding);
  EXPECT_TRUE(l->paused);
  // The alert has paused the level; it is closed before the second hold(), which must stay silent
  // because the holding flag is now set.
  l->dialogs.closeAlert();
  a->hold();
  EXPECT_EQ(alerts.size(), 1u);
  // The go-around has its own flag, so having seen the holding alert does not suppress this one.
  a->goAround();
  ASSERT_EQ(alerts.size(), 2u);
  EXPECT_EQ(
      alerts[1],
      "\nYou have told the aircraft not to land, and climb straight ahead.  You can drag it to a landing "
      "runway any time.");
}

// Each command fails one condition only: hold() has skip off but the wrong rank, goAround() the
// right rank but skip on.
TEST_F(CommandFixture, NoTutorialForOtherRanksOrWhenSkipped) {
  main->currentProfile.setRank("Trainee");
  main->tutorialSeen.skip = false;
  auto l = start();
  auto a = fly(*l, 5, 300, 300, 300, 140, "vectors");
  a->hold();
  main->currentProfile.setRank("Nervous New Hire");
  main->tutorialSeen.skip = true;
  a->goAround();
  EXPECT_TRUE(alerts.empty());
  // A suppressed alert must not count as seen, or it would be lost once the conditions are met.
  EXPECT_FALSE(main->tutorialSeen.holding);
  EXPECT_FALSE(main->tutorialSeen.missedApproach);
}
