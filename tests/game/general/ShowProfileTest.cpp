// The profile summary: the profile's texts, totals and best salaries, the completion marks
// and their tips, the characters (tiles, tips, avatar, the write without a flush), the
// scrolled strip, the menu music and the ways on.
#include <gtest/gtest.h>

#include "flightPlans/Airports.h"
#include "general/ChooseLevel.h"
#include "general/ChooseProfile.h"
#include "general/ControllerCharacter.h"
#include "general/ShowProfile.h"
#include "general/Vocabulary.h"
#include "sounds/Sounds.h"
#include "support/GameHarness.h"

namespace {

struct Summary {
  GameHarness h;
  UserProfile stored;  // the profile's record in the stored list
  // A profile made by name (so the profile in play is the stored record), changed by
  // `fill`, then the summary.
  explicit Summary(const std::function<void(UserProfile&)>& fill = {}) {
    h.start();
    h.startScreen("chooseProfile");
    h.screen<ChooseProfile>()->applyName("Jo");
    stored = h.main().currentProfile;
    if (fill) fill(stored);
    h.startScreen("showProfile");
  }
  std::shared_ptr<ShowProfile> screen() { return h.screen<ShowProfile>(); }
  void moveTo(platform::Point p) { h.headless().moveTo(h.main(), p.x, p.y); }
  // The centre of an object in the design space.
  platform::Point centreOf(const platform::DisplayObject& o) {
    const platform::Rect b = o.bounds(&h.main());
    return {b.x + b.w / 2, b.y + b.h / 2};
  }
};

}  // namespace

TEST(ShowProfile, ShowsTheProfileItsTotalsAndBestSalariesAsPlainDecimals) {
  Summary s([](UserProfile& p) {
    p.setRank("Safe Controller");
    for (int n = 1; n <= 6; ++n) {
      p.setNumber(UserProfile::kMovements, n, 10 * n);
      p.setNumber(UserProfile::kMishaps, n, n % 2);
      p.setHighScore(n, 1, 1000 * n);
      p.setHighScore(n, 3, 500 * n + 0.5);
    }
    p.setNumber(UserProfile::kEarnings, 1, 12345.5);  // a character's salary factor
    p.setNumber(UserProfile::kEarnings, 2, -10000);   // fines make it smaller
    p.setNumber(UserProfile::kEarnings, 4, 2000000);
  });
  auto screen = s.screen();
  EXPECT_EQ(screen->Name->text, "Jo");
  EXPECT_EQ(screen->Rank->text, "Safe Controller");
  EXPECT_EQ(screen->LastPlayed->text, s.stored.LastPlayed());
  EXPECT_EQ(screen->totalMovements, 210);
  EXPECT_EQ(screen->movements->text, "210");
  EXPECT_EQ(screen->totalMishaps, 3);
  EXPECT_EQ(screen->mishaps->text, "3");
  EXPECT_EQ(screen->earnings->text, "2002345.5") << "no grouping, no sign, its decimals";
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(screen->a[n - 1]->text, std::to_string(1000 * n)) << n;
    EXPECT_EQ(screen->c[n - 1]->text, std::to_string(500 * n) + ".5") << n;
  }
}

TEST(ShowProfile, AnAirportIsMarkedCompletedAtTwoHundredAndFiftyMovements) {
  const double counts[] = {250, 249, 0, 1000, 251, 250};
  Summary s([&](UserProfile& p) {
    for (int n = 1; n <= 6; ++n) p.setNumber(UserProfile::kMovements, n, counts[n - 1]);
  });
  auto screen = s.screen();
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(screen->levelCompleted[n - 1]->name, "level" + std::to_string(n) + "completed");
    EXPECT_EQ(screen->levelCompleted[n - 1]->currentFrame(), counts[n - 1] >= 250 ? 2 : 1) << n;
  }
}

TEST(ShowProfile, EachMarkAndTileHasItsTipOneAtATime) {
  Summary s;
  auto screen = s.screen();
  s.moveTo(s.centreOf(*screen->levelCompleted[1]));
  ASSERT_TRUE(screen->mouseOverPopupActive);
  EXPECT_EQ(screen->mouseOverPopup->textField->text,
            "Move at least 250 aircraft to complete this level.  (Only 100 is needed to unlock level 3)");
  s.moveTo(s.centreOf(*screen->levelCompleted[5]));
  auto last = screen->mouseOverPopup;
  EXPECT_EQ(last->textField->text, "\nMove at least 250 aircraft to complete this level.");
  s.moveTo({300, 60});
  EXPECT_FALSE(screen->mouseOverPopupActive);
  EXPECT_FALSE(last->parent());

  const auto& rows = ControllerCharacter::all();
  platform::Point firstTipAt{-1, -1};
  for (size_t i : {size_t{0}, size_t{2}}) {  // the tiles in the window at the start
    s.moveTo(s.centreOf(*screen->tiles[i]));
    ASSERT_TRUE(screen->mouseOverPopup) << i;
    EXPECT_EQ(screen->mouseOverPopup->textField->text, rows[i].tip);
    EXPECT_EQ(screen->mouseOverPopup->parent(), screen.get());
    const platform::Point at{screen->mouseOverPopup->x, screen->mouseOverPopup->y};
    if (firstTipAt.x < 0) firstTipAt = at;
    EXPECT_EQ(at.x, firstTipAt.x) << "every tile's tip opens at one place";
    EXPECT_EQ(at.y, firstTipAt.y);
  }
  EXPECT_EQ(
      std::string(rows[7].tip),
      "TIN PUSHER:  Planes move faster. The 'Faster' button makes the planes go 25% faster than normal.");
}

TEST(ShowProfile, EachCompletionTipNamesTheAirportThatItsFirstHundredMovementsOpen) {
  Summary s;
  const auto& tips = s.screen()->tips();
  for (int n = 1; n <= 6; ++n) {
    const int next = airports::record(n).nextAirport;
    const std::string rule = "Move at least 250 aircraft to complete this level.";
    const std::string expected =
        next ? rule + "  (Only 100 is needed to unlock level " + std::to_string(next) + ")" : "\n" + rule;
    const auto tip = tips.find("level" + std::to_string(n) + "completed");
    ASSERT_NE(tip, tips.end()) << n;
    EXPECT_EQ(tip->second.text, expected) << n;
    EXPECT_EQ(next, n < 6 ? n + 1 : 0) << n;
  }
}

TEST(ShowProfile, ATileWritesTheCharacterToTheProfileAndItsStoredRecordWithoutAFlush) {
  GameHarness h;
  h.start();
  h.startScreen("chooseProfile");
  h.screen<ChooseProfile>()->applyName("Jo");
  UserProfile stored = h.main().currentProfile;
  h.startScreen("chooseProfile");
  h.screen<ChooseProfile>()->gridItemClick(stored.LastPlayed());  // in play: a copy
  auto screen = h.screen<ShowProfile>();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->avatar->currentLabel(), "COCKY NEW HIRE");
  h.tap(*screen->tiles[1]);
  EXPECT_EQ(h.main().currentProfile.profile(), "NATURAL RINGER");
  EXPECT_EQ(stored.profile(), "NATURAL RINGER") << "the stored record too";
  EXPECT_EQ(screen->avatar->currentLabel(), "NATURAL RINGER");
  auto disk = h.storeOnDisk();
  auto onDisk = UserProfile::of(disk->get(StoreKey::savedProfileArray).asList()->items[0].asRecord());
  EXPECT_EQ(onDisk.profile(), "COCKY NEW HIRE") << "no flush";
  h.tap(*screen->tiles[1]);  // the character already in force: the same value again
  EXPECT_EQ(stored.profile(), "NATURAL RINGER");
  h.main().sharedObject->flush();  // the next writer's flush takes it to the disk
  onDisk = UserProfile::of(h.storeOnDisk()->get(StoreKey::savedProfileArray).asList()->items[0].asRecord());
  EXPECT_EQ(onDisk.profile(), "NATURAL RINGER");
}

TEST(ShowProfile, ACharacterReachesEveryStoredRecordOfTheIdentityAndNothingWithoutOne) {
  Summary s;
  auto& list = s.h.main().profileArray->items;
  UserProfile twin = UserProfile::copyOf(s.stored);  // a second record of the same identity
  list.push_back(twin.record());
  s.screen()->changeProfile("ROOKIE SAVANT");
  EXPECT_EQ(s.stored.profile(), "ROOKIE SAVANT");
  EXPECT_EQ(twin.profile(), "ROOKIE SAVANT");

  s.h.main().currentProfile = UserProfile(s.h.services().date);  // in no stored record
  s.h.main().currentProfile.setLastPlayed("nowhere");
  s.h.startScreen("showProfile");
  auto lone = s.screen();
  s.h.tap(*lone->tiles[7]);
  EXPECT_EQ(s.h.main().currentProfile.profile(), "COCKY NEW HIRE") << "nothing changes";
  EXPECT_EQ(lone->avatar->currentLabel(), "COCKY NEW HIRE") << "the avatar keeps its character";
}

TEST(ShowProfile, TheHandleScrollsTheStripByItsFormulaBetweenTheEndsOfItsTrack) {
  Summary s;
  auto screen = s.screen();
  EXPECT_EQ(screen->handle->x, 964);
  EXPECT_EQ(screen->handle->y, 373);
  EXPECT_DOUBLE_EQ(screen->tileContainer->y, 360.05) << "at the top of the track";
  // Press the handle 10 px into it and drag it past the bottom of the track.
  const platform::Point grip{964, 383};
  s.h.headless().press(s.h.main(), grip.x, grip.y);
  for (double y = 400; y <= 589; y += 20) s.moveTo({grip.x + 3, y});  // sideways wobble: x stays
  s.moveTo({964, 589});
  EXPECT_EQ(screen->handle->x, 964);
  EXPECT_EQ(screen->handle->y, 579);
  EXPECT_NEAR(screen->tileContainer->y, -185.85, 1e-9) << "at the bottom of the track";
  s.moveTo({964, 700});  // further down: the handle stays at the end, the pointer leaves it
  EXPECT_EQ(screen->handle->y, 579);
  s.moveTo({964, 500});
  EXPECT_EQ(screen->handle->y, 579) << "the drag ended when the pointer left the handle";
  EXPECT_NEAR(screen->tileContainer->y, -185.85, 1e-9) << "the strip stops at its last position";
  s.h.headless().releaseAt(s.h.main(), 964, 500);

  // A new press starts another drag: halfway up, by the formula.
  s.h.headless().press(s.h.main(), 964, 590);
  s.moveTo({964, 487});
  s.h.headless().releaseAt(s.h.main(), 964, 487);
  EXPECT_EQ(screen->handle->y, 476);
  EXPECT_NEAR(screen->tileContainer->y, 365.35 - 2.65 * (476 - 371), 1e-9);
  // Down to the end of the track again: the last tile is in the strip's window.
  s.h.headless().press(s.h.main(), 964, 487);
  s.moveTo({964, 600});
  s.h.headless().releaseAt(s.h.main(), 964, 600);
  EXPECT_NEAR(screen->tileContainer->y, -185.85, 1e-9);
  s.h.tap(*screen->tiles[7]);
  EXPECT_EQ(s.h.main().currentProfile.profile(), "TIN PUSHER");
}

TEST(ShowProfile, TilesScrolledOutOfTheStripsWindowTakeNoPointer) {
  Summary s;
  auto screen = s.screen();
  s.h.drag({964, 380}, {964, 390});  // the strip a little up: tile 4 hangs out of the window
  ASSERT_NEAR(screen->tileContainer->y, ShowProfile::stripY(383), 1e-9);
  // Only the part of it inside the window takes a tap.
  const platform::Rect tile4 = screen->tiles[3]->bounds(&s.h.main());
  ASSERT_LT(tile4.y, 680);
  ASSERT_GT(tile4.y + tile4.h, 690);
  s.h.tap(tile4.x + 160, 690);
  EXPECT_EQ(s.h.main().currentProfile.profile(), "COCKY NEW HIRE");
  s.h.tap(tile4.x + 160, tile4.y + 4);
  EXPECT_EQ(s.h.main().currentProfile.profile(), "HIGH STRUNG LIFER");
}

struct MusicCase {
  const char* what;
  bool songPlaying;
  bool musicOn;
  bool stopsAll;
  bool startsMenuMusic;
};

class ShowProfileMusic : public testing::TestWithParam<MusicCase> {};

TEST_P(ShowProfileMusic, RestartsTheMenuMusicOnceAfterAShift) {
  const MusicCase& c = GetParam();
  GameHarness h;
  h.start();
  h.main().introSongPlaying = c.songPlaying;
  h.main().sounds->musicOn = c.musicOn;
  h.main().sounds->startMusic(3);  // an airport's track, as a shift leaves it
  h.headless().sound().clearRecords();
  h.startScreen("showProfile");
  const auto& plays = h.headless().sound().plays();
  EXPECT_EQ(!plays.empty(), c.startsMenuMusic) << c.what;
  if (c.startsMenuMusic) EXPECT_EQ(plays.back().name, "Song6");
  EXPECT_EQ(h.headless().sound().playingCount(), c.stopsAll ? (c.startsMenuMusic ? 1u : 0u) : 1u) << c.what;
  EXPECT_EQ(h.main().introSongPlaying, c.songPlaying || c.startsMenuMusic);
  // On to the trophy case and back: nothing is started again.
  h.headless().sound().clearRecords();
  h.startScreen("trophyCase");
  h.startScreen("showProfile");
  if (c.musicOn) EXPECT_TRUE(h.headless().sound().plays().empty()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, ShowProfileMusic,
                         testing::Values(MusicCase{"in the menus", true, true, false, false},
                                         MusicCase{"after a shift", false, true, true, true},
                                         MusicCase{"after a shift with music off", false, false, true,
                                                   false}));

TEST(ShowProfile, TheChallengesButtonActsOnThePressTheOthersOnAClick) {
  Summary s;
  auto screen = s.screen();
  const platform::Point c = screen->challenges->centre();
  s.h.headless().press(s.h.main(), c.x, c.y);
  EXPECT_NE(s.h.screen<ShowProfile>(), screen) << "left at the press";
  for (const char* which : {"playButton", "trophyCaseButton", "backButton"}) {
    s.h.startScreen("showProfile");
    auto again = s.screen();
    auto b = again->button(which);
    ASSERT_TRUE(b) << which;
    const platform::Point at = b->centre();
    s.moveTo(at);
    EXPECT_EQ(b->art->currentFrame(), 2) << which;
    s.h.headless().press(s.h.main(), at.x, at.y);
    EXPECT_EQ(s.h.screen<ShowProfile>(), again) << which << " waits for the click";
    s.h.headless().releaseAt(s.h.main(), at.x, at.y);
    EXPECT_NE(s.h.screen<ShowProfile>(), again) << which;
  }
}
