// Start-up, screen switch and feed rules checked one by one: the double-speed pool, a fresh
// cache-breaking number per title, unknown keys from a screen's own
// button, the first of two records with one identity, the menu music after a shift, and
// the device pause of a challenge.
#include <gtest/gtest.h>

#include <set>

#include "general/Aircraft.h"
#include "general/ChooseProfile.h"
#include "general/InfoBar.h"
#include "general/Intro.h"
#include "general/ShowProfile.h"
#include "general/TrophyCase.h"
#include "levels/Level.h"
#include "sounds/Sounds.h"
#include "support/GameHarness.h"
#include "support/TempFolder.h"

namespace {

// A stored record named `name` whose identity is `lastPlayed`.
platform::RecordPtr storedRecord(GameHarness& h, const std::string& name, const std::string& lastPlayed) {
  // The identity is set by hand, so two records can be given the same one; the returned pointer
  // keeps the record alive after the local profile is gone.
  UserProfile p(h.services().date);
  p.setName(name);
  p.setLastPlayed(lastPlayed);
  return p.record();
}

}  // namespace

struct PoolCase {
  const char* key;
  double taxiSpeed;
};

class PoolSpeed : public testing::TestWithParam<PoolCase> {};

// Starts the level by its key and reads the speed straight from the pool, before any time is
// advanced.
TEST_P(PoolSpeed, EveryPooledAircraftIsMadeAtTheLevelsSpeed) {
  const PoolCase c = GetParam();
  GameHarness h;
  h.start();
  h.startScreen(c.key);
  auto level = h.screen<Level>();
  ASSERT_TRUE(level);
  // An empty pool would pass the loop below without a single check, so the size is asserted first.
  ASSERT_EQ(level->pool.aircraft.size(), 40u);
  for (const auto& a : level->pool.aircraft) EXPECT_EQ(a->taxiSpeed, c.taxiSpeed) << c.key;
}

// challenge12 shares the 40 of level1, which shows that the 65 belongs to challenge11 and not to
// challenges in general. The key doubles as the test's name, which gtest allows because it holds
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(Keys, PoolSpeed,
                         testing::Values(PoolCase{"challenge11", 65}, PoolCase{"challenge12", 40},
                                         PoolCase{"level1", 40}),
                         [](const testing::TestParamInfo<PoolCase>& i) { return std::string(i.param.key); });

TEST(FeedRequest, EveryTitleAsksWithAFreshNumber) {
  GameHarness h;
  h.start();
  // Each round leaves the title for the profile chooser and comes back, so the title is shown
  // again and asks again.
  for (int i = 0; i < 3; ++i) {
    h.tap(*h.main().intro->playButton);
    h.screen<ChooseProfile>()->backFunction();
  }
  const auto& requests = h.headless().http().requests();
  // One request from the start and one from each of the three returns make four.
  ASSERT_EQ(requests.size(), 4u);
  std::set<std::string> numbers;
  for (const auto& r : requests) {
    // rfind with position 0 can match only at the start, so this tests for the prefix; what
    // follows it is the number.
    ASSERT_EQ(r.rfind(GameHarness::feedPrefix(), 0), 0u) << r;
    numbers.insert(r.substr(GameHarness::feedPrefix().size()));
  }
  EXPECT_EQ(numbers.size(), requests.size()) << "no two requests share a number";
}

TEST(ScreenSwitchRules, AnUnknownKeyFromAScreensOwnButtonPutsThatScreenBackOnTop) {
  GameHarness h;
  h.start();
  h.startScreen("trophyCase");
  auto trophies = h.screen<TrophyCase>();
  ASSERT_TRUE(trophies);
  // Passing the screen itself as the sender imitates one of its own buttons, here with a key that
  // leads to no new screen.
  h.main().nextEvent(trophies.get(), "challenge10");
  EXPECT_EQ(h.main().gameState, trophies);
  EXPECT_EQ(trophies->parent(), &h.main()) << "added on top again";
  EXPECT_EQ(h.top(), trophies);
  // One child means the screen was neither doubled nor left beside another.
  EXPECT_EQ(h.main().numChildren(), 1u);
  h.advance(100);
  // It is still the live screen: its back button leads on.
  h.tap(*trophies->backButton);
  EXPECT_TRUE(h.screen<ShowProfile>());
}

TEST(ChooseProfileRules, TheFirstOfTwoRecordsWithOneIdentityIsChosen) {
  GameHarness h;
  h.start();
  auto& list = h.main().profileArray->items;
  // Both records go into the list before the chooser opens. They differ only in name, so the name
  // of the profile in play tells which one the click found.
  list.push_back(storedRecord(h, "First", "same moment"));
  list.push_back(storedRecord(h, "Second", "same moment"));
  h.startScreen("chooseProfile");
  h.screen<ChooseProfile>()->gridItemClick("same moment");
  EXPECT_TRUE(h.screen<ShowProfile>());
  EXPECT_EQ(h.main().currentProfile.Name(), "First");
}

TEST(ShowProfileRules, AfterAShiftWithMusicOffItStopsTheSoundAndStartsNoMusic) {
  GameHarness h;
  h.start();
  // The music begun by the title is still sounding here. Only the flag is cleared, so the summary
  // takes the path it takes after a shift.
  h.main().introSongPlaying = false;  // as a shift start leaves it
  Sounds& s = *h.main().sounds;
  s.musicOn = false;
  // Forget the title's own plays; otherwise the check for no new music would fail on them.
  h.headless().sound().clearRecords();
  h.startScreen("showProfile");
  EXPECT_TRUE(h.headless().sound().plays().empty());
  EXPECT_FALSE(s.musicPlaying());
  EXPECT_EQ(h.headless().sound().playingCount(), 0u) << "the old menu music was stopped";
}

TEST(DeviceRules, DeactivationInAChallengePausesItThroughTheBar) {
  GameHarness h({.device = true});
  h.start();
  h.startScreen("challenge12");
  auto level = h.screen<Level>();
  ASSERT_TRUE(level && level->bar.infoBar);
  // Past the challenge's opening hold, so the level runs.
  h.advance(20000);
  // The level must be running first, or the pause seen below could be the opening hold and not the
  // work of the deactivation.
  ASSERT_FALSE(level->paused);
  h.headless().lifecycle().deactivated.emit();
  EXPECT_TRUE(level->paused);
  EXPECT_EQ(level->bar.infoBar->pauseButton->currentFrame(), 2);
  EXPECT_FALSE(h.main().sounds->soundsOn);
  // Both buttons must show frame 2 as well, so the bar agrees with the paused level and the muted
  // sounds.
  EXPECT_EQ(level->bar.infoBar->soundButton->currentFrame(), 2);
}

struct MarkerCase {
  const char* name;
  platform::Value marker;
};

class FirstRunMarker : public testing::TestWithParam<MarkerCase> {};

// Only a missing marker means a first run; a marker of any value keeps the stored number.
TEST_P(FirstRunMarker, APresentMarkerIsNoFirstRun) {
  // Two games in turn share this folder. The inner block ends the first before the second opens
  // the store.
  TempFolder folder;
  {
    GameHarness first({.storeFolder = folder.path()});
    first.start();
    // Replaces the marker that start() has just written. The 7 differs from the 0 of a first run,
    // so a second initialisation would show.
    first.store()->set("initialized", GetParam().marker);
    first.store()->set("receivedMessageNumber", 7);
    first.main().sharedObject->flush();
  }
  GameHarness second({.storeFolder = folder.path()});
  second.start();
  EXPECT_EQ(second.store()->get("receivedMessageNumber").asNumber(), 7);
  const platform::Value kept = second.store()->get("initialized");
  const platform::Value& marker = GetParam().marker;
  // The kind is compared before the value, so a marker of 1 that came back as true would fail
  // here, and the matching accessor is used afterwards.
  EXPECT_EQ(kept.isBool(), marker.isBool()) << "the marker is left as it was";
  if (marker.isBool())
    EXPECT_EQ(kept.asBool(), marker.asBool());
  else
    EXPECT_EQ(kept.asNumber(), marker.asNumber());
}

INSTANTIATE_TEST_SUITE_P(Values, FirstRunMarker,
                         testing::Values(MarkerCase{"True", platform::Value(true)},
                                         MarkerCase{"False", platform::Value(false)},
                                         MarkerCase{"Number", platform::Value(1)}),
                         [](const testing::TestParamInfo<MarkerCase>& i) {
                           return std::string(i.param.name);
                         });
