#pragma once
// The career shift frame that the six airports share, and that the challenges build on:
//
//   construction  background, drop rectangles, and the case of the profile's progress
//                 state: covers right after the background, facilities already open and
//                 the flags of their openings, the airport's switches
//   start         traffic spacing, the repeating spawn timers, tutorial, best salary
//   spawns        the opening aircraft, the primary draw 1 to 100 by the streams' shares,
//                 the special streams while their facility is open, the type draw 1 to 10
//                 by runway key; nothing while paused, nothing with a full pool
//   one second    the record's checks in list order, each once, an action that waits for
//                 weather, emergencies or a new hire acting only then; the crash ladder
//   arrow         the destination arrow of the aircraft whose panel is open
//   awards        the 100 and 250 movement awards and the salary tier
//   teardown      the spawn timers stop; nothing of the shift acts after its close
//
// Every fact of the airport comes from its record (airportRecord()), and what only that
// airport does from its hook, made at construction, which the checks name.
//
// `challenge` is 0 for a career shift, else the challenge's number; a challenge runs its
// airport's traffic, with the facilities its record's challenge rules open, and neither
// the checks nor the crash ladder.
#include <array>
#include <memory>
#include <string>

#include "flightPlans/AirportRecord.h"
#include "levels/Level.h"

class AirportHook;
class Cover;

struct ControllerCharacter;

class AirportShift : public Level {
 public:
  AirportShift(Main& main, int airportNumber, int challenge = 0);

  ~AirportShift() override;

  int airportNumber() const { return airport(); }
  AirportHook& hook() const { return *hook_; }
  AirportHook* airportHook() const override { return hook_.get(); }
  int challengeNumber() const { return challenge_; }
  bool isChallengeLevel() const { return challenge_ != 0; }

  // Spawn handlers of the repeating timers.
  virtual void createPrimaryAircraft();
  virtual void createSpecialActivity1();
  virtual void createSpecialActivity2();
  void gameOverPauseTimerComplete();
  // An arrival on `arrival` into the first free slot, typed by its type key or the hook,
  // restacked "top" unless told not to (a scripted guest); nullptr while paused, with a
  // full pool or an unknown route.
  std::shared_ptr<Aircraft> spawn(const airports::Arrival& arrival, const Livery* livery = nullptr,
                                  bool restack = true);
  // The type draw 1 to 10 in the record's table of `runway`; a key no table serves goes to
  // the hook. Returns the livery given (nullptr for none: the aircraft keeps its type).
  const Livery* randomlyChooseAircraftType(Aircraft& aircraft, const std::string& runway);
  // The key of draw `draw` (1 to 10) in the record's table of `runway`, as the switches stand
  // now; nullptr when no table serves the key.
  const Livery* typeOfDraw(const std::string& runway, int draw) const;

  // ---- the one-second checks
  // Stops and drops the primary timer, sets the spacing from the new base and starts a new
  // repeating primary timer: its phase restarts.
  void changeSpacing(double base);
  void runChecks();
  // Whether a check's action that waits for `gate` acts in this shift.
  bool gateHolds(shift::Gate gate) const;
  // The one-shot flag of check `n` (1 to 41).
  bool& eventDone(int n);

  // ---- the airport's switches: bool members of its hook (&AirportNHook::aSwitch),
  // set by its progress state, its checks and its hook. A switch of another airport's hook
  // reads off and is not set (logged).
  bool switchOn(shift::Switch s) const;
  void setSwitch(shift::Switch s, bool on);
  // Runs an action of the airport's hook with its argument; false, logged, when the hook is
  // of another class than the action's.
  bool callHook(const shift::HookCall& call, int argument);

  // ---- covers: facility 1 is airport 1's runway 05 or airport 3's float base, 2 the helipad
  std::shared_ptr<Cover> construction, helipadCover, floatDockCover;
  std::shared_ptr<Cover>& coverOf(int facility);

  // ---- destination arrow, while a command panel is open (drawn twice its picture's size,
  // so that it reads on a small screen; centred on its spot)
  static constexpr double destinationArrowScale = 2;
  std::shared_ptr<platform::Clip> runwaySelectionIndicator;

  void oneSecondEvent() override;
  void close(const std::string& key) override;
  void establishInitialActivity() override;
  void showDestination(Aircraft& aircraft) override;
  void hideDestination() override;
  // An airport with spray (the float base) and every challenge: a spray puff just above
  // the background at (x, y).
  void makeSmoke(double x, double y) override;
  void pauseSpecialFeatures() override;
  void unPauseSpecialFeatures() override;
  // Level's restacking, unless the hook holds the display order.
  void setAircraftIndex(Aircraft& ac, const std::string& position) override;

  bool crash_1_message_shown = false;
  bool crash_2_message_shown = false;
  bool crash_3_message_shown = false;
  bool crash_4_message_shown = false;

 protected:
  void levelStart() override;
  // The crash ladder of the career shifts.
  void crashLadder();

 private:
  void placeCovers(const shift::StateCase& c);
  // The checks that open a facility already open at the start are spent (a career shift).
  void spendOpeningChecks();
  void spawnFrom(const airports::Stream& stream);
  const Livery* giveType(Aircraft& aircraft, const std::string& route, const char* typeKey);
  void startGameOverPause();
  std::shared_ptr<platform::Timer> startSpawnTimer(double ms, void (AirportShift::*handler)());
  void act(const shift::Action& action);
  void openFacility(const shift::Action& action);
  void hundredMovements();
  bool* switchOf(shift::Switch s) const;
  // Whether the hook is of that class; logs that it has no such `what` when not.
  bool hookIs(const std::type_info* hookClass, const char* what) const;

  int challenge_;
  std::unique_ptr<AirportHook> hook_;
  std::array<bool, 41> eventsDone_{};  // the checks' one-shot flags, 1 to 41
  bool strayFlag_ = false;             // the flag of a check numbered outside 1 to 41
};
