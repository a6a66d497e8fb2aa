// The Safe Airport test over records that share one LastPlayed text: a match that already
// holds the award ends the test for the whole list.
#include <gtest/gtest.h>

#include "game/levels/LevelFixture.h"
#include "tools/AdjustSavedData.h"

using namespace level_test;

namespace {

class SafeAirportMatch : public LevelFixture {
 protected:
  // The record in play and a twin with its stamp behind it, as an older store could hold them.
  void SetUp() override {
    UserProfile twin = UserProfile::of(platform::deepCopy(main->currentProfile.record()));
    main->profileArray->items.push_back(twin.record());
    for (size_t i = 0; i < 2; ++i) record(i).setNumber(UserProfile::kMovements, 5, 125);
    level = startLevel();
    level->observer = [this](const std::string& call, const std::vector<std::string>& args) {
      if (call == "openPopup") popups.push_back(args.at(0));
    };
  }
  UserProfile record(size_t i) { return UserProfile::of(main->profileArray->items.at(i).asRecord()); }
  std::shared_ptr<ProbeLevel> level;
  std::vector<std::string> popups;
};

TEST_F(SafeAirportMatch, AFirstMatchHoldingTheAwardEndsTheTest) {
  record(0).setFlag(UserProfile::kSafeAirport, 5, true);
  AdjustSavedData(*main).checkAirportSafety(level->book, 5);
  EXPECT_FALSE(record(1).flag(UserProfile::kSafeAirport, 5));
  EXPECT_TRUE(popups.empty());
}

TEST_F(SafeAirportMatch, ALaterMatchHoldingTheAwardLeavesTheEarlierAward) {
  record(1).setFlag(UserProfile::kSafeAirport, 5, true);
  AdjustSavedData(*main).checkAirportSafety(level->book, 5);
  EXPECT_TRUE(record(0).flag(UserProfile::kSafeAirport, 5));
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0], "You have earned the Safe Airport Award for this level.");
}

}  // namespace
