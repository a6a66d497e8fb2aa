#pragma once
// The base of every playable screen (the six airports and the challenges). It owns the
// pool of 40 aircraft for the whole shift, moves them every frame, runs the one-second
// tick, shows the bar, the radar and the info box, opens the command panel of a selected
// aircraft, queues character popups, shows modal alerts, pauses and resumes, and tears
// the shift down. The airport itself lives in the subclass, reached through the hooks.
//
// Everything the level starts (timers, frame and key handlers, tweens of its popups and
// dialogs, the flights of its aircraft) belongs to scope(). close() ends that scope, so
// nothing of a closed level runs again; a level is closed once.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "general/Vocabulary.h"
#include "levels/AircraftPool.h"
#include "levels/DialogQueue.h"
#include "levels/GroundRegistry.h"
#include "levels/PlayField.h"
#include "levels/SeparationPass.h"
#include "levels/ShiftBar.h"
#include "levels/ShiftBook.h"
#include "platform/core/Scope.h"
#include "platform/display/Clip.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"

namespace platform {
struct Platform;
class Timer;
}  // namespace platform

class Main;
class Aircraft;
struct Livery;
class ControlInterface;
class Tutorial;
class InfoBar;
class SmallRadar;
class LargeRadar;
class AircraftInfo;
class PanelSuper;
class FlightPlan;
class AirportHook;
namespace airports {
struct AirportRecord;
}

class Level : public platform::Sprite {
 public:
  using Ptr = std::shared_ptr<Level>;
  // A shift of airport `airport` (1 to 6). Subscribes init (and then the subclass's start)
  // to the level being added.
  Level(Main& main, int airport);
  ~Level() override;

  platform::Platform& platform() const { return *platform_; }
  Main& main() const { return *main_; }
  // The scope of the shift: ends in close().
  const platform::Scope& scope() const { return scope_; }
  bool isClosed() const { return closed_; }
  bool isStarted() const { return initDone_; }
  // A repeating (repeat 0) or counted timer of the level's scope, started at once.
  std::shared_ptr<platform::Timer> startTimer(double ms, int repeat, std::function<void()> fn);
  // The airport of the shift, fixed at construction (the screen switch records it in
  // Main.level as well).
  int airport() const { return airport_; }
  // The record of that airport (airport 1's for a number outside 1 to 6).
  const airports::AirportRecord& airportRecord() const;
  // A watcher for tools (the scenario runner), unset in play: told of every call of
  // adjustCount, openPopup, openAlert and of every crash, with its arguments as text.
  std::function<void(const std::string& call, const std::vector<std::string>& args)> observer;
  void observe(const std::string& call, const std::vector<std::string>& args) const {
    if (observer) observer(call, args);
  }
  // Tells the observer that a slot was put in play with that plan and livery ("-" for none).
  void observeSpawn(const Aircraft& aircraft, const Livery* livery) const;

  // ---- links
  std::shared_ptr<ControlInterface> controlInterface;
  std::shared_ptr<Tutorial> tutorial;

  // ---- display
  std::shared_ptr<PanelSuper> panel;

  // ---- parts
  PlayField field{*this};
  AircraftPool pool;
  GroundRegistry ground;
  DialogQueue dialogs{*this};
  ShiftBar bar{*this};
  ShiftBook book;

  // ---- flags
  bool paused = false;
  double ffwd = 1;  // 2: double speed (set before the level is added)
  int aPanelIsOpen = -1;
  bool refreshingPanel = false;
  bool createAllObjectsComplete = false;
  bool emergencies = false;

  // ---- traffic
  double primaryAircraftSpacing = 20000;
  double specialActivity1Spacing = 0;
  double specialActivity2Spacing = 0;
  std::shared_ptr<platform::Timer> primaryAircraft_timer;
  std::shared_ptr<platform::Timer> specialActivity1_timer;
  std::shared_ptr<platform::Timer> specialActivity2_timer;
  std::shared_ptr<platform::Timer> gameOverPauseTimer;
  std::shared_ptr<platform::Timer> oneSecondTimer;

  // The pair test of give-way and collision; runs after every aircraft has moved.
  SeparationPass separation{pool, ffwd, [this](Aircraft& a, Aircraft& b) { collide(a, b); }};

  // ---- start
  void init();
  void createAllObjects();

  // ---- frame loop
  void activity();

  // ---- input
  void keyDownHandler(int keyCode);

  // ---- command panels
  struct PanelChoice {
    std::string panelClass;  // "Panel_inbound", ...
    std::string title;       // the info parameter the panel is made with
  };
  // The panel of a flight phase (any other phase: Panel_hold).
  static PanelChoice panelFor(const std::string& flightPhase, const std::string& panelInfoParameter);
  void openPanel(Aircraft& aircraft, std::optional<double> panelX = std::nullopt,
                 std::optional<double> panelY = std::nullopt);
  // The panel's centre for an aircraft whose picture is at (x, y).
  static platform::Point panelPosition(double x, double y);
  void setPanelPosition(Aircraft& aircraft);
  void refreshPanel(Aircraft& aircraft);
  void closePanel();

  // ---- bookkeeping
  void aircraftSpacing(double value);

  // ---- hooks
  virtual void oneSecondEvent();
  virtual void showDestination(Aircraft& aircraft) {}
  virtual void hideDestination() {}
  virtual void setAircraftIndex(Aircraft& ac, const std::string& position);
  // The teardown; a second call does nothing. Safe to call from a handler of one of the
  // level's own dialogs, also when the subclass then discards the level.
  virtual void close(const std::string& key);
  virtual void establishInitialActivity() {}
  virtual void pause();
  virtual void unPause();
  virtual void makeSmoke(double x, double y) {}
  // The code only the shift's airport has (none for a level without an airport's frame).
  virtual AirportHook* airportHook() const { return nullptr; }
  virtual void pauseSpecialFeatures() {}
  virtual void unPauseSpecialFeatures() {}
  virtual void countdownTimerComplete() {}
  virtual void planeCounter() {}
  virtual void crashCounter() {}
  virtual void departureCounter() {}
  virtual void threeWay() {}

 protected:
  // The subclass's start handler: runs once, right after init.
  virtual void levelStart() {}

  // ---- helpers for the airports and challenges
  // A spawn: the first free slot becomes active and flies the named route in phase
  // "inbound" from (x, y), restacked "top" unless told not to; nullptr when the pool is
  // full, the route is unknown or the level is paused. Its type is given once the slot is
  // in play (a drawn type draws nothing when no aircraft is made), by `giveType`, which
  // returns the livery it gave (nullptr for none).
  using GiveType = std::function<const Livery*(Aircraft&)>;
  std::shared_ptr<Aircraft> spawnArrival(const std::string& route, double x, double y, double heading,
                                         double speed, double altitude, const GiveType& giveType,
                                         bool restack = true);
  // The first aircraft of a shift: slot `slot` on the named route, shown at once.
  std::shared_ptr<Aircraft> placeArrival(int slot, const std::string& route, double x, double y,
                                         double heading, double altitude, const GiveType& giveType);
  // The shared end of every airport's and challenge's close: stops the spawn timers,
  // removes the background and switches to the screen of `key`.
  void leaveLevel(const std::string& key);

 private:
  void onAdded();
  std::shared_ptr<PanelSuper> makePanel(const PanelChoice& choice, Aircraft& aircraft);
  // A collision of A (the lower slot) with B: both crash unless already exploding, one
  // crash is booked, the crash sound plays and the challenge hooks are told.
  void collide(Aircraft& A, Aircraft& B);

  Main* main_;
  platform::Platform* platform_;
  int airport_;
  platform::Scope scope_;
  bool initDone_ = false;
  bool closed_ = false;
  platform::Connection frameConnection_;
  platform::Connection keyConnection_;
  std::shared_ptr<const void> pictures_;  // every picture the shift can show, kept ready
};
