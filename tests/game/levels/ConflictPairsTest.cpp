// One pass over a single pair: who gives way, who collides, and when nothing happens.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/levels/ConflictFixture.h"

using namespace conflict_test;

namespace {

enum class Outcome { Nothing, AWaits, BWaits, Collision };

struct PairCase {
  const char* name;
  Craft a;  // slot 2
  Craft b;  // slot 7
  double ffwd;
  Outcome outcome;
};

std::ostream& operator<<(std::ostream& os, const PairCase& c) {
  return os << c.name;
}

// A drawn at (300, 300) unless said otherwise; the ground y of an aircraft at altitude h
// drawn at y is y + 0.05 h.
const PairCase kCases[] = {
    // Taxiing: A points straight at B (a = 0), B crosses (b = 90): A waits.
    {"TaxiingTowardTheOther", {300, 300, 0, 40, 90}, {320, 300, 0, 40, 180}, 1, Outcome::AWaits},
    // Head-on on a vertical line: the two bearings are equal, nobody waits.
    {"VerticalHeadOn", {300, 320, 0, 40, 360}, {300, 300, 0, 40, 180}, 1, Outcome::Nothing},
    // Head-on on a horizontal line: a = 0, b is a hair above 0 with the degree constant.
    {"HorizontalHeadOn", {300, 300, 0, 40, 90}, {320, 300, 0, 40, 270}, 1, Outcome::AWaits},
    {"HorizontalHeadOnMirrored", {320, 300, 0, 40, 270}, {300, 300, 0, 40, 90}, 1, Outcome::BWaits},
    // A taxiing aircraft and a landing one at 120 on the ground, inside the inner field.
    {"FastAndSlow", {300, 300, 0, 40, 90}, {320, 300, 0, 120, 270}, 1, Outcome::Collision},
    {"FastAndSlowAtDoubleSpeed", {300, 300, 0, 40, 90}, {320, 300, 0, 120, 270}, 2, Outcome::AWaits},
    {"AtBumpSpeed", {300, 300, 0, 70, 90}, {320, 300, 0, 70, 180}, 1, Outcome::AWaits},
    {"JustAboveBumpSpeed", {300, 300, 0, 70.1, 90}, {320, 300, 0, 40, 180}, 1, Outcome::Collision},
    {"AtDoubleBumpSpeed", {300, 300, 0, 140, 90}, {320, 300, 0, 40, 180}, 2, Outcome::AWaits},
    {"JustAboveDoubleBumpSpeed", {300, 300, 0, 140.1, 90}, {320, 300, 0, 40, 180}, 2, Outcome::Collision},
    // One at 100 and one on the ground, drawn 10 px apart: too far apart vertically.
    {"DifferentAltitudesFast", {300, 305, 100, 140, 90}, {310, 300, 0, 40, 270}, 1, Outcome::Nothing},
    {"DifferentAltitudesSlow", {300, 305, 100, 40, 90}, {310, 300, 0, 40, 270}, 1, Outcome::Nothing},
    {"AltitudesExactly50Apart", {300, 302.5, 50, 140, 90}, {310, 300, 0, 40, 270}, 1, Outcome::Nothing},
    {"AltitudesJustUnder50Apart", {300, 302.45, 49, 140, 90}, {310, 300, 0, 40, 270}, 1, Outcome::Collision},
    {"SlowAltitudesExactly50Apart", {300, 302.5, 50, 40, 90}, {310, 300, 0, 40, 270}, 1, Outcome::Nothing},
    // The test uses the drawn pictures: 26 px apart on the ground, 23.55 px as drawn.
    {"DrawnPicturesTouch", {300, 326, 49, 140, 360}, {300, 300, 0, 40, 180}, 1, Outcome::Collision},
    // Exactly the touch distance apart is not touching.
    {"ExactlyTouchApart", {300, 300, 0, 140, 90}, {325, 300, 0, 40, 270}, 1, Outcome::Nothing},
    {"BothStanding", {300, 300, 0, 0, 90}, {310, 300, 0, 0, 270}, 1, Outcome::Nothing},
    // A standing aircraft may still be the one that waits.
    {"StandingOneFacesTheOther", {300, 300, 0, 0, 90}, {315, 300, 0, 40, 180}, 1, Outcome::AWaits},
    // The lower slot outside the inner field: no collision (its ground position counts).
    {"LowerSlotNearLeftEdge", {30, 300, 0, 140, 90}, {45, 300, 0, 40, 270}, 1, Outcome::Nothing},
    {"LowerSlotNearRightEdge", {980, 300, 0, 140, 90}, {990, 300, 0, 40, 270}, 1, Outcome::Nothing},
    {"LowerSlotNearTopEdge", {300, 40, 0, 140, 90}, {310, 40, 0, 40, 270}, 1, Outcome::Nothing},
    {"LowerSlotBelow675", {300, 690, 40, 140, 90}, {310, 688, 0, 40, 270}, 1, Outcome::Nothing},
    {"LowerSlotOn675", {300, 675, 0, 140, 90}, {310, 675, 0, 40, 270}, 1, Outcome::Collision},
    // Only the lower slot is tested against the edges.
    {"HigherSlotNearEdge", {60, 300, 0, 140, 270}, {45, 300, 0, 40, 90}, 1, Outcome::Collision},
};

class PairCases : public ConflictFixture, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairCases, OnePassGivesTheOutcome) {
  const PairCase& c = GetParam();
  level->ffwd = c.ffwd;
  auto A = put(2, c.a);
  auto B = put(7, c.b);
  level->separation.run();

  const bool collided = c.outcome == Outcome::Collision;
  EXPECT_EQ(level->book.crashes, collided ? 1 : 0);
  EXPECT_EQ(A->crashed, collided);
  EXPECT_EQ(B->crashed, collided);
  EXPECT_EQ(A->exploding, collided);
  EXPECT_EQ(B->exploding, collided);
  EXPECT_EQ(level->crashCounters, collided ? 1 : 0);
  EXPECT_EQ(crashSounds(), collided ? 1 : 0);
  EXPECT_EQ(level->threeWays, 0);

  EXPECT_EQ(waitsFor(*A, *B), c.outcome == Outcome::AWaits);
  EXPECT_EQ(waitsFor(*B, *A), c.outcome == Outcome::BWaits);
  EXPECT_EQ(free(*A), c.outcome != Outcome::AWaits);
  EXPECT_EQ(free(*B), c.outcome != Outcome::BWaits);
  // The one that waits keeps the heading it has now and saves the one it was given.
  for (const auto& w : {A, B}) {
    if (!w->givingWay) {
      EXPECT_EQ(w->headingAssigned, kAssigned);
      continue;
    }
    EXPECT_EQ(w->headingAssigned, w->heading);
    EXPECT_EQ(w->headingAssignedBeforeGivingWay, kAssigned);
  }
  // Double speed raises the give-way speed for good at the first pair test.
  EXPECT_EQ(level->separation.bumpSpeed, c.ffwd == 2 ? 140 : 70);
}

INSTANTIATE_TEST_SUITE_P(Cases, PairCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The bearing's degree constant decides the head-on cases.
TEST_F(ConflictFixture, BearingOfHeadOnPairsDependsOnTheDegreeConstant) {
  auto A = put(0, {300, 300, 0, 40, 90});
  auto B = put(1, {320, 300, 0, 40, 270});
  EXPECT_EQ(SeparationPass::positiveRelativeBearing(*A, *B), 0);
  const double b = SeparationPass::positiveRelativeBearing(*B, *A);
  EXPECT_GT(b, 0);
  EXPECT_NEAR(b, 180 * (57.2957795785523 * M_PI / 180 - 1), 1e-9);

  auto C = put(2, {300, 320, 0, 40, 360});
  auto D = put(3, {300, 300, 0, 40, 180});
  EXPECT_EQ(SeparationPass::positiveRelativeBearing(*C, *D), SeparationPass::positiveRelativeBearing(*D, *C));
}

TEST_F(ConflictFixture, BearingIsFoldedIntoZeroTo180) {
  auto A = put(0, {300, 300, 0, 40, 90});
  auto B = put(1, {300, 280, 0, 40, 0});  // straight above A
  const struct {
    double heading, expected;
  } rows[] = {{360, 0}, {0, 0}, {90, 90}, {270, 90}, {180, 180}, {360.5, 0.5}, {45, 45}, {315, 45}};
  for (const auto& r : rows) {
    A->heading = r.heading;
    EXPECT_NEAR(SeparationPass::positiveRelativeBearing(*A, *B), r.expected, 1e-5) << r.heading;
  }
}

TEST_F(ConflictFixture, BumpSpeedStaysAtNormalSpeedWithoutAPairTest) {
  level->ffwd = 2;
  put(0, {300, 300, 0, 0, 90});
  put(1, {800, 300, 0, 0, 90});
  level->separation.run();  // both standing: no pair reaches the test
  EXPECT_EQ(level->separation.bumpSpeed, 70);
  level->pool.aircraft[1]->speed = 10;
  level->separation.run();
  EXPECT_EQ(level->separation.bumpSpeed, 140);
  level->ffwd = 1;
  level->separation.run();
  EXPECT_EQ(level->separation.bumpSpeed, 140);
}
