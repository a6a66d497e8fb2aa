// Every picture the game asks for exists in the built catalog, and every frame number or
// label the code goes to exists in its picture. The game is driven headless with the real
// art through each screen and state it reaches: the title with and without a feed window,
// the menus, every airport shift with its traffic, every livery, every command panel, a
// drag with the needle and the runway arrow, the info box, popups, alerts, the quit
// dialog, a crash, the loading bar at the gates, spray, the end of a shift, and the
// challenges.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "flightPlans/AirportRecord.h"
#include "flightPlans/RouteRegistry.h"
#include "general/Aircraft.h"
#include "general/AircraftInfo.h"
#include "general/InfoBar.h"
#include "general/Intro.h"
#include "general/Livery.h"
#include "general/NotificationWindow.h"
#include "levels/Level.h"
#include "panels/PanelSuper.h"
#include "platform/display/Catalog.h"
#include "platform/display/Stage.h"
#include "popups/Alert.h"
#include "popups/Alert_quit.h"
#include "popups/Popup.h"
#include "support/GameHarness.h"
#include "support/Ranks.h"
#include "tools/UserProfile.h"

namespace {

// The missing names and the frame requests beyond the art, listed in the failure.
void expectArtFits(GameHarness& h) {
  const platform::Catalog& catalog = h.headless().catalog();
  EXPECT_FALSE(catalog.requested().empty());
  std::string missing;
  for (const auto& n : catalog.missing()) missing += "\n  " + n;
  EXPECT_TRUE(catalog.missing().empty()) << "pictures the code asks for that the catalog lacks:" << missing;
  std::string faults;
  for (const auto& f : catalog.frameFaults()) faults += "\n  " + f;
  EXPECT_TRUE(catalog.frameFaults().empty()) << "frames or labels the art does not have:" << faults;
}

// The title with the feed failing, so no window covers it; a profile in play that has
// opened every facility of every airport.
void startWithProfile(GameHarness& h) {
  h.failFeed();
  h.start();
  h.advance(200);
  Main& m = h.main();
  m.currentProfile = UserProfile(h.services().date);
  for (int airport = 1; airport <= 6; ++airport)
    m.currentProfile.setNumber(UserProfile::kUnlocks, airport, 4);
  m.profileArray->items.push_back(m.currentProfile.record());
  m.storeData()->set("savedProfileArray", m.profileArray);
  m.levelStyle = 1;
  m.weather = true;
  m.emergencies = true;
}

std::shared_ptr<Level> startShift(GameHarness& h, const std::string& key) {
  h.startScreen(key);
  auto level = h.screen<Level>();
  EXPECT_TRUE(level) << key;
  return level;
}

// Runs `ms` of play in one-second steps (a crash ladder or a result may pause the shift).
void play(GameHarness& h, double ms) {
  for (double t = 0; t < ms; t += 1000) h.advance(1000);
}

// Runs `ms` of traffic under a simple controller that sends every departure out and clears
// it for take-off; collisions are not counted, so the shift goes on. A challenge's result
// (its goal met or failed) is taken away as it comes, so that its traffic goes on.
void playTraffic(GameHarness& h, Level& level, double ms) {
  for (double t = 0; t < ms; t += 1000) {
    h.advance(1000);
    level.book.crashes = 0;
    if (level.bar.infoBarOverlay && level.dialogs.shiftResultShown) {
      level.dialogs.shiftResultShown = false;
      level.dialogs.closeAlert();
    }
    if (level.paused) continue;
    for (const auto& a : level.pool.aircraft) {
      if (!a->active || a->exploding) continue;
      if (a->flightPhase == "request_taxi") {
        a->pushBack();
        // A new hire's first taxi clearance at airport 5 opens its hint, which pauses the
        // shift: answer it at once, as the player would.
        if (level.dialogs.alert) level.dialogs.closeAlert();
      } else if ((a->flightPhase == "taxi_out" || a->flightPhase == "heli_request_departure") &&
                 a->instruction != "cleared_for_takeoff")
        a->cleared_for_takeoff();
    }
  }
}

// A free slot (or the last one, returned to the pool) flying vectors at `altitude`, turning.
std::shared_ptr<Aircraft> placeOnVectors(Level& level, const Livery& livery, double x, double y,
                                         double altitude = 5000) {
  auto a = level.pool.firstFree();
  if (!a) {
    a = level.pool.aircraft.back();
    a->recycle();
  }
  auto plan = createRoute("Vectors", *a);
  if (!plan) return nullptr;
  a->active = true;
  a->manipulateAircraft(plan, "vectors", x, y, 200, 200, 90, 200, altitude, altitude);
  a->setAircraftType(livery);
  return a;
}

const std::vector<std::string>& allPhases() {
  static const std::vector<std::string> phases = {
      "inbound",    "final_approach", "vectors",      "hold",
      "go_around",  "runway_change",  "landing_roll", "expedite_off",
      "taxi_in",    "taxi_in_short",  "loading",      "request_taxi",
      "taxi_out",   "past_hold_line", "takeoff_roll", "heli_request_departure",
      "heli_climb", "float_dep",      "climbout",     "aboutToCrash"};
  return phases;
}

// The drop rectangles of the shift that are open (non-empty).
std::vector<platform::Rect> openDrops(const Level& l) {
  std::vector<platform::Rect> out;
  for (const airports::Runway& r : l.airportRecord().runways)
    if (r.rect.w > 0 && r.rect.h > 0) out.push_back(r.rect);
  return out;
}

// Everything a shift shows besides its traffic.
void driveShiftStates(GameHarness& h, Level& level) {
  Main& m = h.main();

  // One aircraft of each livery, turning (bank frames) and then flying straight, each at
  // its own altitude and spot so that none of them collide.
  std::vector<std::shared_ptr<Aircraft>> placed;
  int i = 0;
  for (const Livery* livery : Livery::all()) {
    if (auto a = placeOnVectors(level, *livery, 120 + 140 * (i % 6), 120 + 110 * (i / 6), 3000 + 300 * i))
      placed.push_back(a);
    ++i;
  }
  ASSERT_FALSE(placed.empty());
  playTraffic(h, level, 3000);
  ASSERT_FALSE(level.dialogs.shiftResultShown);

  // The command panel of every phase, with the info box.
  auto probe = placed.front();
  for (const auto& phase : allPhases()) {
    if (!probe->active) break;
    const std::string kept = probe->flightPhase;
    probe->flightPhase = phase;
    level.openPanel(*probe);
    EXPECT_TRUE(level.panel) << phase;
    h.frames(2);
    level.closePanel();
    probe->flightPhase = kept;
  }
  if (probe->active) level.bar.toggleAircraftInfo(*probe);
  if (level.bar.aircraftInfo)
    for (double fuel : {100.0, 80.0, 50.0, 25.0, 10.0, 5.0, 1.0, 0.0, -3.0}) {
      probe->fuel = fuel;
      level.bar.aircraftInfo->loadFreshInfo(*probe);
    }
  if (probe->active && level.bar.aircraftInfoOpen) level.bar.toggleAircraftInfo(*probe);

  // A drag: the needle first, then the arrow over each open runway, released on the last.
  auto dragged = placed.size() > 1 ? placed[1] : probe;
  if (dragged->active) {
    const double x = dragged->pictureX(), y = dragged->pictureY();
    h.headless().press(m, x, y);
    h.headless().moveTo(m, x + 40, y + 40);
    h.headless().moveTo(m, x + 80, y + 60);
    EXPECT_TRUE(dragged->needlePresent);
    const auto drops = openDrops(level);
    bool arrowShown = false;
    for (const auto& r : drops) {
      h.headless().moveTo(m, r.x + r.w / 2, r.y + r.h / 2);
      arrowShown = arrowShown || dragged->runwaySelectorShowing;
    }
    EXPECT_TRUE(arrowShown);
    const platform::Point end = drops.empty() ? platform::Point{x + 100, y + 100}
                                              : platform::Point{drops.back().x + drops.back().w / 2,
                                                                drops.back().y + drops.back().h / 2};
    h.headless().releaseAt(m, end.x, end.y);
    h.frames(5);
  }

  // The bar: its buttons, each rank, the mood needle from end to end, a new best.
  if (level.bar.infoBar) {
    auto& bar = *level.bar.infoBar;
    for (int twice = 0; twice < 2; ++twice) {
      bar.musicButton_clicked();
      bar.soundButton_clicked();
      bar.voiceButton_clicked();
      bar.pauseButton_clicked();
      h.frames(2);
    }
    const auto& ranks = test_data::kRanks;
    const std::string keptRank = m.currentProfile.Rank();
    for (const auto& rank : ranks) {
      m.currentProfile.setRank(rank);
      level.bar.updateInfoBar();
      EXPECT_EQ(bar.rank->currentLabel(), rank) << "the rank badge shows no picture of this rank";
    }
    m.currentProfile.setRank(keptRank);
    for (int step = 0; step < 20; ++step) level.book.passengerMoodMeterUpdate(1);
    for (int step = 0; step < 40; ++step) level.book.passengerMoodMeterUpdate(-1);
    level.book.passengerMoodMeterUpdate(9 - level.book.passengerMood);
    level.book.savedSalary = 100;
    level.book.salary = 200;
    level.bar.updateInfoBar();
  }

  // The radar, large and small.
  level.bar.toggleLargeRadar();
  h.frames(5);
  level.bar.toggleLargeRadar();
  h.frames(2);

  // The quit dialog, resumed; a tutorial alert. (A plain alert is the shift's result and
  // comes at the end.)
  if (level.bar.infoBar) {
    level.bar.infoBar->menuButton_pressed();
    level.bar.infoBar->menuButton_released();
    h.advance(1000);
    EXPECT_TRUE(level.dialogs.alert_quit);
    if (level.dialogs.alert_quit) level.dialogs.alert_quit->play();
  }
  h.frames(2);
  level.dialogs.openAlert(true, "A tutorial alert with its skip area.");
  h.advance(1000);
  EXPECT_TRUE(level.dialogs.alert);
  level.dialogs.closeAlert();

  // Spray (airport 3 and the challenges) and a crash with its explosion to the end.
  level.makeSmoke(300, 300);
  bool crashed = false;
  for (auto& a : placed)
    if (a->active && !a->exploding && !crashed) {
      a->crash();
      crashed = a->exploding;
    }
  EXPECT_TRUE(crashed);
  play(h, 3000);

  // Popups and loading bars take their time, while the placed aircraft fly on (leaving the
  // field ends a challenge). A popup with each face, one after another from the queue.
  const char* faces[] = {"supervisor_happy", "supervisor_neutral", "supervisor_angry",   "pilot",
                         "stewardess_happy", "stewardess_angry",   "stewardess_neutral", "stewardess_pilot"};
  const auto& popupArt = h.headless().catalog().get("Popup");
  for (const char* face : faces) {
    EXPECT_GT(popupArt.frameOfLabel(face), 0) << "the popup has no face " << face;
    level.dialogs.openPopup(std::string("A word from ") + face, face);
  }
  playTraffic(h, level, 8 * (Popup::showMs + Popup::fadeMs + 1000));

  // The loading bar at each gate, full after its loading time.
  for (int gate = 0; gate <= 10; ++gate) {
    auto a = placeOnVectors(level, Livery::B737_blue, 500, 400);
    if (!a) break;
    a->manipulateAircraft(
        {.flightPhase = "loading", .speed = 0, .speedAssigned = 0, .altitude = 0, .altitudeAssigned = 0});
    a->gate = gate;
    a->addLoadingAnimation();
    EXPECT_TRUE(a->loadingBar);
  }
  playTraffic(h, level, 16000);
}

}  // namespace

TEST(ArtCoverage, TheTitleWithoutAndWithAFeedWindow) {
  {
    GameHarness h;
    h.failFeed();
    h.start();
    h.advance(500);
    ASSERT_TRUE(h.main().intro);
    expectArtFits(h);
  }
  GameHarness h;
  h.answerFeed(GameHarness::feedXml("7", "A new airport is open.", "https://example.org/news"));
  h.start();
  h.advance(500);
  auto window = h.main().notificationWindow;
  ASSERT_TRUE(window);
  EXPECT_EQ(window->parent(), &h.main());
  h.frames(5);
  window->onSkipButton();
  h.frames(2);
  expectArtFits(h);
}

TEST(ArtCoverage, EveryMenuScreen) {
  GameHarness h;
  startWithProfile(h);
  for (const char* key :
       {"chooseProfile", "showProfile", "trophyCase", "chooseLevel", "challenges", "chooseLevel"}) {
    h.startScreen(key);
    EXPECT_TRUE(h.main().gameState) << key;
    h.frames(5);
  }
  expectArtFits(h);
}

// Each career shift and each challenge, keyed by its screen.
class ArtCoverageShift : public ::testing::TestWithParam<std::string> {};

TEST_P(ArtCoverageShift, TheShiftWithItsTrafficAndEveryStateOfItsScreen) {
  GameHarness h({.seed = std::hash<std::string>{}(GetParam()) % 1000});
  startWithProfile(h);
  auto level = startShift(h, GetParam());
  ASSERT_TRUE(level);
  playTraffic(h, *level,
              180000);  // three minutes of spawns: arrivals, landings, taxiing, loading, departures
  driveShiftStates(h, *level);
  // The end of the shift: three crashes, the game-over alert, and its button.
  level->book.crashes = 3;
  play(h, 6000);
  if (level->dialogs.alert) level->dialogs.alert->okay();
  h.frames(10);
  expectArtFits(h);
}

INSTANTIATE_TEST_SUITE_P(Screens, ArtCoverageShift,
                         ::testing::Values("level1", "level2", "level3", "level4", "level5", "level6"),
                         [](const auto& info) { return info.param; });

// Each challenge: its strip, popups and countdown, three minutes of its airport's traffic
// with its results answered as they come, then a crash and the result alert's OK, which
// leads to the challenges menu. (What a challenge shows besides is the career shift's.)
class ArtCoverageChallenge : public ::testing::TestWithParam<std::string> {};

TEST_P(ArtCoverageChallenge, TheChallengeWithItsStripCountdownAndResults) {
  GameHarness h({.seed = std::hash<std::string>{}(GetParam()) % 1000});
  startWithProfile(h);
  auto level = startShift(h, GetParam());
  ASSERT_TRUE(level);
  ASSERT_TRUE(level->bar.infoBarOverlay);
  playTraffic(h, *level, 180000);
  level->book.crashes = 3;
  play(h, 6000);
  while (level->dialogs.alert && !level->isClosed()) level->dialogs.alert->okay();
  h.frames(10);
  expectArtFits(h);
}

INSTANTIATE_TEST_SUITE_P(Screens, ArtCoverageChallenge,
                         ::testing::Values("challenge1", "challenge2", "challenge3", "challenge4",
                                           "challenge5", "challenge6", "challenge7", "challenge8",
                                           "challenge9", "challenge11", "challenge12"),
                         [](const auto& info) { return info.param; });

TEST(ArtCoverage, AWreckBackInThePoolTakesNoHeadingFrameBeforeItsNextLivery) {
  GameHarness h;
  startWithProfile(h);
  auto level = startShift(h, "level1");
  ASSERT_TRUE(level);
  auto a = placeOnVectors(*level, Livery::B737_red, 500, 300);
  ASSERT_TRUE(a);
  a->crash();
  play(h, 3000);  // the explosion's 50 frames, then the slot returns to the pool
  ASSERT_FALSE(a->active);
  // A spawn moves the slot to its entry point (heading 300 is heading frame 61) before it
  // gives the livery.
  a->active = true;
  a->manipulateAircraft(createRoute("Vectors", *a), "inbound", 100, 100, 140, 140, 300, 300, 800, 0);
  a->setAircraftType(Livery::B737_blue);
  h.frames(2);
  EXPECT_EQ(a->body->asset().name, "B737_blue");
  expectArtFits(h);
}

TEST(ArtCoverage, TheDeviceRoadWithItsBackKeyInAShift) {
  GameHarness h({.device = true});
  startWithProfile(h);
  auto level = startShift(h, "level2");
  ASSERT_TRUE(level);
  playTraffic(h, *level, 20000);
  for (int key : {platform::keys::Back, platform::keys::Escape, platform::keys::Digit1}) {
    h.key(key);
    h.advance(1000);
  }
  auto& life = h.headless().lifecycle();
  life.backKey.emit();
  h.advance(1000);
  life.deactivated.emit();
  h.advance(1000);
  life.activated.emit();
  h.advance(1000);
  expectArtFits(h);
}
