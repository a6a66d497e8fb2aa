// A livery key outside the table at double speed, and the holding turn during a pause.
#include <string>

#include "flightPlans/Hold.h"
#include "game/flightPlans/RouteFixture.h"
#include "general/AircraftType.h"
#include "platform/display/Clip.h"

namespace {

using flightplans_test::RouteFixture;

class TypesAndPlansTest : public RouteFixture {
 protected:
  void activate() {
    a->recycle();
    a->active = true;
    a->manipulateAircraft(nullptr, "inbound", -300, 60, 140, 140, 90, 90, 800, 0);
  }
};

TEST_F(TypesAndPlansTest, UnknownKeyAtDoubleSpeedScalesThePreviousSpeedsOnceMore) {
  makeSlot(1, 2);
  activate();
  a->setAircraftType("DH8_red");
  ASSERT_DOUBLE_EQ(a->arrivalSpeed, 240);
  std::string callsign = a->callsign;
  auto body = a->body;
  activate();
  a->setAircraftType("DH8_purple");
  EXPECT_EQ(a->type, &AircraftType::DH8);
  EXPECT_EQ(a->body, body);
  // The recycled slot keeps the type speeds; the setter takes them before the scaling.
  EXPECT_DOUBLE_EQ(a->speed, 240);
  EXPECT_DOUBLE_EQ(a->speedAssigned, 240);
  EXPECT_DOUBLE_EQ(a->arrivalSpeed, 480);
  EXPECT_DOUBLE_EQ(a->departureSpeed, 560);
  EXPECT_DOUBLE_EQ(a->rotationSpeed, 400);
  EXPECT_DOUBLE_EQ(a->acceleration, 0.4);  // reset by the recycle, then doubled
  EXPECT_DOUBLE_EQ(a->deceleration, 0.5);
  EXPECT_DOUBLE_EQ(a->taxiSpeed, 65);
  // Fresh flight information for the kept type, and the picture hidden on frame 1.
  EXPECT_NE(a->callsign, callsign);
  std::string code = a->callsign.substr(0, 3);
  EXPECT_TRUE(code == "BLS" || code == "BJT") << a->callsign;
  EXPECT_FALSE(a->body->visible);
  EXPECT_EQ(a->body->currentFrame(), 1);
  EXPECT_EQ(a->body->parent(), a.get());
}

TEST_F(TypesAndPlansTest, HoldingTurnGoesOnWhileTheLevelIsPaused) {
  makeSlot(1);
  a->active = true;
  a->setAircraftType("B737_red");
  place(512, 200, 90, 140, 500);
  a->flightPlan = std::make_shared<Hold>(*a);
  ASSERT_DOUBLE_EQ(a->headingAssigned, 180);
  level->paused = true;
  hp.advance(12000);
  EXPECT_DOUBLE_EQ(a->headingAssigned, 359);
  hp.advance(12000);
  EXPECT_DOUBLE_EQ(a->headingAssigned, 178);
}

}  // namespace
