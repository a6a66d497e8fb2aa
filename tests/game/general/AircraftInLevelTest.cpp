// The aircraft in a running shift: what it asks of its level (double speed, the open
// panel, the stacking order) and its engine sound.
#include <gtest/gtest.h>

#include <cmath>

#include "general/Aircraft.h"
#include "general/Livery.h"
#include "levels/Level.h"
#include "panels/PanelSuper.h"
#include "sounds/Sounds.h"
#include "support/GameHarness.h"

namespace {

// Runs against a real level rather than a bare aircraft. The constructor enters level1, recycles
// all the active slots so that no traffic interferes, and takes slot 5 as the aircraft under test.
// If the level did not open, it returns with a still null, which is why the tests assert level
// before they touch a.
class AircraftInLevel : public ::testing::Test {
 protected:
  AircraftInLevel() {
    h.start();
    h.startScreen("level1");
    level = h.screen<Level>();
    if (!level) return;
    for (auto& slot : level->pool.aircraft)
      if (slot->active) slot->recycle();
    a = level->pool.aircraft[5];
    a->active = true;
  }

  // Writes the fields directly instead of calling manipulateAircraft, which would add a turn step
  // of its own. The current and assigned values of speed and altitude are equal, so neither has a
  // target to move towards.
  void place(double heading, double headingAssigned, double speed, double altitude,
             const std::string& phase = "vectors") {
    a->posX = 500;
    a->posY = 400;
    a->heading = heading;
    a->headingAssigned = headingAssigned;
    a->speed = a->speedAssigned = speed;
    a->altitude = a->altitudeAssigned = altitude;
    a->flightPhase = phase;
  }

  // Declared first so that it is destroyed last: the level and aircraft pointers are released
  // while the harness still exists.
  GameHarness h;
  std::shared_ptr<Level> level;
  std::shared_ptr<Aircraft> a;
};

// At 280 a step is 1.2 x 280 / 140 = 2.4 degrees. 80 is exactly 10 away and snaps, while 79.9 is
// 10.1 away and takes a plain step to 82.3.
TEST_F(AircraftInLevel, DoubleSpeedWidensTheSnapToTenDegrees) {
  ASSERT_TRUE(level);
  level->ffwd = 2;
  const struct {
    double heading, assigned, after;
  } rows[] = {{80, 90, 90}, {100, 90, 90}, {79.9, 90, 82.3}, {100.5, 90, 98.1}};
  for (const auto& r : rows) {
    place(r.heading, r.assigned, 280, 500);
    a->headingChange();
    EXPECT_NEAR(a->heading, r.after, 1e-9) << r.heading << " -> " << r.assigned;
  }
  // Standing still on the ground it turns 2.4 x 2 in place.
  place(100, 200, 0, 0, "taxi_in");
  a->headingChange();
  EXPECT_NEAR(a->heading, 104.8, 1e-9);
}

TEST_F(AircraftInLevel, TurnRadiusIsTheSameAtDoubleSpeed) {
  ASSERT_TRUE(level);
  // A full airborne circle at 140 and at 280 (double speed) ends at about the same spot.
  auto circleDiameter = [&](double ffwd, double speed) {
    level->ffwd = ffwd;
    place(90, 270, speed, 500);
    double x0 = a->posX;
    double maxX = x0;
    // The exact comparison with 270 works because the snap assigns that very value. The cap of 600
    // ends the loop if the turn never arrives.
    for (int i = 0; i < 600 && a->heading != 270; ++i) {
      // Headings count clockwise from screen up and cosine counts from the x axis, hence the 90
      // taken off.
      double rad = (a->heading - 90) * Aircraft::mathPiDiv180;
      a->posX += std::cos(rad) * a->speed * a->speedScale;
      maxX = std::max(maxX, a->posX);
      a->headingChange();
    }
    return maxX - x0;
  };
  EXPECT_NEAR(circleDiameter(1, 140), circleDiameter(2, 280), 1.0);
  EXPECT_NEAR(circleDiameter(1, 140), 46.8, 1.5);  // a half circle's reach is one radius
}

TEST_F(AircraftInLevel, RepeatingThePhaseRebuildsTheOpenPanel) {
  ASSERT_TRUE(level);
  place(90, 90, 140, 500);
  level->openPanel(*a);
  ASSERT_EQ(level->aPanelIsOpen, a->arrayPos);
  auto first = level->panel;
  ASSERT_TRUE(first);
  // The phase is already "vectors": giving one rebuilds the panel, whether or not it differs.
  a->manipulateAircraft({.flightPhase = "vectors"});
  EXPECT_EQ(level->aPanelIsOpen, a->arrayPos);
  EXPECT_TRUE(level->panel);
  EXPECT_NE(level->panel, first);
  // Without a phase the panel stays as it is.
  auto second = level->panel;
  a->manipulateAircraft({.speedAssigned = 120});
  EXPECT_EQ(level->panel, second);
}

TEST_F(AircraftInLevel, RecycleClosesItsOpenPanelAndEndsTheGesture) {
  ASSERT_TRUE(level);
  place(90, 90, 140, 500);
  level->openPanel(*a);
  ASSERT_EQ(level->aPanelIsOpen, a->arrayPos);
  int ended = 0;
  a->flightEnded.connect([&](Aircraft& which) {
    EXPECT_EQ(&which, a.get());
    ++ended;
  });
  a->showNeedle();
  a->recycle();
  // -1 stands for no open panel, as slot numbers start at 0.
  EXPECT_EQ(level->aPanelIsOpen, -1);
  EXPECT_FALSE(level->panel);
  EXPECT_FALSE(a->needlePresent);
  EXPECT_EQ(ended, 1);
}

// Recycling must close the panel only if it belongs to the recycled slot: here slot 5 goes while
// slot 6 keeps its panel.
TEST_F(AircraftInLevel, RecycleLeavesAnotherAircraftsPanelOpen) {
  ASSERT_TRUE(level);
  auto other = level->pool.aircraft[6];
  other->active = true;
  level->openPanel(*other);
  a->recycle();
  EXPECT_EQ(level->aPanelIsOpen, 6);
}

TEST_F(AircraftInLevel, LandingRollGoesLowAndClimboutHigh) {
  ASSERT_TRUE(level);
  a->manipulateAircraft({.flightPhase = "landing_roll"});
  EXPECT_EQ(level->getChildIndex(a.get()), 2);
  a->manipulateAircraft({.flightPhase = "climbout"});
  // Counted from the top: six children stay drawn above a climbing aircraft.
  EXPECT_EQ(level->getChildIndex(a.get()), static_cast<int>(level->numChildren()) - 7);
}

TEST_F(AircraftInLevel, EngineSoundPlaysOnlyWithEffectsOnAndForgetsItsChannelAtTheEnd) {
  ASSERT_TRUE(level);
  auto& sounds = *h.main().sounds;
  a->setAircraftType(Livery::B737_red);

  sounds.soundsOn = false;
  a->startAircraftSound("arrival");
  EXPECT_FALSE(a->soundOn);
  a->cancelAircraftSound();  // nothing tracked: nothing to do
  EXPECT_FALSE(a->soundOn);

  sounds.soundsOn = true;
  a->startAircraftSound("departure");
  EXPECT_TRUE(a->soundOn);
  ASSERT_TRUE(a->soundChannel);
  EXPECT_TRUE(a->soundChannel->playing());
  h.advance(120000);  // longer than any engine noise
  // The aircraft still points at the finished channel, so soundOn, not the pointer, tells whether
  // a sound is being tracked.
  EXPECT_FALSE(a->soundChannel->playing());
  EXPECT_FALSE(a->soundOn);

  a->startAircraftSound("arrival");
  auto channel = a->soundChannel;
  ASSERT_TRUE(channel);
  a->cancelAircraftSound();
  EXPECT_FALSE(a->soundOn);
  EXPECT_FALSE(channel->playing());
}

TEST_F(AircraftInLevel, AnEmergencyCrashIsReportedAndBooksNothing) {
  ASSERT_TRUE(level);
  std::vector<std::string> calls;
  level->observer = [&](const std::string& call, const std::vector<std::string>& args) {
    calls.push_back(call + (args.empty() ? "" : " " + args[0]));
  };
  double salary = level->book.salary;
  int crashes = level->book.crashes;
  place(90, 90, 140, 6, "aboutToCrash");
  // The emergency descent loses 5 a frame: 6 becomes 1, then -4, so the crash comes on the second
  // call.
  a->moveAircraft();
  a->moveAircraft();
  EXPECT_TRUE(a->exploding);
  EXPECT_TRUE(a->crashed);
  EXPECT_DOUBLE_EQ(level->book.salary, salary);
  EXPECT_EQ(level->book.crashes, crashes);
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[0], "openPopup An emergency situation has ended with a crash.");
  EXPECT_EQ(calls[1], "crash slot");
  // The observer refers to the local list of calls, which ends with this body while the fixture
  // still holds the level.
  level->observer = nullptr;
}

TEST_F(AircraftInLevel, LowFuelFinesAndLabels) {
  ASSERT_TRUE(level);
  double salary = level->book.salary;
  a->outOfFuel();
  EXPECT_DOUBLE_EQ(level->book.salary, salary - 10000);
  ASSERT_TRUE(a->textfieldAdded);
  EXPECT_EQ(a->textfield->text, "LOW FUEL");
}

}  // namespace
