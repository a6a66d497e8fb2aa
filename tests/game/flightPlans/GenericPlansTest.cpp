// GoAround, Vectors and Hold: the exit penalty once per plan, recycling past the world's
// edge, the challenge alert, and the holding pattern.
#include <algorithm>

#include "flightPlans/GoAround.h"
#include "flightPlans/Hold.h"
#include "flightPlans/Vectors.h"
#include "game/flightPlans/RouteFixture.h"
#include "general/Livery.h"
#include "popups/Alert.h"
#include "popups/Popup.h"

namespace flightplans_test {
namespace {

// Flies the aircraft of slot 1 under one plan at a time, starting it a few pixels from a border so
// that a handful of frames decides the outcome. The result is read from the level's salary and
// dialogs or from the aircraft's own state. Position tests step with frames(), while tests of
// Hold's timer advance the clock, either directly or through clockFrames. The order of place() and
// plan construction matters for Hold, whose constructor sets the assigned heading from where the
// aircraft is at that moment.
class GenericPlansTest : public RouteFixture {
 protected:
  GenericPlansTest() {
    makeSlot(1);
    a->active = true;
    a->setAircraftType(Livery::B737_red);
  }
  // The plan is built before place() runs, so its constructor sees the previous position. That
  // suits GoAround and Vectors here; the Hold tests call place() first instead.
  template <class Plan>
  std::shared_ptr<Plan> fly(double x, double y, double heading, double altitude = 500) {
    auto plan = std::make_shared<Plan>(*a);
    a->flightPlan = plan;
    place(x, y, heading, 140, altitude);
    return plan;
  }
  // Frames on the clock, so that timers fall between them as in a shift.
  void clockFrames(int n) {
    // Stops early once the aircraft is recycled, so no frame runs on a slot that is back in the
    // pool.
    for (int i = 0; i < n && a->active; ++i) {
      hp.runFrames(1);
      frame();
    }
  }
};

TEST_F(GenericPlansTest, GoAroundExitCostsTwoThousandOncePerPlan) {
  auto plan = fly<GoAround>(1070, 400, 90);
  // At speed 140 a frame covers 0.98 px, so the fifth frame takes x from 1070 to 1074.9, the first
  // position beyond the bound of 1074.
  frames(5);
  ASSERT_GT(a->posX, 1074);
  EXPECT_DOUBLE_EQ(level->book.salary, -2000);
  // The plan's active flag is what makes the charge a single one: it is cleared by the fine and
  // stays true for a flight that was not charged, as the departure test shows.
  EXPECT_FALSE(plan->active);
  ASSERT_TRUE(level->dialogs.popup);
  EXPECT_EQ(level->dialogs.popup->popupText, "You allowed an arrival to exit your airspace.  $2000 penalty.");
  // Back in and out again under the same plan: nothing more.
  place(1060, 400, 90, 140, 500);
  frames(20);
  EXPECT_DOUBLE_EQ(level->book.salary, -2000);
  // A new plan charges again.
  fly<GoAround>(1070, 400, 90);
  frames(10);
  EXPECT_DOUBLE_EQ(level->book.salary, -4000);
}

TEST_F(GenericPlansTest, VectorsExitCostsOncePerPlanToo) {
  fly<Vectors>(-45, 300, 270);
  frames(10);
  EXPECT_DOUBLE_EQ(level->book.salary, -2000);
  place(-40, 300, 270, 140, 500);
  frames(10);
  EXPECT_DOUBLE_EQ(level->book.salary, -2000);
  ASSERT_TRUE(level->dialogs.popup);
  EXPECT_EQ(level->dialogs.popup->character, "supervisor_angry");
}

TEST_F(GenericPlansTest, ExactlyOnTheAirspaceBoundIsInside) {
  fly<Vectors>(1074, 773, 90);
  // Zeroing the assigned speed along with the speed keeps the aircraft from accelerating off the
  // corner during the frame.
  a->speed = a->speedAssigned = 0;
  frames(1);
  EXPECT_DOUBLE_EQ(level->book.salary, 0);
  fly<Vectors>(-50, -50, 90);
  a->speed = a->speedAssigned = 0;
  frames(1);
  EXPECT_DOUBLE_EQ(level->book.salary, 0);
}

TEST_F(GenericPlansTest, PastTheWorldEdgeTheAircraftIsRecycled) {
  for (double heading : {90.0, 270.0, 180.0, 360.0}) {
    a->active = true;
    // One frame of 0.98 px ends just inside the world (1323 becomes 1323.98, limit 1324), and the
    // next two end outside it. The other three sides start equally close to -300 and 1068.
    double x = heading == 90 ? 1323 : heading == 270 ? -299 : 500;
    double y = heading == 180 ? 1067 : heading == 360 ? -299 : 400;
    fly<Vectors>(x, y, heading);
    frames(1);
    EXPECT_TRUE(a->active) << heading;
    frames(2);
    EXPECT_FALSE(a->active) << heading;
  }
}

TEST_F(GenericPlansTest, DepartureLeavesWithoutPenalty) {
  a->arrivalOrDeparture = "departure";
  auto plan = fly<Vectors>(1070, 400, 90);
  // The world edge is 254 px away, about 260 frames at 0.98 px, so 400 frames cover both the
  // airspace bound and the recycling.
  frames(400);
  EXPECT_FALSE(a->active);
  EXPECT_DOUBLE_EQ(level->book.salary, 0);
  EXPECT_TRUE(plan->active);
  EXPECT_FALSE(level->dialogs.popup);
}

TEST_F(GenericPlansTest, VectorsInAChallengeOpensTheAlertInsteadOfTheFine) {
  // An info bar overlay is all that marks the level as a challenge here. Vectors then opens the
  // alert and pauses the level, whereas GoAround fines as usual.
  level->bar.infoBarOverlay = std::make_shared<platform::Sprite>();
  fly<Vectors>(1070, 400, 90);
  frames(10);
  EXPECT_DOUBLE_EQ(level->book.salary, 0);
  ASSERT_TRUE(level->dialogs.alert);
  EXPECT_EQ(level->dialogs.alert->alertText,
            "\nYou allowed an aircraft to leave your airspace. Try this again?");
  EXPECT_TRUE(level->paused);
  EXPECT_FALSE(level->dialogs.popup);
}

TEST_F(GenericPlansTest, GoAroundInAChallengeStillFines) {
  level->bar.infoBarOverlay = std::make_shared<platform::Sprite>();
  fly<GoAround>(1070, 400, 90);
  frames(10);
  EXPECT_DOUBLE_EQ(level->book.salary, -2000);
  EXPECT_FALSE(level->dialogs.alert);
}

TEST_F(GenericPlansTest, HoldTurnsRight179DegreesEveryTwelveSeconds) {
  place(512, 200, 90, 140, 500);
  auto hold = std::make_shared<Hold>(*a);
  a->flightPlan = hold;
  // Toward (512, 385) from the picture at (512, 175): due south.
  EXPECT_DOUBLE_EQ(a->headingAssigned, 180);
  // The clock moves without any frame, so a change of heading can come from the timer alone; one
  // millisecond short of the period nothing has turned yet.
  hp.advance(11999);
  EXPECT_DOUBLE_EQ(a->headingAssigned, 180);
  hp.advance(1);
  EXPECT_DOUBLE_EQ(a->headingAssigned, 359);
  hp.advance(12000);
  EXPECT_DOUBLE_EQ(a->headingAssigned, 178);  // 359 + 179 - 360
  hold->remove();
  EXPECT_FALSE(hold->turnTimer);
  // Four more periods would bring four turns if the timer had survived remove().
  hp.advance(48000);
  EXPECT_DOUBLE_EQ(a->headingAssigned, 178);
}

TEST_F(GenericPlansTest, HoldTimerStopsWhenThePlanIsReplaced) {
  place(512, 200, 90, 140, 500);
  a->flightPlan = std::make_shared<Hold>(*a);
  a->manipulateAircraft(std::make_shared<Vectors>(*a));
  // Read after the switch, so the comparison covers the 30 s that follow, in which a surviving
  // Hold timer would have turned the aircraft twice.
  double assigned = a->headingAssigned;
  hp.advance(30000);
  EXPECT_DOUBLE_EQ(a->headingAssigned, assigned);
}

TEST_F(GenericPlansTest, HoldFliesARacetrackInsideTheBox) {
  place(300, 385, 90, 140, 500);
  a->flightPlan = std::make_shared<Hold>(*a);
  double minX = 1e9, maxX = -1e9;
  // 2880 frames are two minutes at 24 frames a second, room for about ten timer turns. clockFrames
  // is needed here, since without the clock the pattern would never turn.
  for (int i = 0; i < 24 * 120; ++i) {
    clockFrames(1);
    ASSERT_TRUE(a->active);
    minX = std::min(minX, a->posX);
    maxX = std::max(maxX, a->posX);
    // The 60 px margin allows for the distance flown past the box while the aircraft is still
    // turning back.
    EXPECT_GE(a->posX, Hold::boxLeft - 60);
    EXPECT_LE(a->posX, Hold::boxRight + 60);
    EXPECT_GE(a->posY, Hold::boxTop - 60);
    EXPECT_LE(a->posY, Hold::boxBottom + 60);
  }
  // It goes back and forth: legs of 12 s at 0.98 px per frame span a good part of the field.
  EXPECT_GT(maxX - minX, 150);
}

struct ExitCase {
  const char* side;
  double x, y, heading;
};

TEST_F(GenericPlansTest, HoldTurnsBackAnAircraftThatLeavesTheBoxOnAnySide) {
  const ExitCase cases[] = {
      {"east", 1080, 400, 90},  {"east, heading south", 1080, 400, 180},
      {"west", -60, 400, 270},  {"west, heading south", -60, 300, 180},
      {"south", 512, 830, 180}, {"south-east", 1080, 830, 135},
      {"north", 512, -60, 360}, {"south-west", -60, 830, 225},
  };
  for (const auto& c : cases) {
    a->active = true;
    place(c.x, c.y, c.heading, 140, 500);
    // Hold's constructor overwrites the assigned heading, which is why place() is called again
    // after it.
    auto hold = std::make_shared<Hold>(*a);
    a->flightPlan = hold;
    place(c.x, c.y, c.heading, 140, 500);  // keep the exit heading for the test
    bool backInside = false;
    // At most 480 frames, about 470 px of flight. Being 20 px inside all four sides counts as
    // back, so grazing the border does not end the loop.
    for (int i = 0; i < 24 * 20 && !backInside; ++i) {
      frame();
      backInside = a->posX > Hold::boxLeft + 20 && a->posX < Hold::boxRight - 20 &&
                   a->posY > Hold::boxTop + 20 && a->posY < Hold::boxBottom - 20;
      ASSERT_LE(a->posX, 1324) << c.side;
      ASSERT_GE(a->posX, -300) << c.side;
      ASSERT_LE(a->posY, 1068) << c.side;
      ASSERT_GE(a->posY, -300) << c.side;
    }
    EXPECT_TRUE(backInside) << c.side;
    EXPECT_TRUE(a->active) << c.side;
    // Replacing the plan ends this Hold and its timer before the next case builds another on the
    // same aircraft.
    a->manipulateAircraft(std::make_shared<Vectors>(*a));
  }
}

TEST_F(GenericPlansTest, HoldOutsideTheBoxRenewsTheAssignmentEachFrame) {
  place(1100, 400, 90, 140, 500);
  a->flightPlan = std::make_shared<Hold>(*a);
  // Puts the assignment back to 90. The constructor already aimed at the centre, so without this
  // the 269 below would not prove that the frame set it.
  place(1100, 400, 90, 140, 500);
  frame();
  // Toward the centre of the pattern, from the picture's position (1101, 375): 269.
  EXPECT_DOUBLE_EQ(a->headingAssigned, 269);
  // Inside the box the plan leaves the assignment alone.
  place(600, 400, 90, 140, 500);
  a->headingAssigned = 45;
  frame();
  EXPECT_DOUBLE_EQ(a->headingAssigned, 45);
}

}  // namespace
}  // namespace flightplans_test
