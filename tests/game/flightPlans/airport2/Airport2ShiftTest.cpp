// Airport 2's shift: the helipad opening, the two scripted guests with the Concorde's award,
// and the smog.
#include <gtest/gtest.h>

#include "flightPlans/Cover.h"
#include "flightPlans/airport2/Airport2Hook.h"
#include "game/flightPlans/CareerShiftFixture.h"
#include "general/Aircraft.h"
#include "general/AircraftType.h"
#include "general/Vocabulary.h"
#include "levels/Level2.h"

using namespace career_test;

namespace {

// Steps a Level2 to chosen movement counts and checks the observer lines, the level's state and
// the display list after each step. start() begins a shift in a given progress state, tickAt()
// brings it to a count and lets the checks act, and saw(), timesOf() and linesOf() search the log.
// Most tests stop one movement short of a row before they go on to it, which pins the row to its
// exact count. The popup constants are whole log lines, with the call, the text and the face
// joined by bars.
const char* a380Popup = "openPopup|A new Airbus A380 service will be commencing very soon!|supervisor_happy";
const char* concordePopup = "openPopup|Expect to see the Concorde fly in here very soon!|supervisor_happy";

class Airport2ShiftTest : public CareerShiftFixture {
 protected:
  // State 0 still has the helipad covered and both guests to come; in state 2 the helipad is open
  // and the guests are over.
  std::shared_ptr<Level2> start(int state = 0) { return shift<Level2>(2, state); }
  static airport2::Airport2Hook& hooks(Level2& l) { return hookOf<airport2::Airport2Hook>(l); }
  // Gives the times in ms of the Apache arrivals in any slot, because the slot depends on which
  // one is free.
  std::vector<double> helicopterSpawns() const {
    std::vector<double> t;
    for (const auto& e : events)
      if (e.line.rfind("spawn|", 0) == 0 && e.line.find("|Helicopter_arrival|Apache") != std::string::npos)
        t.push_back(e.ms);
    return t;
  }
};

}  // namespace

TEST_F(Airport2ShiftTest, TheA380ComesAtTheFifthMovementOnTheRunway03Approach) {
  auto l = start();
  tickAt(*l, 4);
  EXPECT_FALSE(saw(a380Popup));
  // Held from before the guest's arrival, so that its place in the display order can be compared
  // afterwards.
  auto slot = l->pool.aircraft[2];
  const int placeBefore = l->getChildIndex(slot.get());
  tickAt(*l, 5);
  EXPECT_TRUE(saw(a380Popup));
  EXPECT_TRUE(saw("spawn|slot|2|Runway_03_arrival|A380_white"));
  ASSERT_TRUE(slot->active);
  EXPECT_EQ(slot->type, &AircraftType::A380);
  EXPECT_NEAR(slot->posX, -300, 2);  // one frame on from its entry
  EXPECT_NEAR(slot->posY, 534, 1);
  EXPECT_EQ(slot->heading, 100);
  EXPECT_EQ(slot->altitudeAssigned, 0);
  EXPECT_EQ(slot->flightPhase, Phase::inbound);
  EXPECT_EQ(l->getChildIndex(slot.get()), placeBefore) << "a guest is not restacked";
  // Each guest has its own switch, turned on by its arrival; the Concorde's stays off until its
  // row at 130.
  EXPECT_TRUE(l->switchOn(&airport2::Airport2Hook::unlockedA380));
  EXPECT_FALSE(l->switchOn(&airport2::Airport2Hook::unlockedConcorde));
  // One movement further the check must not act again, so the popup count stays at 1.
  tickAt(*l, 6);
  EXPECT_EQ(timesOf(a380Popup).size(), 1u);
}

TEST_F(Airport2ShiftTest, TheConcordeComesAt130AfterTheSpacingChangeAndIsRecordedAtOnce) {
  auto l = start();
  tickAt(*l, 129);
  EXPECT_FALSE(saw(concordePopup));
  EXPECT_EQ(l->primaryAircraftSpacing, 12000);
  // Marks the end of the log, so that the loop below sees only what the step to 130 adds.
  const size_t before = events.size();
  tickAt(*l, 130);
  EXPECT_EQ(l->primaryAircraftSpacing, 17000);
  // The popup, then the Concorde on the runway 03 approach, then its award.
  std::vector<std::string> lines;
  // Keeps the three kinds of line in the order they were logged. A spawn line loses its slot
  // number, which depends on the traffic: "spawn|slot|3|Runway_03_arrival|Concorde" becomes
  // "|Runway_03_arrival|Concorde".
  for (size_t i = before; i < events.size(); ++i) {
    const std::string& line = events[i].line;
    if (line == concordePopup || line == "achievements|concorde" ||
        (line.rfind("spawn|", 0) == 0 && line.find("Concorde") != std::string::npos))
      lines.push_back(line.rfind("spawn|", 0) == 0 ? line.substr(line.find("|Runway")) : line);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{concordePopup, "|Runway_03_arrival|Concorde",
                                             "achievements|concorde"}));
  EXPECT_EQ(timesOf("achievements|concorde").size(), 1u);
  EXPECT_TRUE(main->currentProfile.achievement("concorde"));
  // The award must be in the stored record as well as in the current profile, without waiting for
  // the shift to end.
  auto stored = main->profileArray->items.at(0).asRecord();
  EXPECT_TRUE(UserProfile::of(stored).achievement("concorde"));
  EXPECT_TRUE(l->switchOn(&airport2::Airport2Hook::unlockedConcorde));
  bool concorde = false;
  for (auto& a : l->pool.aircraft)
    if (a->active && a->type == &AircraftType::Concorde)
      concorde = a->flightPlan->routeName() == "Runway_03_arrival";
  EXPECT_TRUE(concorde);
}

TEST_F(Airport2ShiftTest, WithNoFreeSlotAGuestDoesNotComeAndItsTypeStaysOutOfTheDraw) {
  auto l = start();
  tickAt(*l, 4);
  // Only the flag is set, which is enough for the pool to have no free slot for a guest.
  for (auto& a : l->pool.aircraft) a->active = true;
  tickAt(*l, 5);
  tickAt(*l, 130);
  EXPECT_TRUE(saw(a380Popup));  // the announcement still shows
  EXPECT_TRUE(saw(concordePopup));
  // Spawn lines of a guest, in any slot.
  const auto guests = [this] {
    // Each comparison is a bool that adds 0 or 1, so n counts the lines that name either guest.
    size_t n = 0;
    for (const std::string& line : linesOf({"spawn|"}))
      n += line.find("|Runway_03_arrival|A380_white") != std::string::npos ||
           line.find("|Runway_03_arrival|Concorde") != std::string::npos;
    return n;
  };
  EXPECT_EQ(guests(), 0u);
  EXPECT_FALSE(saw("achievements|"));
  EXPECT_FALSE(main->currentProfile.achievement("concorde"));
  // The switch follows the arrival and not the popup, so a guest that found no slot leaves its
  // type out of the draw.
  EXPECT_FALSE(l->switchOn(&airport2::Airport2Hook::unlockedA380));
  EXPECT_FALSE(l->switchOn(&airport2::Airport2Hook::unlockedConcorde));
  // The checks are done: a free slot later brings no guest.
  for (auto& a : l->pool.aircraft) a->active = false;
  // All slots are free again here, yet both rows were used up at 5 and 130, so neither the popup
  // nor the guest comes late.
  tickAt(*l, 131);
  EXPECT_EQ(guests(), 0u);
  EXPECT_EQ(timesOf(a380Popup).size(), 1u);
}

TEST_F(Airport2ShiftTest, TheHelipadOpensAt70AfterTheSpacingChangeAndHelicoptersComeOnTheirTimer) {
  auto l = start();
  ASSERT_TRUE(l->helipadCover);
  // Keeps the cover alive past the opening, to check that it leaves the display list after its
  // fade.
  auto cover = l->helipadCover;
  EXPECT_EQ(cover->x, 615);
  EXPECT_EQ(cover->y, 0);
  EXPECT_EQ(l->getChildIndex(cover.get()), l->getChildIndex(l->field.bg.get()) + 1);
  EXPECT_FALSE(cover->mouseEnabled);
  tickAt(*l, 69);
  EXPECT_FALSE(l->ground.facilityOpen(2));
  tickAt(*l, 70);
  EXPECT_EQ(l->primaryAircraftSpacing, 18000);
  EXPECT_TRUE(saw("openPopup|\nYou've unlocked the helipad!|supervisor_happy"));
  EXPECT_TRUE(saw("unlock|2|2"));
  EXPECT_TRUE(l->ground.facilityOpen(2));
  hp.advance(2100);
  EXPECT_EQ(cover->parent(), nullptr);
  hp.advance(150000 - hp.platform().scheduler.now());
  // The helicopters' timer runs from the shift's start and not from the opening, so the first one
  // comes at 150 s although the helipad opened seconds into the shift.
  EXPECT_EQ(helicopterSpawns(), std::vector<double>{150000});
}

TEST_F(Airport2ShiftTest, SmogLiesOverTheGroundFrom102To112MovementsOnlyWithWeather) {
  for (const WeatherCase& c : weatherCases()) {
    SCOPED_TRACE(c.name());
    // The switches and the profile must be in place before start(), because the shift begins under
    // them.
    prepare(c);
    auto l = start();
    tickAt(*l, 101);
    EXPECT_FALSE(hooks(*l).smogOverlay);
    tickAt(*l, 102);
    EXPECT_EQ(saw("openPopup|Smog alert!  Southerly winds are pushing thick city pollution our "
                  "way!|supervisor_neutral"),
              c.acts);
    // Null in the cases without weather, hence the guards below; otherwise it keeps the picture
    // for the check after its removal.
    auto smog = hooks(*l).smogOverlay;
    EXPECT_EQ(smog != nullptr, c.acts);
    if (smog) {
      EXPECT_EQ(l->getChildIndex(smog.get()), l->getChildIndex(l->field.bg.get()) + 1);
      EXPECT_EQ(smog->alpha, 1);  // at once, without a fade
      // The hit test finds the background and not the smog, so taps pass through the picture.
      EXPECT_EQ(l->hitTest(512, 300), l->field.bg.get());
    }
    tickAt(*l, 111);
    EXPECT_EQ(hooks(*l).smogOverlay != nullptr, c.acts);
    tickAt(*l, 112);
    EXPECT_FALSE(hooks(*l).smogOverlay);
    if (smog) EXPECT_EQ(smog->parent(), nullptr);
    EXPECT_EQ(saw("prop|add|smogOverlay"), c.acts);
    EXPECT_EQ(saw("prop|remove|smogOverlay"), c.acts);
    l->close("showProfile");
  }
}

TEST_F(Airport2ShiftTest, AShiftInState2HasNoCoverNoGuestsAndHelicoptersFromTheFirstTick) {
  auto l = start(2);
  EXPECT_FALSE(l->helipadCover);
  EXPECT_TRUE(l->ground.facilityOpen(2));
  tickAt(*l, 5);
  // Passes both guest rows, at 5 and at 130, in a shift where they must stay silent.
  tickAt(*l, 130);
  EXPECT_FALSE(saw(a380Popup));
  EXPECT_FALSE(saw(concordePopup));
  EXPECT_FALSE(saw("achievements|"));
  hp.advance(150000 - hp.platform().scheduler.now());
  // The same 150 s as in a shift that opens the helipad itself, so the stream's phase does not
  // depend on the opening.
  EXPECT_EQ(helicopterSpawns(), std::vector<double>{150000});
}
