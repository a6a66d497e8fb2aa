// The airport and challenge hooks that the level frame calls: the spray puff of airport 3
// and the challenges, and airport 5's carrier types.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "flightPlans/Airports.h"
#include "flightPlans/ShiftScript.h"
#include "game/levels/LevelFixture.h"
#include "general/Aircraft.h"
#include "general/AircraftType.h"
#include "general/Livery.h"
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

// These tests build levels on the level fixture and check what depends on the airport or
// challenge: the spray puff, the carrier types, the altitudes of the opening arrivals and the
// achievement records. Where the airport matters, main->level is set before the level is made. The
// helper here finds the puff among the level's direct children and gives null when there is none,
// so a test can ask for its absence too. Altitudes and awards run from tables, with the level
// class picked by airport number.
std::shared_ptr<platform::Clip> smokeOf(Level& l) {
  for (size_t i = 0; i < l.numChildren(); ++i)
    if (auto c = std::dynamic_pointer_cast<platform::Clip>(l.getChildAt(i)); c && c->name == "Smoke")
      return c;
  return nullptr;
}

class AirportHooks : public LevelFixture {
 protected:
  // The puff test counts on the length of 200 given here for "Smoke"; with another one, its steps
  // of 198 and 1 would miss the last frame.
  AirportHooks() {
    addAsset("Smoke", 200);
    for (const char* t : {"Hawkeye", "Tomcat", "Viking"}) addAsset(t, 74);
  }
};

}  // namespace

TEST_F(AirportHooks, AirportThreePutsASprayPuffJustAboveTheBackgroundUntilItsLastFrame) {
  main->level = 3;
  auto l = startLevel<Level3>();
  l->makeSmoke(140.5, 210.25);
  // This pointer keeps the clip alive after the level has dropped it, so the checks at the end can
  // still ask for its parent and whether it plays.
  auto smoke = smokeOf(*l);
  ASSERT_TRUE(smoke);
  // One place above the background keeps the puff under everything else that the level draws over
  // it.
  EXPECT_EQ(l->getChildIndex(smoke.get()), l->getChildIndex(l->field.bg.get()) + 1);
  EXPECT_DOUBLE_EQ(smoke->x, 140.5);
  EXPECT_DOUBLE_EQ(smoke->y, 210.25);
  EXPECT_FALSE(smoke->mouseEnabled);
  EXPECT_TRUE(smoke->playing());
  // The clip starts on frame 1, so 198 steps bring it to 199, the last moment at which it must
  // still be in the level.
  hp.runFrames(198);
  EXPECT_EQ(smoke->currentFrame(), 199);
  EXPECT_EQ(smoke->parent(), l.get());
  hp.runFrames(1);  // frame 200: it stops and leaves the level
  EXPECT_EQ(smoke->parent(), nullptr);
  EXPECT_FALSE(smoke->playing());
}

// Spraying goes with the level class, not with the airport number: Challenge11 runs on airport 1
// and sprays, while Level1 on the same airport does not.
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
    main->level = 1;
    auto l = startLevel<Challenge11>();
    l->makeSmoke(100, 100);
    EXPECT_TRUE(smokeOf(*l));
  }
}

// A call that comes after close() must leave no new clip behind in the level.
TEST_F(AirportHooks, NoPuffAfterTheLevelIsClosed) {
  main->level = 3;
  auto l = startLevel<Level3>();
  l->close("showProfile");
  l->makeSmoke(100, 100);
  EXPECT_FALSE(smokeOf(*l));
}

TEST(CarrierLivery, DrawsOneToTenGiveTheThreeCarrierTypesInTurn) {
  const char* expected[] = {"Hawkeye", "Tomcat",  "Viking", "Hawkeye", "Tomcat",
                            "Viking",  "Hawkeye", "Tomcat", "Viking",  "Hawkeye"};
  for (const char* key : {"28", "29", "30"}) {
    const shift::TypeTable* table = shift::tableFor(airports::record(5).types, key);
    ASSERT_TRUE(table) << key;
    // Draws count from 1 and rows from 0, so draw 1 reads rows[0]. Three types over ten rows come
    // out uneven: Hawkeye has draws 1, 4, 7 and 10, the others three each.
    for (int draw = 1; draw <= 10; ++draw)
      EXPECT_STREQ(table->rows[draw - 1].livery->key, expected[draw - 1]) << draw;
  }
}

TEST_F(AirportHooks, AirportFiveDrawsACarrierTypeForItsRunwayKeysOnly) {
  main->level = 5;
  auto l = startLevel<Level5>();
  // Any slot past the first two will do; those hold the opening arrivals.
  auto a = l->pool.aircraft[10];
  for (const char* key : {"28", "29", "30"}) {
    // Set back before each key, or a carrier type left by the key before would let the check pass
    // without a new draw.
    a->setAircraftType(Livery::LR35_red);
    l->randomlyChooseAircraftType(*a, key);
    EXPECT_TRUE(a->type == &AircraftType::Hawkeye || a->type == &AircraftType::Tomcat ||
                a->type == &AircraftType::Viking)
        << key << ": " << a->type->name;
  }
  // Starts again from a type that is no carrier, so a draw made for "09" by mistake would show.
  a->setAircraftType(Livery::LR35_red);
  const AircraftType* before = a->type;
  l->randomlyChooseAircraftType(*a, "09");
  EXPECT_EQ(a->type, before);
}

// Uses "28", a key that does draw a carrier type at airport 5, so the unchanged type is due to the
// airport and not to an unknown key.
TEST_F(AirportHooks, OtherAirportsDrawNoCarrierType) {
  auto l = startLevel<Level1>();
  auto a = l->pool.aircraft[10];
  const AircraftType* before = a->type;
  l->randomlyChooseAircraftType(*a, "28");
  EXPECT_EQ(a->type, before);
}

namespace {

struct OpeningCase {
  int airport;
  double altitude0, altitude1;
};

class OpeningAltitudes : public AirportHooks, public ::testing::WithParamInterface<OpeningCase> {};

// Gives every level class the same signature and the base pointer as result, so that the functions
// fit in one array and both sides of a conditional have one type.
template <class L>
std::shared_ptr<Level> make(Main& m) {
  return std::make_shared<L>(m);
}

// airport must be 1 to 6: it is used as an index less one, without a check.
std::shared_ptr<Level> makeAirport(Main& m, int airport) {
  std::shared_ptr<Level> (*makers[])(Main&) = {make<Level1>, make<Level2>, make<Level3>,
                                               make<Level4>, make<Level5>, make<Level6>};
  return makers[airport - 1](m);
}

}  // namespace

// The two opening arrivals of each airport start at the altitude its table gives (airports
// 4 and 6: both at 500), drawn that far above their ground position.
TEST_P(OpeningAltitudes, BothOpeningArrivalsStartAtTheirAltitude) {
  const OpeningCase c = GetParam();
  main->level = c.airport;
  auto l = makeAirport(*main, c.airport);
  main->addChild(l);
  const double expected[] = {c.altitude0, c.altitude1};
  for (int slot = 0; slot < 2; ++slot) {
    auto a = l->pool.aircraft[slot];
    // Checked first and with an ASSERT: the values of an inactive slot would only give misleading
    // failures below.
    ASSERT_TRUE(a->active) << "the opening route of airport " << c.airport << " is not registered";
    EXPECT_EQ(a->flightPhase, "inbound") << slot;
    EXPECT_DOUBLE_EQ(a->altitude, expected[slot]) << slot;
    EXPECT_DOUBLE_EQ(a->altitudeAssigned, 0) << slot;
    // The picture is drawn 0.05 pixels higher per unit of altitude, and y grows downwards: at 550
    // it stands 27.5 above posY, at 600 it stands 30 above.
    EXPECT_DOUBLE_EQ(a->pictureY(), a->posY - 0.05 * expected[slot]) << slot;
  }
}

INSTANTIATE_TEST_SUITE_P(Airports, OpeningAltitudes,
                         ::testing::Values(OpeningCase{1, 550, 600}, OpeningCase{2, 800, 800},
                                           OpeningCase{3, 800, 800}, OpeningCase{4, 500, 500},
                                           OpeningCase{5, 500, 500}, OpeningCase{6, 500, 500}),
                         [](const ::testing::TestParamInfo<OpeningCase>& i) {
                           return "airport" + std::to_string(i.param.airport);
                         });

namespace {

// One call of the achievement code. The stored values are put into both copies beforehand;
// maxPlanes and maxEarned are what both must hold afterwards.
struct AwardCase {
  const char* name;
  int airport;
  bool challenge;  // Challenge11 on airport 1, Challenge1 on airport 3
  int moved;
  double salary;
  double storedMaxPlanes, storedMaxEarned;
  const char* popup;  // "" for none
  double maxPlanes, maxEarned;
};

class Awards : public AirportHooks, public ::testing::WithParamInterface<AwardCase> {};

}  // namespace

// After each movement the airport records its 100 and 250 marks and its salary tier in the
// stored record and in the profile in play, never lowering what is stored.
TEST_P(Awards, MarksAndTiersAreRecordedInBothCopies) {
  const AwardCase c = GetParam();
  // A stored record apart from the profile in play, found by its LastPlayed text.
  UserProfile stored(hp.platform().date);
  // This text is the only link between the two copies. Without it the level could not tell which
  // stored record belongs to the profile in play.
  stored.setLastPlayed(main->currentProfile.LastPlayed());
  stored.setNumber(UserProfile::kMaxPlanesMoved, c.airport, c.storedMaxPlanes);
  stored.setNumber(UserProfile::kMaxEarned, c.airport, c.storedMaxEarned);
  main->profileArray->items = {stored.record()};
  main->currentProfile.setNumber(UserProfile::kMaxPlanesMoved, c.airport, c.storedMaxPlanes);
  main->currentProfile.setNumber(UserProfile::kMaxEarned, c.airport, c.storedMaxEarned);
  // Makes sure that these are two separate records. If they were one, a level that wrote only one
  // copy would still pass.
  ASSERT_FALSE(stored.sameRecord(main->currentProfile));

  main->level = c.airport;
  std::shared_ptr<Level> l;
  if (c.challenge)
    l = c.airport == 1 ? make<Challenge11>(*main) : make<Challenge1>(*main);
  else
    l = makeAirport(*main, c.airport);
  main->addChild(l);
  std::vector<std::string> popups;
  // Keeps only the texts of popups shown with "supervisor_happy", so other calls that the level
  // reports don't disturb the comparison.
  l->observer = [&](const std::string& call, const std::vector<std::string>& args) {
    if (call == "openPopup" && args.at(1) == "supervisor_happy") popups.push_back(args.at(0));
  };
  // Splits the total without losing the odd one: 101 gives 51 arrivals and 50 departures.
  l->book.arrivals = c.moved - c.moved / 2;
  l->book.departures = c.moved / 2;
  l->book.salary = c.salary;
  l->book.showAndSaveAchievements();

  std::vector<std::string> expected;
  // An empty popup text means that none may open, since the lists are compared whole; a second
  // popup would fail as well.
  if (*c.popup) expected.push_back(c.popup);
  EXPECT_EQ(popups, expected);
  for (const UserProfile* copy : {&stored, &main->currentProfile}) {
    EXPECT_EQ(copy->number(UserProfile::kMaxPlanesMoved, c.airport), c.maxPlanes);
    EXPECT_EQ(copy->number(UserProfile::kMaxEarned, c.airport), c.maxEarned);
  }
}

// The rows sit on the edges of the rules. A mark counts at exactly 100 or 250, so 101 records
// nothing. A salary takes the highest tier it reaches: 249999 gives none, 250000 the first,
// 1500000 gives 1000000. A stored 250 stays when 100 is reached again, though the popup still
// opens. The texts differ between airports in capitals and line breaks and are compared exactly.
INSTANTIATE_TEST_SUITE_P(
    Cases, Awards,
    ::testing::Values(AwardCase{"HundredAtAirport3", 3, false, 100, 0, -1, 0,
                                "\nAchievement Award:\n100 Planes Moved!", 100, 0},
                      AwardCase{"TwoFiftyRaisesAHundred", 3, false, 250, 0, 100, 0,
                                "Achievement Award:\n250 Planes Moved!", 250, 0},
                      AwardCase{"AHundredKeepsAStored250", 3, false, 100, 0, 250, 0,
                                "\nAchievement Award:\n100 Planes Moved!", 250, 0},
                      AwardCase{"NoMarkAt101", 3, false, 101, 0, 0, 0, "", 0, 0},
                      AwardCase{"HundredTextOfAirport1", 1, false, 100, 0, 0, 0,
                                "\nAchievement award:\n100 planes moved!", 100, 0},
                      AwardCase{"TwoFiftyTextOfAirport1", 1, false, 250, 0, 0, 0,
                                "Achievement award:\n250 planes moved!", 250, 0},
                      AwardCase{"HundredTextOfAirport4", 4, false, 100, 0, 0, 0,
                                "\nAchievement Award:100 Planes Moved!", 100, 0},
                      AwardCase{"HundredTextOfAirport6", 6, false, 100, 0, 0, 0,
                                "\nAchievement Award:\n100 Planes Moved!", 100, 0},
                      AwardCase{"TierBelowTheFirst", 2, false, 7, 249999, 0, 0, "", 0, 0},
                      AwardCase{"TierAtExactly250000", 2, false, 7, 250000, 0, 0, "", 0, 250000},
                      AwardCase{"HighestTierReached", 5, false, 7, 1500000, 0, 250000, "", 0, 1000000},
                      AwardCase{"TopTier", 5, false, 7, 2000000, 0, 0, "", 0, 2000000},
                      AwardCase{"AStoredHigherTierStays", 6, false, 7, 600000, 0, 1000000, "", 0, 1000000},
                      AwardCase{"ChallengeOnAirport1WritesLevel1WithAirport3sText", 1, true, 100, 500000, 0,
                                0, "\nAchievement Award:\n100 Planes Moved!", 100, 500000},
                      AwardCase{"ChallengeOnAirport3", 3, true, 250, 0, 0, 0,
                                "Achievement Award:\n250 Planes Moved!", 250, 0}),
    [](const ::testing::TestParamInfo<AwardCase>& i) { return std::string(i.param.name); });
