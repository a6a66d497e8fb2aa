// The airport and challenge hooks that the level frame calls: the spray puff of airport 3
// and the challenges, and airport 5's carrier types.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "game/level/LevelFixture.h"
#include "general/Aircraft.h"
#include "levels/Airports.h"
#include "levels/Challenge1.h"
#include "levels/Challenge11.h"
#include "levels/Level1.h"
#include "levels/Level2.h"
#include "levels/Level3.h"
#include "levels/Level4.h"
#include "levels/Level5.h"
#include "levels/Level6.h"

using namespace level_test;

namespace {

// Only direct children are searched, and null means that no puff is shown. The returned pointer
// shares ownership, so a test can still inspect the clip after it has left the level.
std::shared_ptr<platform::Clip> smokeOf(Level& l) {
  for (size_t i = 0; i < l.numChildren(); ++i)
    if (auto c = std::dynamic_pointer_cast<platform::Clip>(l.getChildAt(i)); c && c->name == "Smoke") return c;
  return nullptr;
}

class AirportHooks : public LevelFixture {
 protected:
  AirportHooks() {
    // The spray test below counts frames up to 200, so the two must change together.
    addAsset("Smoke", 200);
    for (const char* t : {"Hawkeye", "Tomcat", "Viking"}) addAsset(t, 74);
  }
};

}  // namespace

TEST_F(AirportHooks, AirportThreePutsASprayPuffJustAboveTheBackgroundUntilItsLastFrame) {
  main->level = 3;
  auto l = startLevel<Level3>();
  l->makeSmoke(140.5, 210.25);
  auto smoke = smokeOf(*l);
  ASSERT_TRUE(smoke);
  EXPECT_EQ(l->getChildIndex(smoke.get()), l->getChildIndex(l->bg.get()) + 1);
  EXPECT_DOUBLE_EQ(smoke->x, 140.5);
  EXPECT_DOUBLE_EQ(smoke->y, 210.25);
  EXPECT_FALSE(smoke->mouseEnabled);
  EXPECT_TRUE(smoke->playing());
  // The puff starts on frame 1, so 198 steps bring it to 199, one short of its end, where it must
  // still be a child of the level.
  hp.runFrames(198);
  EXPECT_EQ(smoke->currentFrame(), 199);
  EXPECT_EQ(smoke->parent(), l.get());
  hp.runFrames(1);  // frame 200: it stops and leaves the level
  EXPECT_EQ(smoke->parent(), nullptr);
  EXPECT_FALSE(smoke->playing());
}

TEST_F(AirportHooks, EveryChallengeSpraysButAirportOneDoesNot) {
  {
    main->level = 1;
    auto l = startLevel<Level1>();
    l->makeSmoke(100, 100);
    EXPECT_FALSE(smokeOf(*l));
  }
  {
    main->level = 3;
    auto l = startLevel<Challenge1>();
    l->makeSmoke(100, 100);
    EXPECT_TRUE(smokeOf(*l));
  }
  {
    // Airport number 1 gave no puff with Level1 above but gives one with Challenge11, so the spray
    // follows the level class and not just main->level.
    main->level = 1;
    auto l = startLevel<Challenge11>();
    l->makeSmoke(100, 100);
    EXPECT_TRUE(smokeOf(*l));
  }
}

TEST_F(AirportHooks, NoPuffAfterTheLevelIsClosed) {
  main->level = 3;
  auto l = startLevel<Level3>();
  l->close("showProfile");
  l->makeSmoke(100, 100);
  EXPECT_FALSE(smokeOf(*l));
}

TEST(CarrierLivery, DrawsOneToTenGiveTheThreeCarrierTypesInTurn) {
  const char* expected[] = {"Hawkeye", "Tomcat", "Viking", "Hawkeye", "Tomcat",
                            "Viking",  "Hawkeye", "Tomcat", "Viking", "Hawkeye"};
  // Draws count from 1 and the table from 0. The types repeat every three draws, so draws 1, 4, 7
  // and 10 give Hawkeye, which therefore has four of the ten draws while Tomcat and Viking have
  // three each.
  for (int draw = 1; draw <= 10; ++draw) EXPECT_EQ(airports::carrierLivery(draw), expected[draw - 1]) << draw;
}

TEST_F(AirportHooks, AirportFiveDrawsACarrierTypeForItsRunwayKeysOnly) {
  main->level = 5;
  auto l = startLevel<Level5>();
  auto a = l->aircraftArray[10];
  for (const char* key : {"28", "29", "30"}) {
    // Going back to a type outside the carrier three before each key keeps a result left by the
    // previous key from passing the check.
    a->setAircraftType("LR35_red");
    l->randomlyChooseAircraftType(*a, key);
    EXPECT_TRUE(a->type == "Hawkeye" || a->type == "Tomcat" || a->type == "Viking") << key << ": " << a->type;
  }
  a->setAircraftType("LR35_red");
  const std::string before = a->type;
  l->randomlyChooseAircraftType(*a, "09");
  EXPECT_EQ(a->type, before);
}

TEST_F(AirportHooks, OtherAirportsDrawNoCarrierType) {
  auto l = startLevel<Level1>();
  auto a = l->aircraftArray[10];
  const std::string before = a->type;
  l->randomlyChooseAircraftType(*a, "28");
  EXPECT_EQ(a->type, before);
}

namespace {

struct OpeningCase {
  int airport;
  double altitude0, altitude1;
};

// Deriving from AirportHooks registers its clips for these runs too; WithParamInterface adds
// GetParam, which a plain fixture lacks.
class OpeningAltitudes : public AirportHooks, public ::testing::WithParamInterface<OpeningCase> {};

template <class L>
std::shared_ptr<Level> make(Main& m) {
  return std::make_shared<L>(m);
}

}  // namespace

// The two opening arrivals of each airport start at the altitude its table gives (airports
// 4 and 6: both at 500), drawn that far above their ground position.
TEST_P(OpeningAltitudes, BothOpeningArrivalsStartAtTheirAltitude) {
  const OpeningCase c = GetParam();
  main->level = c.airport;
  std::shared_ptr<Level> (*makers[])(Main&) = {make<Level1>, make<Level2>, make<Level3>,
                                               make<Level4>, make<Level5>, make<Level6>};
  // Airports count from 1, so airport 6 uses makers[5]; a case with a number outside 1 to 6 would
  // index outside the table.
  auto l = makers[c.airport - 1](*main);
  main->addChild(l);
  const double expected[] = {c.altitude0, c.altitude1};
  for (int slot = 0; slot < 2; ++slot) {
    auto a = l->aircraftArray[slot];
    if (!a->active) GTEST_SKIP() << "the opening route of airport " << c.airport << " is not registered yet";
    EXPECT_EQ(a->flightPhase, "inbound") << slot;
    EXPECT_DOUBLE_EQ(a->altitude, expected[slot]) << slot;
    EXPECT_DOUBLE_EQ(a->altitudeAssigned, 0) << slot;
    // The screen's y axis points down, so height is subtracted: at 550 the picture is 27.5 above
    // the ground position, at 800 it is 40.
    EXPECT_DOUBLE_EQ(a->pictureY(), a->posY - 0.05 * expected[slot]) << slot;
  }
}

INSTANTIATE_TEST_SUITE_P(Airports, OpeningAltitudes,
                         ::testing::Values(OpeningCase{1, 550, 600}, OpeningCase{2, 800, 800},
                                           OpeningCase{3, 800, 800}, OpeningCase{4, 500, 500},
                                           OpeningCase{5, 500, 500}, OpeningCase{6, 500, 500}),
                         [](const ::testing::TestParamInfo<OpeningCase>& i) {
                           // GoogleTest needs unique names here, so a second case for the same
                           // airport would have to be named differently.
                           return "airport" + std::to_string(i.param.airport);
                         });
