// The career shift frame on airport 1: spawns by shares and timers, the checks with their
// flags and gates, spacing changes, facility openings with their covers and unlock writes,
// the works held while paused, the snow episodes, the awards, the destination arrow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flightPlans/Cover.h"
#include "flightPlans/airport1/Airport1Hook.h"
#include "game/levels/LevelFixture.h"
#include "general/AircraftType.h"
#include "general/Vocabulary.h"
#include "levels/Level1.h"

using namespace level_test;

namespace {

// Runs a real Level1 on a simulated clock and judges it by the log of observer calls that it
// leaves. shift() puts the progress state in the profile, installs the observer and only then
// builds the level, so that the spawns at the shift's start are in the log too. A test then sets
// the movement counters, advances the clock over the next one-second tick, which runs the rows
// that have become due, and asks saw() or timesOf() what happened and when. Counters must
// therefore be set before the tick meant to read them, and profile and weather switches before
// shift().
class ShiftFrameTest : public LevelFixture {
 protected:
  // A shift of airport 1 in progress state `state`, its events recorded.
  std::shared_ptr<Level1> shift(int state = 0) {
    main->currentProfile.setNumber(UserProfile::kUnlocks, 1, state);
    main->currentProfile.setNumber(UserProfile::kUnlocks, 2, 0);  // as the level chooser leaves it
    // The name and its arguments are joined with bars, so unlock with 1 and 1 is kept as
    // "unlock|1|1"; the prefixes given to saw() and timesOf() follow this form.
    main->levelObserver = [this](const std::string& call, const std::vector<std::string>& args) {
      std::string line = call;
      for (const auto& a : args) line += "|" + a;
      events.push_back({hp.platform().scheduler.now(), line});
    };
    auto l = std::make_shared<Level1>(*main);
    main->addChild(l);
    return l;
  }
  // The cast is unchecked, so it holds only for a level whose hook really is an Airport1Hook.
  static airport1::Airport1Hook& hooks(Level1& l) { return static_cast<airport1::Airport1Hook&>(l.hook()); }
  // The times of the events that start with `prefix`.
  std::vector<double> timesOf(const std::string& prefix) const {
    std::vector<double> t;
    for (const auto& [ms, line] : events)
      if (line.rfind(prefix, 0) == 0) t.push_back(ms);
    return t;
  }
  // Searches the log of the whole test, so a test that runs several shifts has to clear events
  // before each one.
  bool saw(const std::string& prefix) const { return !timesOf(prefix).empty(); }
  // Sets the counters just before the next one-second tick.
  void movements(Level& l, int n) {
    // The rows look at arrivals and departures together; with departures at 0 the total is exactly
    // n.
    l.book.arrivals = n;
    l.book.departures = 0;
  }

  // ms is the scheduler's clock at the call, which is the shift's age only for a shift that
  // started at time 0.
  struct Event {
    double ms;
    std::string line;
  };
  std::vector<Event> events;
};

TEST_F(ShiftFrameTest, TheOpeningAircraftAndThePrimaryStreamsComeOnTheirTimer) {
  auto l = shift();
  EXPECT_EQ(l->pool.aircraft[0]->flightPlan->routeName(), "Runway_18_arrival");
  EXPECT_EQ(l->pool.aircraft[0]->altitude, 550);
  EXPECT_EQ(l->pool.aircraft[1]->flightPlan->routeName(), "Runway_27R_arrival");
  EXPECT_EQ(l->pool.aircraft[1]->altitude, 600);
  EXPECT_EQ(timesOf("spawn|slot|0|Runway_18_arrival|").size(), 1u);
  // The first interval is 22500 ms: at 22400 slot 2 must still be empty, and 200 ms later it must
  // be filled.
  hp.advance(22400);
  EXPECT_FALSE(l->pool.aircraft[2]->active);
  hp.advance(200);
  ASSERT_TRUE(l->pool.aircraft[2]->active);
  EXPECT_EQ(l->pool.aircraft[2]->flightPhase, Phase::inbound);
  // Its type comes from the runway table (a 737 or a 747).
  const AircraftType* type = l->pool.aircraft[2]->type;
  EXPECT_TRUE(type == &AircraftType::B737 || type == &AircraftType::B747) << type->name;
}

TEST_F(ShiftFrameTest, ASpacingChangeRestartsThePrimaryTimer) {
  auto l = shift();
  // Stopping at half a second keeps the clock between two ticks, so counters set here are read by
  // exactly one known tick.
  hp.advance(10500);
  movements(*l, 104);  // every row up to 104 acts at the tick of 11 s
  hp.advance(1000);
  movements(*l, 105);  // the spacing change to 15000 at 12 s
  hp.advance(1000);
  EXPECT_EQ(l->primaryAircraftSpacing, 15000);
  const auto spawnsAfter = [&](double from) {
    std::vector<double> t;
    for (double ms : timesOf("spawn|"))
      if (ms > from) t.push_back(ms);
    return t;
  };
  // The clock goes from 12.5 s to 52.5 s. The change at 12 s gives 12 + 15 = 27 s and then 42 s;
  // the next spawn, at 57 s, is out of reach.
  hp.advance(40000);
  // Not at 22.5 s: one full new interval after the change, then every 15 s.
  const std::vector<double> expected = {27000, 42000};
  EXPECT_EQ(spawnsAfter(12000), expected);
}

TEST_F(ShiftFrameTest, ASpawnTickWhilePausedIsLostAndNotMadeUpAfterThePause) {
  auto l = shift();
  hp.advance(20000);
  l->pause();
  hp.advance(5000);  // the tick of 22.5 s falls in the pause
  l->unPause();
  // This reaches 44 s, just short of 2 x 22.5 = 45 s. A tick made up after the pause, or a timer
  // restarted by it at 25 s or later, would break the counts and times below.
  hp.advance(19000);
  EXPECT_EQ(timesOf("spawn|").size(), 2u);  // the opening aircraft only
  hp.advance(2000);                         // 45 s
  EXPECT_EQ(timesOf("spawn|").size(), 3u);
  EXPECT_EQ(timesOf("spawn|").back(), 45000);
}

TEST_F(ShiftFrameTest, TheRowAt135WithWeatherOffChangesTheSpacingOnce) {
  main->weather = false;
  auto l = shift();
  hp.advance(4500);
  movements(*l, 134);
  hp.advance(1000);  // 5 s: rows up to 134 (the last spacing there is 15000)
  movements(*l, 135);
  hp.advance(1000);  // 6 s: the row at 135
  EXPECT_EQ(l->primaryAircraftSpacing, 22500);
  // Taken after the change, so that a row acting again on one of the next 30 ticks would show up
  // as a different timer.
  auto timer = l->primaryAircraft_timer;
  hp.advance(30000);
  EXPECT_EQ(l->primaryAircraft_timer, timer) << "the timer was built again";
  // The two opening aircraft come at 0, the next at 6 + 22.5 = 28.5 s. If the row restarted the
  // timer at every tick, no interval would ever run out and the third spawn would be missing.
  const std::vector<double> spawns = {0, 0, 28500};
  EXPECT_EQ(timesOf("spawn|"), spawns);
  EXPECT_FALSE(saw("openPopup|\nThe weather office"));
  EXPECT_FALSE(saw("prop|add|SnowOverlay1"));
}

TEST_F(ShiftFrameTest, RunwayO5AndTheHelipadOpenAt30And50MovementsWithTheirPopupsCoversAndStates) {
  auto l = shift(0);
  ASSERT_TRUE(l->construction);
  ASSERT_TRUE(l->helipadCover);
  // The level drops its own pointer when the runway opens, while the picture is still fading; this
  // copy lets the test follow it until it has left the display list.
  auto works = l->construction;
  hp.advance(500);
  movements(*l, 30);
  hp.advance(1000);
  EXPECT_TRUE(saw("openPopup|\nCongratulations, you've unlocked a new runway!|supervisor_happy"));
  EXPECT_TRUE(saw("unlock|1|1"));
  EXPECT_EQ(main->currentProfile.number(UserProfile::kUnlocks, 1), 1);
  EXPECT_TRUE(l->ground.facilityOpen(1));
  EXPECT_FALSE(l->construction);
  EXPECT_FALSE(hooks(*l).constructionInProgress);
  EXPECT_EQ(works->parent(), l.get());  // fading out over 2 s
  hp.advance(2100);
  EXPECT_EQ(works->parent(), nullptr);

  movements(*l, 50);
  hp.advance(1000);
  EXPECT_TRUE(saw("openPopup|\nYou've unlocked the helipad!|supervisor_happy"));
  EXPECT_TRUE(saw("unlock|1|2"));
  EXPECT_TRUE(l->ground.facilityOpen(2));
  hp.advance(2100);
  EXPECT_FALSE(l->helipadCover);

  // The special streams keep the phase of the shift's start: the first runway-05 arrival
  // at 150 s, the first helicopter at 210 s.
  hp.advance(220000 - hp.platform().scheduler.now());
  // The counts agree only if every spawn line has the slot form.
  EXPECT_EQ(timesOf("spawn|slot|").size(), timesOf("spawn|").size());
  std::vector<double> runway05, helicopters;
  for (const auto& e : events) {
    if (e.line.find("|Runway_05_arrival|") != std::string::npos) runway05.push_back(e.ms);
    if (e.line.find("|Helicopter_arrival|Apache") != std::string::npos) helicopters.push_back(e.ms);
  }
  // The whole list is compared, so an extra runway 05 arrival before 220 s fails just as a late
  // one does.
  EXPECT_EQ(runway05, std::vector<double>{150000});
  EXPECT_EQ(helicopters, std::vector<double>{210000});
}

TEST_F(ShiftFrameTest, EachProgressStatePlacesItsCoversAndOpensItsFacilities) {
  const struct {
    int state;
    bool works, helipadCover, runway05, helipad;
  } cases[] = {{-1, false, false, false, false}, {0, true, true, false, false},
               {1, false, true, true, false},    {2, false, false, true, true},
               {3, false, false, true, true},    {4, false, false, true, true}};
  // State -1 has neither covers nor open facilities, 0 has both covers, 1 has runway 05 open, and
  // from 2 on both are open. The level is built directly, without shift(), because its
  // construction alone must give this result.
  for (const auto& c : cases) {
    main->currentProfile.setNumber(UserProfile::kUnlocks, 1, c.state);
    auto l = std::make_shared<Level1>(*main);
    EXPECT_EQ(l->construction != nullptr, c.works) << c.state;
    EXPECT_EQ(l->helipadCover != nullptr, c.helipadCover) << c.state;
    EXPECT_EQ(l->ground.facilityOpen(1), c.runway05) << c.state;
    EXPECT_EQ(l->ground.facilityOpen(2), c.helipad) << c.state;
    // Flags 4 and 8 belong to the opening checks of runway 05 and the helipad. They start as done
    // where the facility is already open, so that its opening does not run a second time.
    EXPECT_EQ(l->eventDone(4), c.runway05) << c.state;
    EXPECT_EQ(l->eventDone(8), c.helipad) << c.state;
    EXPECT_EQ(hooks(*l).constructionInProgress, c.works) << c.state;
    for (const auto& cover : {l->construction, l->helipadCover})
      if (cover) EXPECT_FALSE(cover->mouseEnabled) << c.state;
  }
}

TEST_F(ShiftFrameTest, TheWorksStandStillExactlyWhileTheShiftIsPaused) {
  auto l = shift(0);
  auto works = l->construction;
  ASSERT_TRUE(works);
  hp.runFrames(5);
  EXPECT_TRUE(works->playing());
  l->pause();
  const int frozen = works->currentFrame();
  hp.runFrames(10);
  EXPECT_EQ(works->currentFrame(), frozen);
  l->unPause();
  // Resuming steps on one frame at once and wraps after the last. Frames count from 1, so with 10
  // frames 9 gives 9 % 10 + 1 = 10, and 10 gives 10 % 10 + 1 = 1.
  EXPECT_EQ(works->currentFrame(), frozen % works->totalFrames() + 1);
  EXPECT_TRUE(works->playing());
}

TEST_F(ShiftFrameTest, WithWeatherTheSnowComesAt70AndGoesAt82) {
  main->weather = true;
  auto l = shift();
  hp.advance(500);
  movements(*l, 70);
  hp.advance(1000);
  EXPECT_TRUE(saw("openPopup|\nThe weather office says the snow is on it's way!|supervisor_happy"));
  EXPECT_TRUE(saw("prop|add|SnowOverlay1"));
  ASSERT_TRUE(hooks(*l).snow.snowing());
  auto ground = hooks(*l).snow.snowOverlay1;
  // Directly above the background means below the aircraft and everything else on the field.
  EXPECT_EQ(l->getChildIndex(ground.get()), l->getChildIndex(l->field.bg.get()) + 1);
  EXPECT_FALSE(ground->mouseEnabled);
  auto canvas = hooks(*l).snow.canvas;
  ASSERT_TRUE(canvas);
  EXPECT_FALSE(canvas->mouseEnabled);
  hp.runFrames(3);
  // The exact position is left open; the rule is that the counter stays a multiple of 5.
  EXPECT_EQ(hooks(*l).snow.snowPositionCounter % 5, 0);

  movements(*l, 82);
  hp.advance(1000);
  EXPECT_TRUE(saw("prop|remove|SnowOverlay1"));
  EXPECT_FALSE(hooks(*l).snow.snowing());
  // snowing() turns false at the tick itself, but the ground picture may stay on display for a
  // while; after 10.1 s it must be gone.
  hp.advance(10100);
  EXPECT_EQ(ground->parent(), nullptr);
}

TEST_F(ShiftFrameTest, ASeasonedVeteranHasNoSnowAndNoEmergenciesWhateverTheSwitches) {
  const struct {
    const char* character;
    bool weather, emergencies;
    bool snow, armed;
  } cases[] = {{"COCKY NEW HIRE", true, true, true, true},
               {"SEASONED VETERAN", true, true, false, false},
               {"COCKY NEW HIRE", false, true, false, true},
               {"COCKY NEW HIRE", true, false, true, false}};
  for (const auto& c : cases) {
    events.clear();
    main->currentProfile.setProfile(c.character);
    main->weather = c.weather;
    main->emergencies = c.emergencies;
    auto l = shift();
    hp.advance(500);
    movements(*l, 84);
    hp.advance(1000);
    // At 84 movements one tick runs the rows of 70 and 82 together, so the snow may already be
    // over. The log still shows that it came, which snowing() would not.
    EXPECT_EQ(saw("prop|add|SnowOverlay1"), c.snow) << c.character << c.weather << c.emergencies;
    EXPECT_EQ(l->emergencies, c.armed) << c.character << c.weather << c.emergencies;
    // Ends this shift before the next case starts its own on the same main.
    l->close("showProfile");
  }
}

TEST_F(ShiftFrameTest, ANewHireIsCoachedAtTheFirstArrivalTheFirstDepartureAnd20Movements) {
  for (const char* rank : {"Nervous New Hire", "Trainee"}) {
    events.clear();
    main->currentProfile.setRank(rank);
    auto l = shift();
    hp.advance(500);
    // The counters are set one at a time, because movements() would put departures back to 0.
    l->book.arrivals = 1;
    hp.advance(1000);
    l->book.departures = 1;
    hp.advance(1000);
    // 19 arrivals and the 1 departure from before make 20 movements.
    l->book.arrivals = 19;
    hp.advance(1000);
    // Trainee is the counter-case: the same three steps must show none of the popups.
    const bool coached = std::string(rank) == "Nervous New Hire";
    EXPECT_EQ(saw("openPopup|\nNice job!"), coached) << rank;
    EXPECT_EQ(saw("openPopup|\nGreat work!"), coached) << rank;
    EXPECT_EQ(saw("openPopup|\nYou have moved 20 planes!"), coached) << rank;
    l->close("showProfile");
  }
}

TEST_F(ShiftFrameTest, TheHundredthMovementShowsItsAwardAtOnceAndWritesTheStatesAtTheNextTick) {
  main->currentProfile.setNumber(UserProfile::kUnlocks, 2, -1);
  auto l = shift();
  // shift() has just set level 2's state to 0, so -1 is put back to let the unlock below be a real
  // change.
  main->currentProfile.setNumber(UserProfile::kUnlocks, 2, -1);
  hp.advance(500);
  movements(*l, 99);
  hp.advance(600);  // rows up to 99 at 1 s
  // Unlike movements(), which only writes the fields, this call counts the hundredth movement
  // itself. No time passes before the check, so the award must come from within the call, while
  // the unlocks wait for the tick of 2 s.
  l->book.adjustCount(Booking::arrival, 1500);
  EXPECT_TRUE(saw("openPopup|\nAchievement award:\n100 planes moved!|supervisor_happy"));
  EXPECT_FALSE(saw("unlock|2|0"));
  hp.advance(1000);
  EXPECT_TRUE(saw("openPopup|\nLevel 2 is now unlocked!|supervisor_neutral"));
  EXPECT_TRUE(saw("unlock|2|0"));
  EXPECT_TRUE(saw("unlock|1|3"));
}

TEST_F(ShiftFrameTest, TheArrowShowsTheSelectedArrivalsRunwayAndLeavesWithThePanel) {
  auto l = shift();
  auto& a = *l->pool.aircraft[0];  // inbound on runway 18
  l->openPanel(a);
  ASSERT_TRUE(l->runwaySelectionIndicator);
  EXPECT_EQ(l->runwaySelectionIndicator->x, 559);
  EXPECT_EQ(l->runwaySelectionIndicator->y, 166);
  EXPECT_EQ(l->runwaySelectionIndicator->rotation, 180);
  EXPECT_FALSE(l->runwaySelectionIndicator->mouseEnabled);
  // Kept so that the arrow's parent can still be read after closePanel() has cleared the level's
  // pointer.
  auto arrow = l->runwaySelectionIndicator;
  l->closePanel();
  EXPECT_FALSE(l->runwaySelectionIndicator);
  EXPECT_EQ(arrow->parent(), nullptr);
}

}  // namespace

namespace {

// Every picture over the field lets taps through to the aircraft: the covers, the snow
// ground and the falling snow on top of everything.
TEST_F(ShiftFrameTest, TapsReachTheAircraftThroughTheCoversAndTheSnow) {
  main->weather = true;
  auto l = shift(0);
  hp.advance(500);
  l->book.arrivals = 70;
  l->book.departures = 0;
  l->eventDone(4) = l->eventDone(8) = true;  // the covers stay: no opening at 30 and 50
  hp.advance(1000);
  ASSERT_TRUE(hooks(*l).snow.snowing());
  // The children are of mixed types, so the cast picks out the covers; an alpha of 1 shows that
  // none has begun to fade.
  for (const auto& cover : l->children())
    if (std::dynamic_pointer_cast<Cover>(cover)) EXPECT_EQ(cover->alpha, 1) << cover->name;
  const struct {
    int slot;
    double x, y;
  } spots[] = {{10, 706, 446}, {11, 470, 505}, {12, 200, 600}};  // the helipad, the works, grass
  for (const auto& s : spots) {
    fly(*l, s.slot, s.x, s.y);
    hp.tap(*main, s.x, s.y);
    ASSERT_TRUE(l->panel) << s.slot;
    // aPanelIsOpen holds the slot number of the panel's aircraft, so this also rules out that the
    // tap reached a different one.
    EXPECT_EQ(l->aPanelIsOpen, s.slot);
    l->closePanel();
  }
}

}  // namespace
