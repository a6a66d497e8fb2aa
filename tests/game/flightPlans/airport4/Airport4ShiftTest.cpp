// Airport 4's shift on the frame: its streams and types, the story rows in their order with
// their popups and props, spacing changes, Traffic Bash, the hundred row, emergencies, the
// sand storm by weather and character, the shuttle guest, the destination arrow.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "flightPlans/airport4/Airport4Hook.h"
#include "game/levels/LevelFixture.h"
#include "general/AircraftType.h"
#include "general/Livery.h"
#include "general/Vocabulary.h"
#include "levels/Level4.h"
#include "platform/display/Canvas.h"

using namespace level_test;

namespace {

// Plays shifts of Level4 and judges them by the calls the level reports and by its own fields. The
// constructor prepares the profile and sets main->levelObserver, which stores each reported call
// in events as one line with its time. shift() then builds a level on that main, and tickAt forces
// a movement count and lets the next one-second tick act on it. The tests search events by the
// start of a line, so the observer has to be in place before shift(), and a test that reuses a
// prefix clears events or counts the earlier matches first.
class Airport4Shift : public LevelFixture {
 protected:
  Airport4Shift() {
    main->level = 4;
    main->currentProfile.setNumber(UserProfile::kUnlocks, 4, 0);  // as the level chooser leaves it
    main->currentProfile.setNumber(UserProfile::kUnlocks, 5, -1);
    // Joins the call and its arguments with bars: a popup becomes openPopup|text|face, a prop
    // prop|add|UFO. The tests match and cut lines by these bars, so a change of the separator or
    // of the argument order breaks their prefixes.
    main->levelObserver = [this](const std::string& call, const std::vector<std::string>& args) {
      std::string line = call;
      for (const auto& a : args) line += "|" + a;
      events.push_back({hp.platform().scheduler.now(), line});
    };
  }
  std::shared_ptr<Level4> shift() {
    auto l = std::make_shared<Level4>(*main);
    main->addChild(l);
    return l;
  }
  // The cast is unchecked and holds only because Level4's hook is an Airport4Hook; a level with
  // another hook would make it undefined behaviour.
  static airport4::Airport4Hook& hook(Level4& l) { return static_cast<airport4::Airport4Hook&>(l.hook()); }
  // The events that start with `prefix`, in order.
  std::vector<std::string> linesOf(const std::string& prefix) const {
    // rfind with start 0 can match only at the beginning, so a prefix that turns up inside a
    // popup's text does not count.
    std::vector<std::string> out;
    for (const auto& e : events)
      if (e.line.rfind(prefix, 0) == 0) out.push_back(e.line);
    return out;
  }
  bool saw(const std::string& prefix) const { return !linesOf(prefix).empty(); }
  // The shift's movement count for the next one-second tick, then that tick.
  void tickAt(Level& l, int moves) {
    // The whole count goes into arrivals and departures is zeroed, so the sum is exactly moves
    // whatever was booked before. The tests that use this first advance 500 ms, which puts each
    // call halfway between two ticks and gives it exactly one.
    l.book.arrivals = moves;
    l.book.departures = 0;
    hp.advance(1000);
  }
  // Every aircraft of the pool in play, standing still (so that nothing collides).
  static void fillPool(Level& l) {
    for (auto& a : l.pool.aircraft) {
      a->active = true;
      a->speed = a->speedAssigned = 0;
    }
  }

  struct Event {
    double ms;
    std::string line;
  };
  std::vector<Event> events;
};

TEST_F(Airport4Shift, OpensWithTwoArrivalsAndSpawnsOnBothRunwaysHalfAndHalf) {
  auto l = shift();
  struct Opening {
    int slot;
    const char* route;
    double x, y, heading;
  } openings[] = {{0, "Runway_10_arrival", 0, 214, 93.3}, {1, "Runway_06_arrival", 136, 724, 63.1}};
  for (const auto& o : openings) {
    auto& a = *l->pool.aircraft[o.slot];
    EXPECT_EQ(a.flightPlan->routeName(), o.route);
    EXPECT_EQ(a.posX, o.x);
    EXPECT_EQ(a.posY, o.y);
    EXPECT_EQ(a.heading, o.heading);
    EXPECT_EQ(a.altitude, 500);
    EXPECT_EQ(a.flightPhase, Phase::inbound);
  }
  EXPECT_EQ(l->primaryAircraftSpacing, 16000);
  EXPECT_FALSE(l->specialActivity1_timer);
  EXPECT_FALSE(l->specialActivity2_timer);
  EXPECT_FALSE(main->isChallenge);

  // 2000 spawns of the primary stream: both runways about half each, from their entries.
  std::map<std::string, int> byRoute;
  for (int i = 0; i < 2000; ++i) {
    // Slots 0 and 1 keep the opening arrivals. Putting the others back makes slot 2 the first free
    // one, which is why each new aircraft is read from there.
    for (auto& a : l->pool.aircraft)
      if (a->arrayPos > 1 && a->active) a->recycle();
    l->createPrimaryAircraft();
    auto& a = *l->pool.aircraft[2];
    ASSERT_TRUE(a.active);
    ++byRoute[a.flightPlan->routeName()];
    const bool on10 = a.flightPlan->routeName() == "Runway_10_arrival";
    EXPECT_EQ(a.heading, on10 ? 93.3 : 63.1);
    if (i == 0) {
      EXPECT_EQ(a.posX, -300);
      EXPECT_EQ(a.posY, on10 ? 197 : 946);
      EXPECT_EQ(a.altitude, 800);
    }
  }
  // An even choice over 2000 spawns has a standard deviation of about 22, so 920 to 1080 leaves
  // more than three on each side.
  EXPECT_NEAR(byRoute["Runway_10_arrival"], 1000, 80);
  EXPECT_NEAR(byRoute["Runway_06_arrival"], 1000, 80);
}

TEST_F(Airport4Shift, BothRunwaysDrawTheirTypesFromOneTableWithTheTomcatAtItsSpeedHere) {
  auto l = shift();
  auto& a = *l->pool.aircraft[5];
  std::map<std::string, int> drawn;
  // Even draws ask for runway 10 and odd ones for 06, 2500 each, and all land in one tally.
  for (int i = 0; i < 5000; ++i) ++drawn[l->randomlyChooseAircraftType(a, i % 2 ? "06" : "10")->key];
  const std::map<std::string, double> share = {
      {"C17", 0.1}, {"LR35_red", 0.1}, {"B737_red", 0.6}, {"Tomcat", 0.1}, {"DH8_blue", 0.1}};
  // The loop below looks up only the types of the table; a sixth type drawn would show up here.
  EXPECT_EQ(drawn.size(), share.size());
  // The margin is 125 draws for each type: 375 to 625 where the share is 0.1, and 2875 to 3125 for
  // B737_red.
  for (const auto& [key, p] : share) EXPECT_NEAR(drawn[key], 5000 * p, 5000 * 0.025) << key;

  a.setAircraftType(Livery::Tomcat);
  EXPECT_EQ(a.arrivalSpeed, 190);
  EXPECT_EQ(a.departureSpeed, 600);
  EXPECT_EQ(a.rotationSpeed, 200);
  EXPECT_EQ(a.speed, 190);
}

TEST_F(Airport4Shift, TheStoryPlaysRowByRowAtItsMovementCounts) {
  // Without weather no sand storm starts, so its prop and popup cannot come between the rows.
  main->weather = false;
  auto l = shift();
  hp.advance(500);
  struct Row {
    int moves;
    std::string expect;  // the start of the row's event line
    std::string face;    // a popup's face
  } rows[] = {
      {8, "openPopup|\nThe military will hold training exercises north", Face::supervisor_neutral},
      {11, "prop|add|MilitaryTraining", ""},
      {20, "openPopup|\nThe military has announced top-secret experiments", Face::supervisor_neutral},
      {25, "openPopup|\nPassengers are reporting strange sightings", Face::stewardess_neutral},
      {30, "openPopup|\nTower, we're seeing a very unusual weather phenomenon", Face::pilot},
      {35, "openPopup|We're getting reports of a strange red glow", Face::supervisor_neutral},
      {38, "prop|add|SkyGas", ""},
      {45, "openPopup|\nTower, something bright just flashed", Face::pilot},
      {50, "openPopup|\nPassengers report very bright flashes", Face::stewardess_neutral},
      {51, "prop|add|LightFlash", ""},
      {53, "prop|add|LightFlash", ""},
      {55, "prop|add|LightFlash", ""},
      {57, "prop|add|LightFlash", ""},
      {61, "openPopup|\nTower, we have an unidentified flying object", Face::pilot},
      {66, "openPopup|\nAnother UFO sighting", Face::pilot},
      {71, "prop|add|UFO", ""},
      {76, "openPopup|\nTower... our aircraft is being taken over", Face::pilot},
      {78, "openPopup|\nHelp!  Somebody, please help us!", Face::pilot},
      {85, "openPopup|\nThe military will shortly test an experimental missile.", Face::supervisor_neutral},
      {86, "prop|add|Missile", ""},
      {87, "prop|add|Missile", ""},
      {88, "prop|add|Missile", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.moves);
    // The tick one short of the row uses up what lies between it and the row before. For the row
    // at 20, the tick at 19 takes the spacing change at 15, and the next tick has only the row
    // itself left.
    tickAt(*l, r.moves - 1);
    const size_t before = events.size();
    tickAt(*l, r.moves);
    // Aircraft may spawn in the same tick, so their lines are left out before the first event is
    // taken.
    std::vector<std::string> ofTick;
    for (size_t i = before; i < events.size(); ++i)
      if (events[i].line.rfind("spawn|", 0) != 0) ofTick.push_back(events[i].line);
    ASSERT_FALSE(ofTick.empty());
    const std::string& line = ofTick.front();  // the row's event comes first in its tick
    EXPECT_EQ(line.compare(0, r.expect.size(), r.expect), 0) << line;
    // The face is the last argument, so it is what follows the last bar; prop rows have no face to
    // compare.
    if (!r.face.empty()) EXPECT_EQ(line.substr(line.rfind('|') + 1), r.face) << line;
  }
  EXPECT_TRUE(hook(*l).testRange.awry);
  EXPECT_EQ(linesOf("prop|add|Missile").size(), 3u);
  // The last missile was fired in the tick just run, so this is enough frames for its flight to
  // end and the seeker to start.
  hp.runFrames(Missile::flightFrames + 1);
  EXPECT_EQ(linesOf("prop|add|HeatSeeker").size(), 1u);
  hp.advance(5000);
  EXPECT_TRUE(saw(std::string("openPopup|") + TestRange::closingMessage));
  // The storm waits for the weather: none here.
  EXPECT_FALSE(saw("prop|add|SpriteSheet_sand"));
}

TEST_F(Airport4Shift, RowsPassedInOneTickRunTogetherInTheirListOrder) {
  auto l = shift();
  hp.advance(500);
  // The count goes straight to 88, so this one tick has to run each row on the way, in order.
  tickAt(*l, 88);
  // Each line is cut at its second bar, which turns prop|add|UFO into prop|add and takes the face
  // off a popup.
  std::vector<std::string> story;
  for (const auto& e : events)
    if (e.line.rfind("openPopup|", 0) == 0 || e.line.rfind("prop|add|", 0) == 0)
      story.push_back(e.line.substr(0, e.line.find('|', e.line.find('|') + 1)));
  const std::vector<std::string> order = {
      "openPopup|\nThe military will hold training exercises north of the airport today.",
      "prop|add",  // the formation
      "openPopup|\nThe military has announced top-secret experiments north of the airport.",
      "openPopup|\nPassengers are reporting strange sightings north of the airport.",
      "openPopup|\nTower, we're seeing a very unusual weather phenomenon up here.",
      "openPopup|We're getting reports of a strange red glow in the sky.  Can you see it from the tower?",
      "prop|add",  // the glow
      "openPopup|\nTower, something bright just flashed across our windscreen!",
      "openPopup|\nPassengers report very bright flashes on the starboard side!",
      "prop|add",
      "prop|add",
      "prop|add",
      "prop|add",  // four flashes
      "openPopup|\nTower, we have an unidentified flying object in sight!",
      "openPopup|\nAnother UFO sighting, to the north of the field!",
      "prop|add",  // the UFO
      "openPopup|\nTower... our aircraft is being taken over by a strange force!",
      "openPopup|\nHelp!  Somebody, please help us!",
      "openPopup|\nThe military will shortly test an experimental missile.",
      "prop|add",
      "prop|add",
      "prop|add",  // three missiles
  };
  EXPECT_EQ(story, order);
  EXPECT_EQ(l->primaryAircraftSpacing, 16000);  // 15: 20000, then 73: 16000 again
  // The three fly together; only the end of the third launches the one seeker.
  hp.runFrames(Missile::flightFrames + 1);
  EXPECT_EQ(linesOf("prop|remove|Missile").size(), 3u);
  EXPECT_EQ(linesOf("prop|add|HeatSeeker").size(), 1u);
}

TEST_F(Airport4Shift, SpacingChangesAndTrafficBashesComeAtTheirCounts) {
  auto l = shift();
  hp.advance(500);
  const struct {
    int moves;
    double spacing;
    bool bash;
  } rows[] = {{15, 20000, false},  {73, 16000, false},  {103, 10000, false}, {105, 10000, true},
              {125, 15000, false}, {198, 10000, false}, {200, 10000, true},  {230, 15000, false},
              {246, 9000, false},  {248, 9000, true},   {280, 13000, false}};
  for (const auto& r : rows) {
    tickAt(*l, r.moves - 1);
    // Earlier bashes stay in events, so the number so far is taken before the tick and at most one
    // may be added.
    const size_t bashes = linesOf("openPopup|Traffic Bash!").size();
    auto timer = l->primaryAircraft_timer;
    tickAt(*l, r.moves);
    EXPECT_EQ(l->primaryAircraftSpacing, r.spacing) << r.moves;
    EXPECT_EQ(linesOf("openPopup|Traffic Bash!").size(), bashes + (r.bash ? 1 : 0)) << r.moves;
    // A bash row keeps the spacing of the row two counts earlier, 10000 at both 103 and 105, so
    // the rebuilt timer is asked for only on the other rows.
    if (!r.bash) EXPECT_NE(l->primaryAircraft_timer, timer) << r.moves << ": the timer is rebuilt";
  }
}

TEST_F(Airport4Shift, TheHundredthMovementOpensAirportFiveAndRecordsItsAward) {
  auto l = shift();
  hp.advance(500);
  tickAt(*l, 99);
  // The hundredth movement is booked for real instead of being forced, because the award is
  // expected from the booking itself, before the next tick; the unlocking is looked for after that
  // tick.
  l->book.adjustCount(Booking::arrival, 1500);
  EXPECT_TRUE(saw("openPopup|\nAchievement Award:100 Planes Moved!|supervisor_happy"));
  hp.advance(1000);
  EXPECT_TRUE(saw("openPopup|\nLevel 5 is now unlocked!|supervisor_neutral"));
  EXPECT_TRUE(saw("unlock|5|0"));
  EXPECT_TRUE(saw("unlock|4|3"));
  EXPECT_EQ(main->currentProfile.number(UserProfile::kMaxPlanesMoved, 4), 100);
}

TEST_F(Airport4Shift, TheSandStormAndTheEmergenciesWaitForTheirSwitchesAndTheCharacter) {
  const struct {
    const char* character;
    bool weather, emergencies;
    bool storm, armed;
  } cases[] = {{"COCKY NEW HIRE", true, true, true, true},
               {"SEASONED VETERAN", true, true, false, false},
               {"COCKY NEW HIRE", false, true, false, true},
               {"COCKY NEW HIRE", true, false, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.character) + (c.weather ? " weather" : "") +
                 (c.emergencies ? " emergencies" : ""));
    // The cases share one fixture; lines of an earlier storm would satisfy saw in a case that
    // expects none.
    events.clear();
    main->currentProfile.setProfile(c.character);
    main->weather = c.weather;
    main->emergencies = c.emergencies;
    auto l = shift();
    hp.advance(500);
    tickAt(*l, 0);
    EXPECT_FALSE(saw("prop|add|SpriteSheet_sand"));
    tickAt(*l, 1);  // the storm starts at the first tick with a movement
    EXPECT_EQ(saw("prop|add|SpriteSheet_sand"), c.storm);
    SandStorm& storm = hook(*l).testRange.sandStorm;
    EXPECT_EQ(storm.running(), c.storm);
    if (c.storm) {
      EXPECT_EQ(l->getChildAt(l->numChildren() - 1), storm.canvas);
      // The popup must be out once the storm has run startCounter minus popupAt frames.
      hp.runFrames(SandStorm::startCounter - SandStorm::popupAt);
      EXPECT_TRUE(saw(std::string("openPopup|") + SandStorm::popupText + "|supervisor_neutral"));
    }
    tickAt(*l, 149);
    EXPECT_FALSE(l->emergencies);
    tickAt(*l, 150);
    EXPECT_EQ(l->emergencies, c.armed);
    // Cleared by hand, so that a flag found set after 225 comes from a second arming and is not
    // left from 150.
    l->emergencies = false;
    tickAt(*l, 225);
    EXPECT_EQ(l->emergencies, c.armed);
    l->close("showProfile");
  }
}

TEST_F(Airport4Shift, TheShuttleComesAt130IntoTheFirstFreeSlotWithItsTrophy) {
  auto l = shift();
  hp.advance(500);
  for (int slot : {2, 3, 5}) l->pool.aircraft[slot]->active = true;  // slot 4 is the first free
  tickAt(*l, 129);
  EXPECT_FALSE(saw("achievements"));
  const size_t bottomOfSlot4 = static_cast<size_t>(l->getChildIndex(l->pool.aircraft[4].get()));
  l->book.arrivals = 130;
  // tickAt would let the shuttle fly on for half a second. Here 500 + 1000 + 501 ms stops 1 ms
  // past the tick at 2000, with one frame flown.
  hp.advance(501);  // to the frame of the next tick
  auto& shuttle = *l->pool.aircraft[4];
  ASSERT_TRUE(shuttle.active);
  EXPECT_EQ(shuttle.type, &AircraftType::SpaceShuttle);
  EXPECT_EQ(shuttle.flightPlan->routeName(), "Runway_10_arrival");
  EXPECT_EQ(shuttle.flightPhase, Phase::inbound);
  EXPECT_NEAR(shuttle.posX, -300, 1.6);  // it has flown the frame of its tick
  EXPECT_NEAR(shuttle.posY, 197, 0.1);
  EXPECT_EQ(shuttle.heading, 93.3);
  EXPECT_EQ(shuttle.altitudeAssigned, 0);
  EXPECT_EQ(shuttle.speed, 220);        // the type's arrival speed
  EXPECT_FALSE(shuttle.body->visible);  // until its route's entry point shows it
  EXPECT_EQ(static_cast<size_t>(l->getChildIndex(&shuttle)), bottomOfSlot4) << "not restacked";
  EXPECT_TRUE(saw("spawn|slot|4|Runway_10_arrival|SpaceShuttle"));
  EXPECT_TRUE(saw("achievements|shuttle"));
  EXPECT_TRUE(saw(std::string("openPopup|") + airport4::Airport4Hook::shuttlePopup + "|supervisor_happy"));
  // Recorded at once, before it lands, in the profile in play and the store.
  EXPECT_TRUE(main->currentProfile.achievement("shuttle"));
  // Read back from the store's first saved record, which shows that the trophy was written there
  // and not only into the profile in play.
  auto stored = UserProfile::of(main->storeData()->get("savedProfileArray").asList()->items[0].asRecord());
  EXPECT_TRUE(stored.achievement("shuttle"));
  tickAt(*l, 131);
  EXPECT_EQ(linesOf("achievements").size(), 1u);
}

TEST_F(Airport4Shift, WithEveryPoolSlotInPlayNoShuttleComesAndNoTrophyIsRecorded) {
  auto l = shift();
  hp.advance(500);
  fillPool(*l);
  // The opening arrivals have already reported their spawns, which would match the prefix looked
  // for below.
  events.clear();
  tickAt(*l, 130);
  EXPECT_FALSE(saw("spawn|"));
  EXPECT_FALSE(saw("achievements"));
  EXPECT_FALSE(saw(std::string("openPopup|") + airport4::Airport4Hook::shuttlePopup));
  EXPECT_FALSE(main->currentProfile.achievement("shuttle"));
}

TEST_F(Airport4Shift, TheDestinationArrowMarksRunwaysByPanelTextAndPhase) {
  auto l = shift();
  auto& a = *l->pool.aircraft[0];
  // A pair the arrow does not know, such as RUNWAY 99 or a taxiing aircraft, gives x -300, left of
  // the field. Climbing out gives the right edge, 1024, while an arriving phase gives a place on
  // the field: 484, 544 for 06.
  const struct {
    const char* text;
    const char* phase;
    double x, y, rotation;
  } rows[] = {
      {"RUNWAY 06", Phase::takeoff_roll, 1024, 248, 63}, {"RUNWAY 06", Phase::climbout, 1024, 248, 63},
      {"RUNWAY 06", Phase::inbound, 484, 544, 63},       {"RUNWAY 06", Phase::runway_change, 484, 544, 63},
      {"RUNWAY 10", Phase::climbout, 1024, 258, 93},     {"RUNWAY 10", Phase::final_approach, 414, 248, 93},
      {"RUNWAY 10", Phase::taxi_in, -300, 0, 0},         {"RUNWAY 10", Phase::vectors, -200, -200, 180},
      {"RUNWAY 99", Phase::inbound, -300, 0, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.text) + " " + r.phase);
    a.panelInfoParameter = r.text;
    a.flightPhase = r.phase;
    l->showDestination(a);
    ASSERT_TRUE(l->runwaySelectionIndicator);
    EXPECT_EQ(l->runwaySelectionIndicator->x, r.x);
    EXPECT_EQ(l->runwaySelectionIndicator->y, r.y);
    EXPECT_EQ(l->runwaySelectionIndicator->rotation, r.rotation);
    l->hideDestination();
  }
}

}  // namespace
