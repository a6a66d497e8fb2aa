// Airport 5's shift on the career frame: the opening aircraft, the two carrier streams by
// their shares with the carrier types, the helicopter stream, the fourteen one-second
// checks in their list order, the helipad opening, and the destination arrow.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flightPlans/AirportRecord.h"
#include "flightPlans/Airports.h"
#include "game/levels/LevelFixture.h"
#include "general/AircraftType.h"
#include "general/Vocabulary.h"
#include "levels/Level5.h"

using namespace level_test;

namespace {

// Runs an airport 5 shift on the virtual clock and compares what it does with tables of expected
// values. The shift() helper writes the unlock states into the profile, hooks an observer to the
// main object, and only then builds the level, so each test must choose its states in that call.
// Every reported call lands in events, which popups() filters for the popup texts. Tests that need
// a quiet field recycle the opening aircraft first, then move the clock or write movement totals
// straight into the level's book.
class Airport5Shift : public LevelFixture {
 protected:
  // A shift of airport 5 in progress state `state`, airport 6 in `next` (locked: the
  // tutorial's hints run).
  std::shared_ptr<Level5> shift(int state = 0, int next = -1) {
    main->level = 5;
    main->tutorialSeen.skip = true;
    main->currentProfile.setNumber(UserProfile::kUnlocks, 5, state);
    main->currentProfile.setNumber(UserProfile::kUnlocks, 6, next);
    // Installed before the level is built and added, so that calls made while it starts are
    // recorded too. Each call becomes one line, the name and its arguments joined by "|".
    main->levelObserver = [this](const std::string& call, const std::vector<std::string>& args) {
      std::string line = call;
      for (const auto& a : args) line += "|" + a;
      events.push_back(line);
    };
    auto l = std::make_shared<Level5>(*main);
    main->addChild(l);
    return l;
  }
  // The popups asked for, in order (one shown later from the queue is told again).
  std::vector<std::string> popups() const {
    std::vector<std::string> out;
    // The prefix "openPopup|" is 10 characters long, so the text starts at index 10 and runs to
    // the next "|". With no second "|", the length wraps to a huge number and substr stops at the
    // end of the line.
    for (const auto& e : events)
      if (e.rfind("openPopup|", 0) == 0) out.push_back(e.substr(10, e.find('|', 10) - 10));
    return out;
  }
  // Compares addresses, not names: the types are shared static objects, so a copy of one would not
  // match.
  static bool carrierType(const AircraftType* type) {
    return type == &AircraftType::Hawkeye || type == &AircraftType::Tomcat || type == &AircraftType::Viking;
  }
  std::vector<std::string> events;
};

TEST_F(Airport5Shift, TheTwoArrivalsAndTheThreeDeckDeparturesOpenTheShift) {
  auto l = shift();
  struct Row {
    int slot;
    const char* plan;
    const char* phase;
    double x, y, heading, altitude;
    int gate;
  };
  // Gate -1 marks the two aircraft that start in the air; the deck checks below run for the other
  // three. Positions may be off by 3, while heading and altitude must match exactly.
  const Row rows[] = {{0, "Runway_28_arrival", Phase::inbound, 218, 0, 97, 500, -1},
                      {1, "Runway_29_arrival", Phase::inbound, 1006, 779, 298.5, 500, -1},
                      {2, "Apron1_departureORIG", Phase::request_taxi, 322, 90, 195, 0, 6},
                      {3, "Apron1_departure", Phase::request_taxi, 348, 98, 195, 0, 7},
                      {4, "Apron2_departure", Phase::request_taxi, 514, 449, 148, 0, 8}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.plan);
    auto a = l->pool.aircraft[r.slot];
    ASSERT_TRUE(a->active);
    EXPECT_EQ(a->flightPlan->routeName(), r.plan);
    EXPECT_EQ(a->flightPhase, r.phase);
    EXPECT_NEAR(a->posX, r.x, 3);
    EXPECT_NEAR(a->posY, r.y, 3);
    EXPECT_EQ(a->headingAssigned, r.heading);
    EXPECT_EQ(a->altitude, r.altitude);
    EXPECT_TRUE(carrierType(a->type)) << a->type->name;
    if (r.gate > 0) {
      EXPECT_EQ(a->gate, r.gate);
      EXPECT_TRUE(*l->ground.gateTaken(r.gate));
      EXPECT_TRUE(a->body && a->body->visible) << "standing visible on the deck";
      EXPECT_EQ(a->speed, 0);
    }
  }
  // The next pool slot is still free, so the opening traffic stops at five aircraft.
  EXPECT_FALSE(l->pool.aircraft[5]->active);
}

TEST_F(Airport5Shift, TheStreamsDrawHalfAndHalfAndTheHelicoptersComeEvery150Seconds) {
  const auto& streams = airports::record(5).primary;
  // Draws 1, 50, 51 and 100 are the ends of the two halves: 50 still belongs to the first stream
  // and 51 is the first draw of the second.
  for (const auto& [r, route] : std::vector<std::pair<int, std::string>>{{1, "Runway_28_arrival"},
                                                                         {50, "Runway_28_arrival"},
                                                                         {51, "Runway_29_arrival"},
                                                                         {100, "Runway_29_arrival"}})
    EXPECT_EQ(airports::byShare(streams, r)->route, route) << r;

  auto l = shift();
  for (auto& a : l->pool.aircraft) a->recycle();  // the opening traffic out of the way
  // The primary spacing starts at 20000 ms, so 100 ms more lets the first stream aircraft appear.
  // It takes slot 0 because the whole pool was recycled.
  hp.advance(20000 + 100);
  auto first = l->pool.aircraft[0];
  ASSERT_TRUE(first->active);
  EXPECT_EQ(first->flightPhase, Phase::inbound);
  EXPECT_TRUE(carrierType(first->type));
  EXPECT_EQ(first->speed, 140) << "the carrier type keeps the spawn speed";
  EXPECT_EQ(first->altitudeAssigned, 0);
  // The helicopter stream from the first 150 s on (the helipad open from state 0); the
  // special-1 timer creates nothing.
  int helicopters = 0;
  // The clock already stands at 20.1 s, so pass s ends at 21.1 + s seconds. Pass 127, the last
  // that must show no helicopter, ends at 148.1 s, and pass 151 at 172.1 s, past the first 150 s
  // but well before the second. The count restarts in each pass, so it tells how many are flying
  // then, not how many were ever created.
  for (int s = 0; s < 152; ++s) {
    hp.advance(1000);
    helicopters = 0;
    for (auto& a : l->pool.aircraft)
      if (a->active && a->flightPlan && a->flightPlan->routeName() == "Helicopter_arrival") {
        ++helicopters;
        EXPECT_EQ(a->type, &AircraftType::Apache);
      }
    if (s < 128) EXPECT_EQ(helicopters, 0) << s;
  }
  EXPECT_EQ(helicopters, 1);
}

TEST_F(Airport5Shift, TheChecksActInListOrderOncePerShift) {
  auto l = shift();
  for (auto& a : l->pool.aircraft) a->recycle();
  struct Step {
    int moves;
    double spacing;     // the primary spacing after the tick
    int trafficBashes;  // Traffic Bash popups so far
  };
  const char* bash = "Traffic Bash!  Expect a heavier flow of traffic for the next two minutes.";
  // Neighbouring totals pin a threshold: 47 leaves the spacing at 20000 and 48 makes it 18000,
  // just as 279 leaves 14000 and 280 makes it 16000. At 50 the 48 row's condition still holds, yet
  // the spacing stays at 18000, so a row acts once. The last step, 400, shows that nothing more
  // follows.
  const Step steps[] = {{47, 20000, 0},  {48, 18000, 0},  {50, 18000, 1},  {60, 18000, 1},
                        {70, 20000, 1},  {103, 16000, 1}, {105, 16000, 2}, {125, 18000, 2},
                        {198, 15000, 2}, {200, 15000, 3}, {220, 17000, 3}, {245, 14000, 3},
                        {247, 14000, 4}, {279, 14000, 4}, {280, 16000, 4}, {400, 16000, 4}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.moves);
    // The book is overwritten before each one-second tick, so the checks see exactly the total in
    // the table, whatever the traffic has done meanwhile.
    l->book.arrivals = s.moves;
    l->book.departures = 0;
    hp.advance(1000);
    EXPECT_EQ(l->primaryAircraftSpacing, s.spacing);
    // The Traffic Bash rows done so far (a popup shown from the queue is told twice).
    EXPECT_EQ(l->eventDone(2) + l->eventDone(7) + l->eventDone(10) + l->eventDone(13), s.trafficBashes);
  }
  EXPECT_NE(std::find(popups().begin(), popups().end(), bash), popups().end());
  // The helipad was open from the start: no opening at 60. The hundred movements opened
  // airport 6 and wrote this airport's state 3.
  for (const auto& p : popups()) EXPECT_NE(p, "\nYou've unlocked the helipad!");
  EXPECT_EQ(main->currentProfile.number(UserProfile::kUnlocks, 6), 0);
  EXPECT_EQ(main->currentProfile.number(UserProfile::kUnlocks, 5), 3);
}

TEST_F(Airport5Shift, ALockedHelipadOpensAtSixtyAfterTheEarlierRowsOfTheList) {
  // State -1 starts the shift with the helipad closed, unlike the default 0. Airport 6 starts at 0
  // here, so it is not locked.
  auto l = shift(-1, 0);
  EXPECT_FALSE(l->ground.facilityOpen(2));
  for (auto& a : l->pool.aircraft) a->recycle();
  // 70 movements at once: rows 48, 50, 70 and then 60, in list order.
  l->book.arrivals = 70;
  hp.advance(1000);
  EXPECT_TRUE(l->ground.facilityOpen(2));
  // The order shows in the result: the 48 row sets 18000 and the 70 row then brings back 20000.
  // The other way round, the spacing would end at 18000.
  EXPECT_EQ(l->primaryAircraftSpacing, 20000) << "the 70 row after the 48 row";
  std::vector<std::string> expected = {
      "Traffic Bash!  Expect a heavier flow of traffic for the next two minutes.",
      "\nYou've unlocked the helipad!"};
  EXPECT_EQ(popups(), expected);
  EXPECT_EQ(main->currentProfile.number(UserProfile::kUnlocks, 5), 2);
}

TEST_F(Airport5Shift, TheDestinationArrowByPanelTextPhaseAndType) {
  auto l = shift();
  auto a = l->pool.aircraft[10];
  struct Row {
    const char* text;
    const char* phase;
    const AircraftType* type;
    double x, y, rotation;
  };
  // Text, phase and type decide together. "278" points at the runway while inbound but is parked
  // off the field at x -300 during taxi_in. In vectors the Tomcat's arrow goes to -200, -200,
  // while the Apache with "ON HELIPAD" keeps the pad's position.
  const Row rows[] = {
      {"278", Phase::inbound, &AircraftType::Hawkeye, 670, 233, 278},
      {"278", Phase::final_approach, &AircraftType::Tomcat, 670, 233, 278},
      {"286", Phase::climbout, &AircraftType::Viking, 0, 143, 278},
      {"286", Phase::takeoff_roll, &AircraftType::Tomcat, 0, 143, 278},
      {"293", Phase::runway_change, &AircraftType::Viking, 199, 630, 67.5},
      {"295", Phase::climbout, &AircraftType::Hawkeye, 1024, 290, 67.5},
      {"278", Phase::taxi_in, &AircraftType::Hawkeye, -300, 0, 0},
      {"295", Phase::request_taxi, &AircraftType::Viking, -300, 0, 0},
      {"ON HELIPAD", Phase::loading, &AircraftType::Apache, 573, 612, 217},
      {"FROM HELIPAD", Phase::heli_climb, &AircraftType::Apache, 1024, 50, 43},
      {"HELIPAD", Phase::runway_change, &AircraftType::Apache, -300, 0, 0},
      {"278", Phase::vectors, &AircraftType::Tomcat, -200, -200, 180},
      {"ON HELIPAD", Phase::vectors, &AircraftType::Apache, 573, 612, 217},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.text) + " " + r.phase + " " + r.type->name);
    // The aircraft is set up by hand and no time passes, so the arrow depends on these three
    // fields and not on a flight in progress.
    a->panelInfoParameter = r.text;
    a->flightPhase = r.phase;
    a->type = r.type;
    l->showDestination(*a);
    ASSERT_TRUE(l->runwaySelectionIndicator);
    EXPECT_EQ(l->runwaySelectionIndicator->x, r.x);
    EXPECT_EQ(l->runwaySelectionIndicator->y, r.y);
    EXPECT_EQ(l->runwaySelectionIndicator->rotation, r.rotation);
    l->hideDestination();
  }
}

}  // namespace
