/*
 * Drives a level with simulated presses, moves and releases and checks what each gesture does to
 * an aircraft: the press picks one, and the release opens its panel, gives it a heading or changes
 * its landing runway. The Pointer fixture places motionless aircraft by their drawn position and
 * sends the pointer events in main's coordinates. Results are read from the aircraft, from the
 * level's panel and from the read-backs and alerts the fixture collects. Runway routes come from a
 * shared registry, so a runway drop needs its route there before the release.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "flightPlans/RouteRegistry.h"
#include "flightPlans/Vectors.h"
#include "game/general/CommandFixture.h"
#include "general/AircraftType.h"
#include "general/ControlInterface.h"
#include "general/InfoBar.h"
#include "panels/PanelSuper.h"
#include "tools/Tools.h"

using namespace command_test;

namespace {

// A runway-change route under its registry name, lent for the tests only while the
// registry has none of that name.
class LentRunwayChange : public FlightPlan {
 public:
  LentRunwayChange(Aircraft& a, std::string name) : FlightPlan(a), name_(std::move(name)) {}
  // Does nothing, so the lent route never steers its aircraft; the tests look at its name and at
  // the phase.
  void checkWaypoints() override {}
  std::string routeName() const override { return name_; }

 private:
  std::string name_;
};

// The registry is one shared object that instance() hands out as const, hence the cast. A lent
// route stays in it for the tests that follow, and the find() keeps a name already registered from
// being added twice.
void lendRunwayChange(int airport, const std::string& name) {
  auto& registry = const_cast<RouteRegistry&>(RouteRegistry::instance());
  if (registry.find(airport, name)) return;
  registry.add(airport, name, [name](Aircraft& a, const RouteArgs&) -> FlightPlan::Ptr {
    return std::make_shared<LentRunwayChange>(a, name);
  });
}

}  // namespace

class Pointer : public CommandFixture {
 protected:
  // An aircraft whose picture stands at (x, y) (its ground position lies 0.05 px per unit
  // of altitude lower), standing still.
  std::shared_ptr<Aircraft> at(Level& l, int slot, double x, double y, double altitude,
                               const std::string& phase) {
    auto a = fly(l, slot, x, y + 0.05 * altitude, altitude, 0, phase);
    a->type = &AircraftType::B737;
    return a;
  }
  void press(double x, double y) { hp.press(*main, x, y); }
  void move(double x, double y) { hp.moveTo(*main, x, y); }
  void release(double x, double y) { hp.releaseAt(*main, x, y); }
};

TEST_F(Pointer, ATapOpensThePanelOfThePhase) {
  auto l = start();
  auto a = at(*l, 5, 300, 400, 0, "taxi_in");
  hp.tap(*main, 310, 405);
  ASSERT_TRUE(l->panel);
  EXPECT_EQ(l->panel->panelClass, "Panel_taxi_in");
  // aPanelIsOpen holds the slot number of the aircraft, not a flag; -1 stands for no panel.
  EXPECT_EQ(l->aPanelIsOpen, 5);
}

TEST_F(Pointer, ATapOnTheAircraftWhosePanelIsOpenClosesItAtThePressAndReopensItAtTheRelease) {
  auto l = start();
  auto a = at(*l, 5, 300, 400, 0, "taxi_in");
  hp.tap(*main, 300, 400);
  auto first = l->panel;
  ASSERT_TRUE(first);
  press(300, 400);
  EXPECT_FALSE(l->panel);
  release(300, 400);
  ASSERT_TRUE(l->panel);
  EXPECT_NE(l->panel, first);
  EXPECT_EQ(l->aPanelIsOpen, 5);
}

TEST_F(Pointer, ThePressPicksTheNearestPictureWithinFiftyPixelsTiesToTheLowestSlot) {
  auto l = start();
  auto a = at(*l, 7, 300, 400, 0, "taxi_in");
  auto b = at(*l, 6, 340, 400, 0, "loading");
  hp.tap(*main, 320, 400);  // both 20 px away: slot 6 wins
  EXPECT_EQ(l->aPanelIsOpen, 6);
  l->closePanel();
  hp.tap(*main, 300, 449.9);  // 49.9 px from slot 7, farther from slot 6
  EXPECT_EQ(l->aPanelIsOpen, 7);
  l->closePanel();
  hp.tap(*main, 300, 450);  // exactly 50 px: nothing
  EXPECT_EQ(l->aPanelIsOpen, -1);
  EXPECT_FALSE(l->panel);
}

TEST_F(Pointer, ThePressUsesTheDrawnPictureNotTheGroundPosition) {
  auto l = start();
  // At 1000 the ground position lies exactly 50 px below the tap, just out of reach, so a pick by
  // posY would find nothing and the test would fail.
  auto a = at(*l, 5, 300, 300, 1000, "vectors");  // ground position 50 px lower
  ASSERT_EQ(a->posY, 350);
  hp.tap(*main, 300, 300);
  EXPECT_EQ(l->aPanelIsOpen, 5);
}

TEST_F(Pointer, APressAnywhereOnTheFieldClosesAnOpenPanel) {
  auto l = start();
  auto a = at(*l, 5, 300, 400, 0, "taxi_in");
  l->openPanel(*a);
  hp.tap(*main, 900, 100);
  EXPECT_FALSE(l->panel);
}

TEST_F(Pointer, PressesWhilePausedAreIgnored) {
  auto l = start();
  auto a = at(*l, 5, 300, 400, 0, "taxi_in");
  auto b = at(*l, 6, 800, 100, 0, "taxi_in");
  // The other aircraft's panel is open beforehand, so a press that got through would show in two
  // ways: this panel closed, or the tapped aircraft's opened.
  l->openPanel(*b);
  auto open = l->panel;
  l->paused = true;
  hp.tap(*main, 300, 400);
  EXPECT_EQ(l->panel, open);  // not closed, and no other panel
  EXPECT_EQ(l->aPanelIsOpen, 6);
  EXPECT_FALSE(l->controlInterface->gestureOpen());
}

// At altitude 0 a press cannot become a drag, which needs more than 50. The release therefore
// counts as a tap even 283 px away from the aircraft.
TEST_F(Pointer, AGroundAircraftOpensItsPanelWhereverThePointerWentAndShowsNoNeedle) {
  auto l = start();
  auto a = at(*l, 5, 300, 400, 0, "taxi_out");
  press(300, 400);
  move(500, 200);
  EXPECT_FALSE(a->needlePresent);
  release(500, 200);
  ASSERT_TRUE(l->panel);
  EXPECT_EQ(l->panel->panelClass, "Panel_taxi_out");
}

TEST_F(Pointer, ADragGivesAHeadingAndTheReadBackOfItsSide) {
  struct Case {
    double toX, toY;
    // Degrees clockwise from up, with straight up as 360. In the last case the pointer is 200 left
    // and 100 up from the picture: 270 + 26.6, as a whole number 297. Measured from the ground
    // position, 15 px lower, it would be near 300.
    double heading;  // assigned
    const char* readBack;
  } cases[] = {
      {300, 600, 180, "right_turn"},  // from 90: a right turn to 180
      {300, 200, 360, "left_turn"},   // up, from 90: left
      {100, 300, 297, "left_turn"},   // up and left, past the reverse of 90
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.readBack);
    auto l = start();
    auto a = at(*l, 5, 300, 400, 300, "inbound");
    a->heading = a->headingAssigned = 90;
    readBacks.clear();
    press(300, 400);
    move((300 + c.toX) / 2, (400 + c.toY) / 2);
    EXPECT_TRUE(a->needlePresent);
    move(c.toX, c.toY);
    EXPECT_EQ(a->vectorNeedle->rotation, c.heading);
    release(c.toX, c.toY);
    EXPECT_FALSE(a->needlePresent);
    EXPECT_EQ(a->headingAssigned, c.heading);
    EXPECT_EQ(a->altitudeAssigned, 400);
    EXPECT_EQ(a->flightPhase, "vectors");
    EXPECT_TRUE(std::dynamic_pointer_cast<Vectors>(a->flightPlan));
    ASSERT_TRUE(a->textfield);
    EXPECT_EQ(a->textfield->text, "HOLD HEADING");
    EXPECT_EQ(keys(), std::vector<std::string>{c.readBack});
    EXPECT_FALSE(l->panel);
    // Each round starts a level of its own; the old one is taken off so that it does not share the
    // display and the pointer with the next.
    main->removeChild(l.get());
  }
}

// The exact reverse is the edge: from headings up to 180 it is a right turn (90 to 270, 180 to
// 360), above 180 a left turn (270 to 90, 181 to 1). One degree past it flips the side, as 90 to
// 271 and 270 to 89 show. An unchanged heading, 90 to 90, counts as left.
TEST_F(Pointer, TheTurnRule) {
  struct Case {
    double H, A;
    const char* side;
  } cases[] = {
      {90, 180, "right_turn"}, {90, 270, "right_turn"},  {90, 271, "left_turn"},  {90, 90, "left_turn"},
      {90, 45, "left_turn"},   {270, 300, "right_turn"}, {270, 10, "right_turn"}, {270, 90, "left_turn"},
      {270, 89, "right_turn"}, {180, 360, "right_turn"}, {181, 1, "left_turn"},   {360, 10, "right_turn"},
  };
  for (const Case& c : cases) EXPECT_EQ(Aircraft::turnReadBack(c.H, c.A), c.side) << c.H << " -> " << c.A;
}

TEST_F(Pointer, ASmallHeadingChangeReadsBackALeftTurn) {
  auto l = start();
  auto a = at(*l, 5, 300, 400, 300, "vectors");
  // The heading is already 90 by the end of the release, and the turn rule calls 90 to 90 a left
  // turn, though 88 to 90 would be a right one.
  a->heading = a->headingAssigned = 88;  // the new heading 90 is within the 5 degrees of one step
  press(300, 400);
  move(400, 400);
  release(400, 400);
  EXPECT_EQ(a->headingAssigned, 90);
  EXPECT_EQ(a->heading, 90);
  EXPECT_EQ(keys(), std::vector<std::string>{"left_turn"});
}

TEST_F(Pointer, ADropOnARunwayAtAirportOneChangesTheLandingRunway) {
  lendRunwayChange(1, "RunwayChange_27R");
  auto l = start(1);
  // 51 is just above the limit: at 50 or lower neither a drag nor a runway change begins.
  auto a = at(*l, 5, 500, 400, 51, "vectors");
  a->showTextField(true, "HOLD HEADING");
  press(500, 400);
  move(600, 350);
  move(650, 300);
  EXPECT_TRUE(a->runwaySelectorShowing);  // the arrow marks 27R
  EXPECT_EQ(a->runwaySelectionIndicator->x, 738);
  EXPECT_EQ(a->runwaySelectionIndicator->y, 308);
  EXPECT_EQ(a->runwaySelectionIndicator->rotation, 270);
  EXPECT_EQ(a->runwaySelectionIndicator->scaleX, 3);
  release(650, 300);
  EXPECT_EQ(a->panelInfoParameter, "RUNWAY 27R");
  EXPECT_EQ(a->flightPhase, "runway_change");
  ASSERT_TRUE(a->flightPlan);
  EXPECT_EQ(a->flightPlan->routeName(), "RunwayChange_27R");
  ASSERT_EQ(readBacks.size(), 1u);
  EXPECT_EQ(readBacks[0].key, "will_land");
  EXPECT_EQ(readBacks[0].runway, "27R");
  EXPECT_FALSE(a->textfieldAdded);
  EXPECT_FALSE(a->needlePresent);
  EXPECT_FALSE(a->runwaySelectorShowing);
}

TEST_F(Pointer, AtAltitudeFiftyTheSameDropGivesAHeading) {
  lendRunwayChange(1, "RunwayChange_27R");
  auto l = start(1);
  auto a = at(*l, 5, 500, 400, 50, "vectors");
  press(500, 400);
  move(650, 300);
  EXPECT_FALSE(a->needlePresent);  // no drag below 51: the release opens the panel instead
  release(650, 300);
  EXPECT_EQ(a->panelInfoParameter, "RUNWAY 99");
  ASSERT_TRUE(l->panel);

  // Sunk to 50 during the drag: the release gives a heading toward the release point.
  l->closePanel();
  readBacks.clear();
  auto b = at(*l, 6, 500, 600, 60, "vectors");
  press(500, 600);
  move(650, 300);
  EXPECT_TRUE(b->needlePresent);
  // The altitude is checked again at the release: lowered to 50 after the drag began, the aircraft
  // no longer gets the runway change but still gets a heading.
  b->altitude = 50;
  release(650, 300);
  EXPECT_EQ(b->panelInfoParameter, "RUNWAY 99");
  EXPECT_EQ(b->flightPhase, "vectors");
  EXPECT_EQ(b->headingAssigned, Tools::directPoint(*b, 650, 300));
  ASSERT_EQ(readBacks.size(), 1u);
  EXPECT_NE(readBacks[0].key, "will_land");
  EXPECT_EQ(b->textfield->text, "HOLD HEADING");
}

TEST_F(Pointer, APointOnARectanglesEdgeIsOutside) {
  // Spans x 620 to 715 and y 286 to 331; a point on one of these four edges is out, half a pixel
  // inside the left one is in.
  const platform::Rect r{620, 286, 95, 45};
  struct Case {
    double x, y;
    bool inside;
  } cases[] = {{650, 300, true},     {620, 300, false}, {620.5, 300, true}, {715, 300, false},
               {714.9, 330.9, true}, {650, 286, false}, {650, 331, false}};
  for (const Case& c : cases)
    EXPECT_EQ(Aircraft::insideStrictly(r, {c.x, c.y}), c.inside) << c.x << "," << c.y;
}

namespace {

// A drag on airport 1 from an aircraft 300 high at (400, 400) to a point of the field: the
// arrow under the pointer at the last move (its y; none: no arrow) and what the release
// leaves: the phase, the panel's runway text and, where the aircraft showed one, its label.
struct DropCase {
  const char* name;
  const char* phase;
  const AircraftType* type;
  bool runway05Open;
  double toX, toY;
  std::optional<double> arrowY;
  const char* phaseAfter;
  const char* panelAfter;
  const char* label = nullptr;
};

// Where 27R and 27L overlap, the arrow and the drop settle differently: at y 330.5, just above
// 27R's lower edge at 331, the arrow marks 27L while the release takes 27R. The arrow also shows
// for a helicopter, which then gets a heading, so an arrow is no promise of a runway change.
// Runway 05 counts only once it is open.
const DropCase kDrops[] = {
    {"OnTheLeftEdgeOf27RAHeading", "vectors", &AircraftType::B737, false, 620, 300, std::nullopt, "vectors",
     "RUNWAY 99"},
    {"InTheBandOf27RAnd27LThe27LArrowAndThe27RDrop", "vectors", &AircraftType::B737, false, 650, 330.5, 353,
     "runway_change", "RUNWAY 27R"},
    {"OnRunway05WhileClosedAHeading", "vectors", &AircraftType::B737, false, 410, 550, std::nullopt,
     "vectors", "RUNWAY 99"},
    {"OnRunway05OnceOpen", "vectors", &AircraftType::B737, true, 410, 550, 597, "runway_change", "RUNWAY 05"},
    {"AHelicopterOver27RSeesTheArrowButGetsAHeading", "vectors", &AircraftType::Apache, false, 650, 300, 308,
     "vectors", "RUNWAY 99"},
    {"AnEmergencyGivenAHeadingKeepsItsLabel", "vectors", &AircraftType::B737, false, 500, 600, std::nullopt,
     "vectors", "RUNWAY 99", "EMERGENCY"},
    {"AnEmergencyDroppedOn27RKeepsItsLabel", "vectors", &AircraftType::B737, false, 650, 300, 308,
     "runway_change", "RUNWAY 27R", "EMERGENCY"},
    // Any aircraft above 50 may be dropped on a runway, whatever its phase.
    {"ClimbingOutOnto18", "climbout", &AircraftType::B737, false, 558, 230, 166, "runway_change",
     "RUNWAY 18"},
    {"HoldingOnto18", "hold", &AircraftType::B737, false, 558, 230, 166, "runway_change", "RUNWAY 18"},
    {"GoingAroundOnto18", "go_around", &AircraftType::B737, false, 558, 230, 166, "runway_change",
     "RUNWAY 18"},
    {"InboundOnto18", "inbound", &AircraftType::B737, false, 558, 230, 166, "runway_change", "RUNWAY 18"},
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of DropCase;
// without it a failure would print the struct's raw bytes.
void PrintTo(const DropCase& c, std::ostream* os) {
  *os << c.name;
}

// Pointer already brings a gtest fixture base, so only the parameter interface is added;
// TestWithParam would bring a second one.
class PointerDrop : public Pointer, public ::testing::WithParamInterface<DropCase> {};

TEST_P(PointerDrop, ShowsItsArrowAndLeavesItsPhaseRunwayAndLabel) {
  const DropCase& c = GetParam();
  // All four are lent whatever the case, so a heading in the result cannot be due to a route the
  // registry lacks.
  for (const char* route : {"RunwayChange_27R", "RunwayChange_27L", "RunwayChange_05", "RunwayChange_18"})
    lendRunwayChange(1, route);
  auto l = start(1);
  l->ground.setFacilityOpen(1, c.runway05Open);
  auto a = at(*l, 5, 400, 400, 300, c.phase);
  a->type = c.type;
  if (c.label) a->showTextField(true, c.label);
  press(400, 400);
  move((400 + c.toX) / 2, (400 + c.toY) / 2);
  move(c.toX, c.toY);
  EXPECT_EQ(a->runwaySelectorShowing, c.arrowY.has_value());
  if (c.arrowY && a->runwaySelectionIndicator) EXPECT_EQ(a->runwaySelectionIndicator->y, *c.arrowY);
  release(c.toX, c.toY);
  EXPECT_EQ(a->flightPhase, c.phaseAfter);
  EXPECT_EQ(a->panelInfoParameter, c.panelAfter);
  if (c.label) {
    ASSERT_TRUE(a->textfield);
    EXPECT_EQ(a->textfield->text, c.label);
  }
}

INSTANTIATE_TEST_SUITE_P(Airport1, PointerDrop, ::testing::ValuesIn(kDrops),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST_F(Pointer, AReleaseNearTheAircraftWithTheNeedleHiddenOnlyMaintainsDirection) {
  auto l = start();
  auto a = at(*l, 5, 300, 400, 300, "inbound");
  auto before = a->flightPlan;
  press(300, 400);
  move(340, 400);  // the drag starts, the needle points right
  ASSERT_TRUE(a->needlePresent);
  move(322, 400);  // over 20 px away but within 25 px on both axes: hidden
  EXPECT_FALSE(a->needlePresent);
  // At 22 px the release is past the 20 px of a tap, so the gesture stays a drag; it sets the
  // phase to vectors but leaves the flight plan and gives no read-back.
  release(322, 400);
  EXPECT_EQ(a->flightPhase, "vectors");
  EXPECT_EQ(a->headingAssigned, 90);
  EXPECT_EQ(a->altitudeAssigned, 400);
  EXPECT_EQ(a->flightPlan, before);  // the route stays in force
  ASSERT_TRUE(a->textfield);
  EXPECT_EQ(a->textfield->text, "MAINTAINING DIRECTION");
  EXPECT_TRUE(readBacks.empty());
}

// A drag whose aircraft never showed a needle (armed above 50, started at 22 px while it
// was low, so within 30 px on both axes) has no heading to give: its release leaves
// heading, altitude, phase and label as they were, also when a needle of an earlier drag
// still hangs on the aircraft.
TEST_F(Pointer, ADragThatNeverShowedANeedleChangesNothingAtTheRelease) {
  auto l = start();
  auto a = at(*l, 5, 300, 400, 300, "inbound");
  // The altitude is switched within the gesture: 300 at the press arms the drag, 40 at the move
  // keeps the needle away, and 300 again at the release rules out low altitude as the reason
  // nothing is given.
  auto dragWithoutNeedle = [&] {
    press(300, 400);
    a->altitude = 40;
    move(322, 400);
    ASSERT_FALSE(a->needlePresent);
    a->altitude = 300;
    release(322, 400);
  };
  // 45 and 1000 are values this gesture would not give: a pointer to the right means 90, and the
  // other drags leave an aircraft at 300 with 400 assigned.
  a->headingAssigned = 45;
  a->altitudeAssigned = 1000;
  auto plan = a->flightPlan;
  dragWithoutNeedle();
  EXPECT_EQ(a->headingAssigned, 45);
  EXPECT_EQ(a->altitudeAssigned, 1000);
  EXPECT_EQ(a->flightPhase, "inbound");
  EXPECT_EQ(a->flightPlan, plan);
  EXPECT_FALSE(a->textfield);
  EXPECT_TRUE(readBacks.empty());
  EXPECT_FALSE(l->panel);

  press(300, 400);
  move(300, 600);  // a needle pointing down
  release(300, 600);
  // Confirms that the ordinary drag gave its heading and so left a needle at 180 for the next
  // gesture to ignore; 45 and 1000 are then set again as markers.
  ASSERT_EQ(a->headingAssigned, 180);
  a->headingAssigned = 45;
  a->altitudeAssigned = 1000;
  readBacks.clear();
  dragWithoutNeedle();  // the earlier needle gives no heading
  EXPECT_EQ(a->headingAssigned, 45);
  EXPECT_EQ(a->altitudeAssigned, 1000);
  ASSERT_TRUE(a->textfield);
  EXPECT_EQ(a->textfield->text, "HOLD HEADING");
  EXPECT_TRUE(readBacks.empty());
}

TEST_F(Pointer, ComingBackWithinTwentyPixelsMakesTheReleaseATap) {
  auto l = start();
  auto a = at(*l, 5, 300, 400, 300, "vectors");
  press(300, 400);
  move(360, 400);
  EXPECT_TRUE(a->needlePresent);
  // Five pixels from the aircraft: the earlier 60 px no longer count, as the latest position
  // decides between drag and tap.
  move(305, 400);
  EXPECT_FALSE(a->needlePresent);
  release(305, 400);
  ASSERT_TRUE(l->panel);
  EXPECT_EQ(l->panel->panelClass, "Panel_vectors");
  EXPECT_TRUE(readBacks.empty());
}

TEST_F(Pointer, APressFartherThanTwentyPixelsBecomesADragAtTheFirstMove) {
  auto l = start();
  auto a = at(*l, 5, 300, 400, 300, "vectors");
  // 30 px off is within the 50 of a pick but past the 20 of a tap. The distance counts from the
  // aircraft, not from the press, so moving one pixel is enough.
  press(330, 400);
  move(331, 400);
  EXPECT_TRUE(a->needlePresent);
  release(331, 400);
  EXPECT_FALSE(l->panel);
}

TEST_F(Pointer, AGestureEndsWhenItsAircraftCrashes) {
  auto l = start();
  auto a = at(*l, 5, 300, 400, 300, "vectors");
  press(300, 400);
  move(400, 300);
  ASSERT_TRUE(a->needlePresent);
  // Taken before the crash, so the final check shows that neither the crash nor the later move and
  // release gives the heading the needle pointed to.
  const double heading = a->headingAssigned;
  a->crash();
  EXPECT_FALSE(a->needlePresent);
  EXPECT_FALSE(l->controlInterface->gestureOpen());
  move(450, 250);
  EXPECT_FALSE(a->needlePresent);
  release(450, 250);
  EXPECT_EQ(a->headingAssigned, heading);
  EXPECT_TRUE(readBacks.empty());
}

TEST_F(Pointer, AGestureEndsWhenItsAircraftReturnsToThePool) {
  auto l = start();
  auto a = at(*l, 5, 300, 400, 300, "vectors");
  press(300, 400);
  move(400, 300);
  ASSERT_TRUE(a->needlePresent);
  a->recycle();
  EXPECT_FALSE(a->needlePresent);
  // The slot's next flight is not touched by the rest of the old gesture.
  auto next = at(*l, 5, 300, 400, 300, "vectors");
  // The new flight sits in the same slot at the same place, so a gesture that still held on to the
  // slot would give it a heading and a label at the release.
  const double heading = next->headingAssigned;
  release(450, 250);
  EXPECT_EQ(next->headingAssigned, heading);
  EXPECT_FALSE(next->textfieldAdded);
  EXPECT_FALSE(l->panel);
}

TEST_F(Pointer, AReleaseOffTheFieldLeavesTheGestureOpenUntilTheNextPress) {
  auto l = start();
  auto a = at(*l, 5, 300, 600, 300, "vectors");
  // The release comes over the bar's music button, which takes the pointer itself.
  const platform::Rect button = l->bar.infoBar->musicButton->bounds(main.get());
  const double bx = button.x + button.w / 2, by = button.y + button.h / 2;
  press(300, 600);
  move(250, 660);
  ASSERT_TRUE(a->needlePresent);
  release(bx, by);
  EXPECT_TRUE(a->needlePresent);  // the gesture stays open
  EXPECT_TRUE(l->controlInterface->gestureOpen());
  move(500, 300);  // the needle still follows over the field
  EXPECT_EQ(a->vectorNeedle->rotation, Tools::directPoint(*a, 500, 300));
  // This press is far from the aircraft, so it only ends the old gesture: needle gone, no heading,
  // no label.
  press(900, 100);  // the next press drops it
  EXPECT_FALSE(a->needlePresent);
  release(900, 100);
  EXPECT_TRUE(readBacks.empty());
  EXPECT_EQ(a->flightPhase, "vectors");
  EXPECT_FALSE(a->textfieldAdded);
}

TEST_F(Pointer, FirstTimeHintsForAHeadingAndARunwayChange) {
  lendRunwayChange(1, "RunwayChange_27R");
  main->tutorialSeen.skip = false;
  main->currentProfile.setRank("Nervous New Hire");
  auto l = start(1);
  auto a = at(*l, 5, 300, 400, 300, "vectors");
  press(300, 400);
  move(300, 600);
  release(300, 600);
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0],
            "You have assigned a heading to the aircraft by click-and-drag.  You can drag it to a landing "
            "runway if "
            "you wish.");
  l->dialogs.closeAlert();
  auto b = at(*l, 6, 500, 400, 300, "vectors");
  press(500, 400);
  move(650, 300);
  release(650, 300);
  ASSERT_EQ(alerts.size(), 2u);
  EXPECT_EQ(alerts[1], "\nYou have assigned a new landing runway to this aircraft.");
  l->dialogs.closeAlert();
  // A second heading drag, on another aircraft: the hint is not tied to the aircraft, so the count
  // stays at 2.
  auto c = at(*l, 7, 300, 200, 300, "vectors");
  press(300, 200);
  move(300, 100);
  release(300, 100);
  EXPECT_EQ(alerts.size(), 2u);  // each hint once
}

TEST_F(Pointer, AGestureBegunBeforeAPauseEndsNormallyButATapOpensNoPanelWhilePaused) {
  auto l = start();
  auto a = at(*l, 5, 300, 400, 0, "taxi_in");
  press(300, 400);
  // Pausing stops new presses, but a gesture already open still gets its release; here it is the
  // panel that refuses.
  l->paused = true;
  release(300, 400);
  EXPECT_FALSE(l->panel);  // showPanel refuses while paused

  l->paused = false;
  auto b = at(*l, 6, 500, 300, 300, "vectors");
  press(500, 300);
  move(500, 450);
  l->paused = true;
  release(500, 500);
  EXPECT_EQ(b->flightPhase, "vectors");
  EXPECT_EQ(b->headingAssigned, 180);  // a drag's release still gives the heading
  EXPECT_EQ(keys(), std::vector<std::string>{"right_turn"});
}

TEST_F(Pointer, ARunwayChangeWithoutItsRouteIsRefusedAndLogged) {
  auto l = start(1);
  auto a = at(*l, 5, 300, 400, 300, "vectors");
  auto before = a->flightPlan;
  const platform::Rect r{600, 200, 100, 100};
  // The point lies inside and the altitude is high enough, so the missing route is the one reason
  // left for the refusal; plan and phase must be untouched by then.
  EXPECT_FALSE(a->chooseRunwayChange(r, "RunwayChange_nowhere", {650, 250}));
  EXPECT_EQ(a->flightPlan, before);
  EXPECT_EQ(a->flightPhase, "vectors");
  bool logged = false;
  for (const auto& line : hp.log().lines())
    if (line.find("RunwayChange_nowhere") != std::string::npos) logged = true;
  EXPECT_TRUE(logged);
  // Outside the rectangle or too low: refused without looking the route up.
  EXPECT_FALSE(a->chooseRunwayChange(r, "RunwayChange_27R", {600, 250}));
  a->altitude = 50;
  // The same point as in the first call, now at 50: the limit itself is too low.
  EXPECT_FALSE(a->chooseRunwayChange(r, "RunwayChange_27R", {650, 250}));
  EXPECT_EQ(a->flightPhase, "vectors");
}
