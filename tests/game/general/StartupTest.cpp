// Start-up: the store's first run and later runs, the title, the menu music, the stretch.
#include <gtest/gtest.h>

#include <filesystem>

#include "general/ChooseProfile.h"
#include "general/Intro.h"
#include "sounds/Sounds.h"
#include "support/GameHarness.h"
#include "support/TempFolder.h"

// Checks the values twice, in the live store and in a copy read from disk, because a value that
// was set but not flushed would show only in the first.
TEST(Startup, FirstRunInitialisesTheStoreAndFlushesIt) {
  GameHarness h;
  h.start();
  Main& m = h.main();
  ASSERT_TRUE(m.sharedObject);
  EXPECT_TRUE(h.store()->get("initialized").asBool());
  EXPECT_TRUE(h.store()->get("receivedMessageNumber").isNumber());
  EXPECT_EQ(h.store()->get("receivedMessageNumber").asNumber(), 0);
  // A first run writes no profile list to the store, yet Main still holds an empty one, so callers
  // need no null check.
  EXPECT_FALSE(h.store()->has("savedProfileArray"));

  auto disk = h.storeOnDisk();
  ASSERT_TRUE(disk) << "the first run is flushed to disk";
  EXPECT_TRUE(disk->get("initialized").asBool());
  EXPECT_EQ(disk->get("receivedMessageNumber").asNumber(), 0);
  ASSERT_TRUE(m.profileArray);
  EXPECT_TRUE(m.profileArray->items.empty());
}

TEST(Startup, ShowsTheTitleWithNoScreenAndStartsTheMenuMusic) {
  GameHarness h;
  h.start();
  Main& m = h.main();
  ASSERT_TRUE(m.intro);
  EXPECT_EQ(h.top(), m.intro);
  // The title is held in intro and not in gameState, which stays null until a screen is started.
  EXPECT_EQ(m.gameState, nullptr);
  EXPECT_TRUE(m.introSongPlaying);
  ASSERT_TRUE(m.sounds);
  EXPECT_TRUE(m.sounds->musicOn);
  EXPECT_TRUE(m.sounds->soundsOn);
  EXPECT_TRUE(m.sounds->musicPlaying());
  const auto& plays = h.headless().sound().plays();
  ASSERT_FALSE(plays.empty());
  EXPECT_EQ(plays.back().name, "Song6");  // track 7 is the sixth song again
  EXPECT_EQ(plays.back().times, 0);       // looped
  // The settings of the next shift start at their defaults.
  EXPECT_EQ(m.level, 0);
  EXPECT_EQ(m.levelStyle, 0);
  EXPECT_EQ(m.trafficIntensity, 5);
  EXPECT_TRUE(m.emergencies);
  EXPECT_FALSE(m.weather);
  EXPECT_FALSE(m.isChallenge);
  EXPECT_FALSE(m.currentProfile);
}

// The first game makes a profile through the real screens and flushes it; the second opens the
// same folder and must find both the profile and the changed message number.
TEST(Startup, SecondRunKeepsTheStoreAndTakesTheStoredListItself) {
  TempFolder folder;
  {
    GameHarness first({.storeFolder = folder.path()});
    first.start();
    first.tap(*first.main().intro->playButton);
    auto chooser = first.screen<ChooseProfile>();
    ASSERT_TRUE(chooser);
    chooser->applyName("Robin");
    // Any number but 0 would do, as 0 is what a first run writes.
    first.store()->set("receivedMessageNumber", 7);
    first.main().sharedObject->flush();
  }
  GameHarness second({.storeFolder = folder.path()});
  second.start();
  Main& m = second.main();
  EXPECT_TRUE(second.store()->get("initialized").asBool());
  EXPECT_EQ(second.store()->get("receivedMessageNumber").asNumber(), 7) << "not initialised again";
  auto stored = second.store()->get("savedProfileArray").asList();
  ASSERT_TRUE(stored);
  // This compares pointers, not contents. Because the list is shared, a profile added to
  // profileArray is in the store's list at once and needs only a flush to reach the disk.
  EXPECT_EQ(m.profileArray, stored) << "the very list, not a copy";
  ASSERT_EQ(m.profileArray->items.size(), 1u);
  EXPECT_EQ(UserProfile::of(m.profileArray->items[0].asRecord()).Name(), "Robin");
}

TEST(Startup, StoredProfileListThatIsNotAListIsLoggedAndIgnored) {
  TempFolder folder;
  {
    GameHarness first({.storeFolder = folder.path()});
    first.start();
    // A string stands where a list is expected. The second game must start with an empty list of
    // its own, log the problem and leave the stored string alone.
    first.store()->set("savedProfileArray", "garbage");
    first.main().sharedObject->flush();
  }
  GameHarness second({.storeFolder = folder.path()});
  second.start();
  ASSERT_TRUE(second.main().profileArray);
  EXPECT_TRUE(second.main().profileArray->items.empty());
  EXPECT_TRUE(second.headless().log().contains("savedProfileArray is not a list"));
  EXPECT_EQ(second.store()->get("savedProfileArray").asString(), "garbage") << "nothing lost";
}

struct StretchCase {
  int width, height;
  double scaleX, scaleY;
};

class Stretch : public testing::TestWithParam<StretchCase> {};

// Each axis has its own scale, the screen's size over the 1024 by 768 design, so the picture may
// be stretched unevenly.
TEST_P(Stretch, MainFillsTheScreenOnBothAxes) {
  const StretchCase c = GetParam();
  GameHarness h({.screenWidth = c.width, .screenHeight = c.height});
  h.start();
  EXPECT_DOUBLE_EQ(h.main().scaleX, c.scaleX);
  EXPECT_DOUBLE_EQ(h.main().scaleY, c.scaleY);
  // A tap in design space still lands on the play button.
  h.tap(*h.main().intro->playButton);
  EXPECT_TRUE(h.screen<ChooseProfile>());
}

// The last case gives 800 / 1024 = 0.78125 across and 480 / 768 = 0.625 down.
INSTANTIATE_TEST_SUITE_P(Screens, Stretch,
                         testing::Values(StretchCase{1024, 768, 1, 1}, StretchCase{2048, 1536, 2, 2},
                                         StretchCase{1280, 800, 1.25, 800.0 / 768},
                                         StretchCase{800, 480, 0.78125, 0.625}));

// The parameterised cases run under the prefix Screens, so these plain tests can share the suite
// name Stretch.
TEST(Stretch, OnADeviceOnlyTheFirstResizeRescales) {
  GameHarness h({.screenWidth = 1024, .screenHeight = 768, .device = true});
  h.start();
  h.headless().stage().resize(2048, 1536);
  EXPECT_DOUBLE_EQ(h.main().scaleX, 2);
  EXPECT_DOUBLE_EQ(h.main().scaleY, 2);
  // If this resize counted, the vertical scale would drop to 600 / 768 while the horizontal one
  // went back to 1.
  h.headless().stage().resize(1024, 600);
  EXPECT_DOUBLE_EQ(h.main().scaleX, 2) << "later resizes are ignored";
  EXPECT_DOUBLE_EQ(h.main().scaleY, 2);
}

// The same two resizes as on the device, but here the last one decides: 1024 wide gives 1, and 600
// high gives 600 / 768.
TEST(Stretch, ADesktopWindowFollowsEveryResize) {
  GameHarness h({.screenWidth = 1024, .screenHeight = 768, .device = false});
  h.start();
  h.headless().stage().resize(2048, 1536);
  h.headless().stage().resize(1024, 600);
  EXPECT_DOUBLE_EQ(h.main().scaleX, 1);
  EXPECT_DOUBLE_EQ(h.main().scaleY, 600.0 / 768);
}

TEST(Startup, RootHoldsMainAsItsOnlyChild) {
  GameHarness h;
  h.start();
  // Asserted first, since the next line needs a child at index 0.
  ASSERT_EQ(h.root().numChildren(), 1u);
  EXPECT_EQ(h.root().getChildAt(0), h.root().main);
}
