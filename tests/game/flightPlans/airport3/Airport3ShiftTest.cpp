// Airport 3's shift: the float-plane base and the helipad opening with their streams, the
// hurricane's steps, and the display order held while the clouds show.
#include <gtest/gtest.h>

#include "flightPlans/Cover.h"
#include "flightPlans/airport3/Airport3Hook.h"
#include "game/flightPlans/CareerShiftFixture.h"
#include "general/Aircraft.h"
#include "general/Vocabulary.h"
#include "levels/Level3.h"

using namespace career_test;

namespace {

// Drives a Level3 through its movement counts and checks the openings, the arrival streams, the
// hurricane and the display order. start() begins the shift, tickAt() brings it to a count, and
// the fixture's log then tells which lines were written and when. storm() reaches the hurricane's
// own state, for what the log does not show, such as whether the clouds are up. The facilities
// open by movement count, but their streams tick on timers that run from the shift's start, so the
// tests check counts and clock times separately.
const char* floatPopup =
    "openPopup|\nCongratulations, you've unlocked the float plane base!|supervisor_happy";
const char* helipadPopup = "openPopup|\nYou've unlocked the helipad!|supervisor_happy";
const char* hurricanePopup =
    "openPopup|\nThe weather office says a hurricane is on it's way.|supervisor_happy";

class Airport3ShiftTest : public CareerShiftFixture {
 protected:
  std::shared_ptr<Level3> start(int state = 0) { return shift<Level3>(3, state); }
  // The reference leads into the level's hook, so the level must outlive it.
  static airport3::Hurricane& storm(Level3& l) { return hookOf<airport3::Airport3Hook>(l).hurricane; }
  // The times and types of the spawns on `route`.
  std::vector<std::pair<double, std::string>> spawnsOn(const std::string& route) const {
    std::vector<std::pair<double, std::string>> out;
    // The bars on both sides make the route match as a whole field. What follows the mark is the
    // type: "spawn|slot|4|Helicopter_arrival|Apache" gives "Apache".
    const std::string mark = "|" + route + "|";
    for (const auto& e : events)
      if (e.line.rfind("spawn|", 0) == 0 && e.line.find(mark) != std::string::npos)
        out.push_back({e.ms, e.line.substr(e.line.find(mark) + mark.size())});
    return out;
  }
};

}  // namespace

TEST_F(Airport3ShiftTest, TheFloatBaseOpensAt70AndTheHelipadAt110WithTheirStreamsOnTheShiftsTicks) {
  auto l = start();
  ASSERT_TRUE(l->floatDockCover);
  ASSERT_TRUE(l->helipadCover);
  EXPECT_EQ(l->floatDockCover->x, 111);
  EXPECT_EQ(l->floatDockCover->y, 93);
  EXPECT_EQ(l->helipadCover->x, 323);
  EXPECT_EQ(l->helipadCover->y, 205);
  // Both right after the background, the float dock's first.
  const int bg = l->getChildIndex(l->field.bg.get());
  EXPECT_EQ(l->getChildIndex(l->helipadCover.get()), bg + 1);
  EXPECT_EQ(l->getChildIndex(l->floatDockCover.get()), bg + 2);
  // Kept because the picture is followed until its fade is over, 2.1 s after the opening.
  auto dock = l->floatDockCover;
  tickAt(*l, 69);
  EXPECT_FALSE(l->ground.facilityOpen(1));
  tickAt(*l, 70);
  EXPECT_EQ(l->primaryAircraftSpacing, 21000);
  EXPECT_TRUE(saw(floatPopup));
  EXPECT_TRUE(saw("unlock|3|1"));
  EXPECT_TRUE(l->ground.facilityOpen(1));
  // At 70 only the float base opens; the helipad waits for its own row at 110.
  EXPECT_FALSE(l->ground.facilityOpen(2));
  hp.advance(2100);
  EXPECT_EQ(dock->parent(), nullptr);
  tickAt(*l, 109);
  EXPECT_FALSE(l->ground.facilityOpen(2));
  tickAt(*l, 110);
  EXPECT_TRUE(saw(helipadPopup));
  EXPECT_TRUE(saw("unlock|3|2"));
  EXPECT_EQ(main->currentProfile.number(UserProfile::kUnlocks, 3), 2);  // after the 3 written at 100
  EXPECT_TRUE(l->ground.facilityOpen(2));
  // The first float plane on the 150 s tick, the first helicopter on the 210 s tick.
  hp.advance(215000 - hp.platform().scheduler.now());
  auto floats = spawnsOn("FloatPlane_arrival");
  ASSERT_EQ(floats.size(), 1u);
  EXPECT_EQ(floats[0].first, 150000);
  EXPECT_EQ(floats[0].second.rfind("FloatPlane_", 0), 0u) << floats[0].second;
  auto helicopters = spawnsOn("Helicopter_arrival");
  ASSERT_EQ(helicopters.size(), 1u);
  EXPECT_EQ(helicopters[0].first, 210000);
  EXPECT_EQ(helicopters[0].second, "Apache");
}

TEST_F(Airport3ShiftTest, NoFloatPlaneOrHelicopterComesBeforeItsFacilityOpens) {
  auto l = start();
  // No other traffic, so that nothing collides over the long wait.
  l->primaryAircraft_timer->stop();
  for (auto& a : l->pool.aircraft)
    if (a->active) a->recycle();
  // Runs past the first ticks of both streams, at 150 s and 210 s, while the facilities are still
  // closed; those ticks must bring nothing.
  hp.advance(215000);
  EXPECT_TRUE(spawnsOn("FloatPlane_arrival").empty());
  EXPECT_TRUE(spawnsOn("Helicopter_arrival").empty());
  // Opened between two ticks: the next tick of the shift's own phase.
  tickAt(*l, 110);
  // The streams kept ticking while closed, so the first arrivals come at 2 x 150 = 300 s and 2 x
  // 210 = 420 s, and not a full interval after the opening at about 216 s.
  hp.advance(425000 - hp.platform().scheduler.now());
  auto floats = spawnsOn("FloatPlane_arrival");
  ASSERT_EQ(floats.size(), 1u);
  EXPECT_EQ(floats[0].first, 300000);
  auto helicopters = spawnsOn("Helicopter_arrival");
  ASSERT_EQ(helicopters.size(), 1u);
  EXPECT_EQ(helicopters[0].first, 420000);
}

TEST_F(Airport3ShiftTest, TheHurricaneRainsFrom72To84AndFloodsFrom74To85OnlyWithWeather) {
  for (const WeatherCase& c : weatherCases()) {
    SCOPED_TRACE(c.name());
    prepare(c);
    auto l = start();
    auto& s = storm(*l);
    tickAt(*l, 71);
    // The announcement comes one movement ahead of the rain.
    EXPECT_EQ(saw(hurricanePopup), c.acts);
    EXPECT_FALSE(s.cloudsShowing());
    tickAt(*l, 72);
    EXPECT_EQ(s.cloudsShowing(), c.acts);
    if (c.acts) {
      // The last children are drawn on top, so the rain lies over the whole field and the clouds
      // over the rain.
      const size_t n = l->numChildren();
      EXPECT_EQ(l->getChildAt(n - 2), s.rainSheetCanvas);
      EXPECT_EQ(l->getChildAt(n - 1), s.cloudCanvas);
    }
    tickAt(*l, 73);
    EXPECT_FALSE(s.floodOverlay);
    tickAt(*l, 74);
    EXPECT_EQ(s.floodOverlay != nullptr, c.acts);
    if (s.floodOverlay)
      EXPECT_EQ(l->getChildIndex(s.floodOverlay.get()), l->getChildIndex(l->field.bg.get()) + 1);
    tickAt(*l, 84);
    EXPECT_FALSE(s.cloudsShowing());
    // The clouds go at 84 but the water stays one movement longer, until 85.
    EXPECT_EQ(s.floodOverlay != nullptr, c.acts);
    tickAt(*l, 85);
    EXPECT_FALSE(s.floodOverlay);
    const std::vector<std::string> expected =
        c.acts ? std::vector<std::string>{"prop|add|rainSpriteSheet",     "prop|add|spriteSheetCloud",
                                          "prop|add|floodOverlay",        "prop|remove|rainSpriteSheet",
                                          "prop|remove|spriteSheetCloud", "prop|remove|floodOverlay"}
               : std::vector<std::string>{};
    // The prefixes pick out the hurricane's pictures only, so the dock cover's removal at 70 does
    // not disturb the comparison.
    EXPECT_EQ(linesOf({"prop|add|rain", "prop|add|sprite", "prop|add|flood", "prop|remove|rain",
                       "prop|remove|sprite", "prop|remove|flood"}),
              expected);
    l->close("showProfile");
  }
}

TEST_F(Airport3ShiftTest, InOneTickPastSeventyTheFloatBasePopupComesFirstThenTheHurricaneAndTheRain) {
  main->weather = true;
  auto l = start();
  // Going straight to 72 makes the rows of 70, 71 and 72 due in the same tick, so the log shows
  // the order in which they act.
  tickAt(*l, 72);
  const std::vector<std::string> popups = {
      "openPopup|Traffic Bash!  Expect a heavier flow of traffic for the next two "
      "minutes.|supervisor_neutral",
      floatPopup, hurricanePopup};
  EXPECT_EQ(linesOf({"openPopup|"}), popups);
  EXPECT_TRUE(storm(*l).cloudsShowing());
}

TEST_F(Airport3ShiftTest, WhileTheCloudsShowNoAircraftMovesInTheDisplayOrder) {
  main->weather = true;
  auto l = start();
  tickAt(*l, 72);
  ASSERT_TRUE(storm(*l).cloudsShowing());
  auto& a = *l->pool.aircraft[0];
  const int place = l->getChildIndex(&a);
  // Both directions are tried, since a move that happened to lead to the present place would prove
  // nothing.
  l->setAircraftIndex(a, Stack::bottom);
  EXPECT_EQ(l->getChildIndex(&a), place);
  l->setAircraftIndex(a, Stack::top);
  EXPECT_EQ(l->getChildIndex(&a), place);
  // A new arrival keeps the place its slot had.
  auto slot = l->pool.firstFree();
  // firstFree() names the slot that the next arrival will take; the ASSERT below confirms it.
  const int slotPlace = l->getChildIndex(slot.get());
  l->createPrimaryAircraft();
  ASSERT_TRUE(slot->active);
  EXPECT_EQ(l->getChildIndex(slot.get()), slotPlace);
  // The clouds go at 84, and the same call that had no effect before moves the aircraft again.
  tickAt(*l, 84);
  l->setAircraftIndex(a, Stack::bottom);
  EXPECT_EQ(l->getChildIndex(&a), 2);
}

TEST_F(Airport3ShiftTest, AMoodStateOf4StandsAtTheHundredthMovementButTheHelipadWrites2) {
  auto l = start();
  tickAt(*l, 99);
  main->currentProfile.setNumber(UserProfile::kUnlocks, 3, 4);
  // The 4 is written to the stored records as well as to the current profile, so the row at 100
  // finds it in either place.
  for (auto& item : main->profileArray->items)
    UserProfile::of(item.asRecord()).setNumber(UserProfile::kUnlocks, 3, 4);
  tickAt(*l, 100);
  // A state of 4 is above the 3 that this row would write, so the write is left out and the 4
  // stands.
  EXPECT_FALSE(saw("unlock|3|3"));
  EXPECT_EQ(main->currentProfile.number(UserProfile::kUnlocks, 3), 4);
  tickAt(*l, 110);
  // The helipad's opening has no such condition: it writes its 2 over the 4.
  EXPECT_EQ(main->currentProfile.number(UserProfile::kUnlocks, 3), 2);
}
