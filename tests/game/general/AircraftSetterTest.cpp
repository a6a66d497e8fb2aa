/*
 * Covers manipulateAircraft, which changes only the values it is given, and the label rules of
 * showTextField. Every call to the setter also makes one turn step, so the heading read afterwards
 * is usually not the one passed in. It makes no move and no speed step; those wait for
 * moveAircraft.
 */
#include <gtest/gtest.h>

#include "game/general/AircraftFixture.h"

namespace aircraft_test {
namespace {

using Setter = AircraftFixture;

// Three spellings of an empty request behave alike, and each costs a turn: 100, 101.2, 102.4,
// 103.6. Calling the setter repeatedly within a frame therefore turns the aircraft faster.
TEST_F(Setter, AllArgumentsAbsentStillMakesOneTurnStep) {
  fly(100, 200, 100, 200, 140, 140, 500);
  a->manipulateAircraft();
  EXPECT_NEAR(a->heading, 101.2, 1e-12);
  EXPECT_DOUBLE_EQ(a->posX, 100);
  EXPECT_DOUBLE_EQ(a->speed, 140);
  EXPECT_EQ(a->flightPlan, plan);
  EXPECT_EQ(plan->removes, 0);

  a->manipulateAircraft(nullptr);  // the positional form, every value absent
  EXPECT_NEAR(a->heading, 102.4, 1e-12);
  a->manipulateAircraft(Aircraft::Change{});
  EXPECT_NEAR(a->heading, 103.6, 1e-12);
}

// Absence is marked by nullopt, never by 0; a plain truth test on the values would lose these
// zeros. After plan and phase the order is x, y, speed, heading and altitude, the last three each
// followed by its assignment. Heading is left out here and keeps its 90.
TEST_F(Setter, ZeroIsAValue) {
  fly(100, 200, 90, 90, 140, 140, 500);
  a->altitudeAssigned = 800;
  a->manipulateAircraft(nullptr, std::nullopt, 0.0, 0.0, 0.0, 0.0, std::nullopt, std::nullopt, 0.0, 0.0);
  EXPECT_DOUBLE_EQ(a->posX, 0);
  EXPECT_DOUBLE_EQ(a->posY, 0);
  EXPECT_DOUBLE_EQ(a->speed, 0);
  EXPECT_DOUBLE_EQ(a->speedAssigned, 0);
  EXPECT_DOUBLE_EQ(a->altitude, 0);
  EXPECT_DOUBLE_EQ(a->altitudeAssigned, 0);
  EXPECT_DOUBLE_EQ(a->heading, 90);
}

TEST_F(Setter, StoresEachGivenValueThenTurnsOnce) {
  fly(0, 0, 10, 10, 0, 0, 0);
  a->manipulateAircraft({.flightPhase = "inbound",
                         .posX = 1100,
                         .posY = 300,
                         .speed = 140,
                         .speedAssigned = 150,
                         .heading = 270,
                         .headingAssigned = 260,
                         .altitude = 800,
                         .altitudeAssigned = 0});
  EXPECT_EQ(a->flightPhase, "inbound");
  EXPECT_DOUBLE_EQ(a->posX, 1100);
  EXPECT_DOUBLE_EQ(a->posY, 300);
  // Still exactly 140 although 150 is assigned, since the setter does not accelerate.
  EXPECT_DOUBLE_EQ(a->speed, 140);
  EXPECT_DOUBLE_EQ(a->speedAssigned, 150);
  EXPECT_NEAR(a->heading, 268.8, 1e-12);  // the setter's own turn step, to the left
  EXPECT_DOUBLE_EQ(a->headingAssigned, 260);
  EXPECT_DOUBLE_EQ(a->altitude, 800);
  EXPECT_DOUBLE_EQ(a->altitudeAssigned, 0);
  // The picture follows: y raised by the altitude given in the same call.
  EXPECT_DOUBLE_EQ(a->pictureX(), 1100);
  EXPECT_DOUBLE_EQ(a->pictureY(), 300 - 40);
}

// The lift comes from the altitude passed in the same call, not from the field. The altitude is
// still 800, yet the picture sits at 300 until the next frame raises it by 40.
TEST_F(Setter, PositionWithoutAltitudePutsThePictureOnTheGroundPosition) {
  fly(0, 0, 90, 90, 0, 0, 800);
  a->manipulateAircraft({.posY = 300});
  EXPECT_DOUBLE_EQ(a->pictureY(), 300);
  a->moveAircraft();  // the next frame step draws from the fields again
  EXPECT_DOUBLE_EQ(a->pictureY(), 260);
}

// The replaced plan is told to remove itself once. A later change without a plan must leave the
// current one attached and untouched.
TEST_F(Setter, ANewPlanRemovesTheOldOneFirst) {
  fly(0, 0, 90, 90, 140, 140, 500);
  auto next = std::make_shared<CountingPlan>(*a);
  a->manipulateAircraft({.flightPlan = next});
  EXPECT_EQ(plan->removes, 1);
  EXPECT_EQ(next->removes, 0);
  EXPECT_EQ(a->flightPlan, next);
  a->manipulateAircraft({.flightPhase = "vectors"});
  EXPECT_EQ(next->removes, 0);
  EXPECT_EQ(a->flightPlan, next);
}

TEST_F(Setter, TheLoadingPhaseRemovesEveryLabel) {
  a->showTextField(true, "EMERGENCY");
  a->showTextField(true, "HOLDING PATTERN");  // dropped: the emergency label stays
  ASSERT_TRUE(a->textfieldAdded);
  EXPECT_EQ(a->textfield->text, "EMERGENCY");
  a->manipulateAircraft({.flightPhase = "loading"});
  EXPECT_FALSE(a->textfieldAdded);
  EXPECT_EQ(a->textfield, nullptr);
}

// While EMERGENCY stands, both a new text and a request to hide are ignored unless the third
// argument, cancel, is true. Other labels give way to any request.
TEST_F(Setter, LabelRequestsWhileTheEmergencyStandsAreDropped) {
  const struct {
    const char* first;
    bool show;
    const char* message;
    bool cancel;
    const char* after;  // "" for no label
  } rows[] = {
      {"EMERGENCY", true, "LOW FUEL", false, "EMERGENCY"},
      {"EMERGENCY", false, "", false, "EMERGENCY"},
      {"EMERGENCY", false, "", true, ""},
      {"EMERGENCY", true, "GO AROUND", true, "GO AROUND"},
      {"GO AROUND", true, "HOLDING PATTERN", false, "HOLDING PATTERN"},
      {"GO AROUND", false, "", false, ""},
  };
  for (const auto& r : rows) {
    // The rows share one aircraft, so an emergency label left by the previous row has to be
    // cancelled first.
    a->showTextField(false, "", true);
    a->showTextField(true, r.first);
    a->showTextField(r.show, r.message, r.cancel);
    std::string now = a->textfieldAdded && a->textfield ? a->textfield->text : "";
    EXPECT_EQ(now, r.after) << r.first << " then " << r.message;
    // Counts the text children actually on display, since a replaced label that was forgotten but
    // never taken off would not show in textfield.
    int labels = 0;
    for (const auto& child : a->children()) labels += child->kind() == platform::DisplayObject::Kind::Text;
    EXPECT_EQ(labels, now.empty() ? 0 : 1);
  }
}

// The label sits 25 px above the picture at a whole x: 100.4 becomes 100, and y is 200 less the
// lift of 100 x 0.05 = 5, less 25.
TEST_F(Setter, LabelIsPlacedAboveThePictureEachFrame) {
  fly(100.4, 200, 90, 90, 0, 0, 100);
  a->showTextField(true, "LOW FUEL");
  a->moveAircraft();
  EXPECT_DOUBLE_EQ(a->textfield->x, 100);
  EXPECT_DOUBLE_EQ(a->textfield->y, 200 - 5 - 25);
  EXPECT_EQ(a->textfield->format.font, "Verdana");
  EXPECT_DOUBLE_EQ(a->textfield->format.size, 10);
  EXPECT_EQ(a->textfield->format.color, 0xFF0000u);
}

}  // namespace
}  // namespace aircraft_test
