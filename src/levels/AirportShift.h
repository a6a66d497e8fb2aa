#pragma once
// The shift frame that the six airports and the challenges share: background, drop
// rectangles and open facilities at construction; traffic spacing, spawn timers, tutorial
// and best salary at the start; timed spawns into the first free pool slot; the crash
// limit and its game-over alert; and the teardown that leads to the next screen. Every
// fact of the airport comes from its record (airportRecord()), and what only that airport
// does from its hook, made at construction.
//
// `challenge` is 0 for a career shift, else the challenge's number; a challenge runs its
// airport's traffic, with the facilities its record's challenge rules open.
#include <memory>
#include <string>

#include "flightPlans/AirportRecord.h"
#include "levels/Level.h"

class AirportHook;

struct ControllerCharacter;

class AirportShift : public Level {
 public:
  AirportShift(Main& main, int airportNumber, int challenge = 0);

  ~AirportShift() override;

  int airportNumber() const { return airport(); }
  AirportHook& hook() const { return *hook_; }
  int challengeNumber() const { return challenge_; }
  bool isChallengeLevel() const { return challenge_ != 0; }

  // Spawn handlers of the repeating timers.
  virtual void createPrimaryAircraft();
  virtual void createSpecialActivity1();
  virtual void createSpecialActivity2();
  void gameOverPauseTimerComplete();

  // The number of crashes that ends the shift.
  int crashLimit() const;
  // The row of the character in play.
  const ControllerCharacter& character() const;

  void oneSecondEvent() override;
  void close(const std::string& key) override;
  void establishInitialActivity() override;
  // The base awards, then the 100 and 250 movement awards and the salary tier of the
  // airport, recorded in the stored record and the profile in play (no flush of its own).
  void showAndSaveAchievements() override;
  // An airport with spray (the float base) and every challenge: a spray puff just above
  // bg at (x, y).
  void makeSmoke(double x, double y) override;
  // The airport hook's type draw by runway key (airport 5's carrier types; elsewhere
  // nothing).
  void randomlyChooseAircraftType(Aircraft& aircraft, const std::string& runway);

  bool crash_1_message_shown = false;
  bool crash_2_message_shown = false;
  bool crash_3_message_shown = false;
  bool crash_4_message_shown = false;

 protected:
  void levelStart() override;
  // The crash ladder of the career shifts.
  void crashLadder();

 private:
  void spawnFrom(const airports::Stream& stream);
  void startGameOverPause();
  std::shared_ptr<platform::Timer> startSpawnTimer(double ms, void (AirportShift::*handler)());

  int challenge_;
  std::unique_ptr<AirportHook> hook_;
};
