// The holding turn during a pause.
#include <string>

#include "flightPlans/Hold.h"
#include "game/flightPlans/RouteFixture.h"
#include "general/AircraftType.h"
#include "general/Livery.h"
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

TEST_F(TypesAndPlansTest, HoldingTurnGoesOnWhileTheLevelIsPaused) {
  makeSlot(1);
  a->active = true;
  a->setAircraftType(Livery::B737_red);
  place(512, 200, 90, 140, 500);
  a->flightPlan = std::make_shared<Hold>(*a);
  // The constructor alone has already assigned a turn of 90 degrees from heading 90.
  ASSERT_DOUBLE_EQ(a->headingAssigned, 180);
  level->paused = true;
  hp.advance(12000);
  // Each advance adds 179 degrees: 180 + 179 = 359, then 359 + 179 = 538, which wraps to 178. If
  // the pause stopped the turn, 180 would remain.
  EXPECT_DOUBLE_EQ(a->headingAssigned, 359);
  hp.advance(12000);
  EXPECT_DOUBLE_EQ(a->headingAssigned, 178);
}

}  // namespace
