#pragma once
#include "support/TestAssets.h"
// A level on the headless platform inside a real Main, with a stored profile, so that
// start, teardown and the profile writes run as in a shift. ProbeLevel records its hooks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flightPlans/FlightPlan.h"
#include "general/Aircraft.h"
#include "general/InfoBar.h"
#include "general/Main.h"
#include "levels/Level.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tools/UserProfile.h"

namespace level_test {

// A plan that only counts the frames in which its aircraft moved.
class CountingPlan : public FlightPlan {
 public:
  explicit CountingPlan(Aircraft& a) : FlightPlan(a) {}
  void checkWaypoints() override { ++checks; }
  std::string routeName() const override { return "CountingPlan"; }
  int checks = 0;
};

class ProbeLevel : public Level {
 public:
  explicit ProbeLevel(Main& main) : Level(main, main.level) { field.makeBackground("Level_1_Background"); }

  std::vector<std::string> calls;
  int poolSizeAtInitialActivity = -1;
  bool barShownAtInitialActivity = true;
  int ticks = 0;
  int shownDestinations = 0;
  int hiddenDestinations = 0;
  int pausedFeatures = 0;
  int resumedFeatures = 0;
  int closes = 0;

  void establishInitialActivity() override {
    calls.push_back("establishInitialActivity");
    poolSizeAtInitialActivity = static_cast<int>(pool.aircraft.size());
    barShownAtInitialActivity = bar.infoBar && bar.infoBar->parent() == this;
  }
  void oneSecondEvent() override {
    if (paused) return;
    ++ticks;
    Level::oneSecondEvent();
  }
  void showDestination(Aircraft&) override { ++shownDestinations; }
  void hideDestination() override { ++hiddenDestinations; }
  void pauseSpecialFeatures() override { ++pausedFeatures; }
  void unPauseSpecialFeatures() override { ++resumedFeatures; }
  void close(const std::string& key) override {
    ++closes;
    Level::close(key);
  }
  // Exposed for tests.
  using Level::spawnArrival;

 protected:
  void levelStart() override {
    calls.push_back("levelStart");
    controlInterfaceAtStart = controlInterface != nullptr;
  }

 public:
  bool controlInterfaceAtStart = false;
};

class LevelFixture : public ::testing::Test {
 protected:
  LevelFixture() {
    // Clips whose frames the level and its dialogs switch (the real art has these counts).
    const std::pair<const char*, int> clips[] = {
        {"Alert", 2},       {"NewHighScore", 2}, {"PauseButton", 2}, {"MusicButton", 2},   {"SoundButton", 2},
        {"VoiceButton", 2}, {"MenuButton", 2},   {"MoodNeedle", 17}, {"FuelRemaining", 12}};
    for (const auto& [clip, frames] : clips) addAsset(clip, frames);
    main = std::make_shared<Main>(hp.platform());
    hp.stage().addChild(main);
    main->currentProfile = UserProfile(hp.platform().date);
    main->profileArray->items.push_back(main->currentProfile.record());
    main->storeData()->set("savedProfileArray", main->profileArray);
    main->level = 1;
    main->levelStyle = 1;
  }

  void addAsset(const std::string& name, int frames) {
    testing_support::ensureAsset(hp.catalog(), name, frames, 20, false);
  }

  template <class L = ProbeLevel>
  std::shared_ptr<L> startLevel() {
    auto l = std::make_shared<L>(*main);
    main->addChild(l);
    return l;
  }

  // Puts the aircraft of `slot` in play at a ground position, drawn there.
  std::shared_ptr<Aircraft> fly(Level& level, int slot, double x, double y, double altitude = 0,
                                double speed = 0, const std::string& phase = "taxi_in") {
    auto a = level.pool.aircraft[slot];
    a->active = true;
    a->visible = true;
    a->posX = x;
    a->posY = y;
    a->altitude = altitude;
    a->altitudeAssigned = altitude;
    a->speed = speed;
    a->speedAssigned = speed;
    a->heading = a->headingAssigned = 90;
    a->flightPhase = phase;
    a->setPicturePos(x, y + altitude * a->bodyOffset);
    return a;
  }

  platform::HeadlessPlatform hp;
  std::shared_ptr<Main> main;
};

}  // namespace level_test
