#pragma once
// The shift frame that the six airports and the challenges share: background, drop
// rectangles and open facilities at construction; traffic spacing, spawn timers, tutorial
// and best salary at the start; timed spawns into the first free pool slot; the crash
// limit and its game-over alert; and the teardown that leads to the next screen.
//
// `challenge` is 0 for a career shift, else the challenge's number; a challenge runs its
// airport's traffic, with the facilities its row opens.
#include <memory>
#include <string>

#include "levels/Airports.h"
#include "levels/Level.h"

struct ControllerCharacter;

class AirportShift : public Level {
 public:
  AirportShift(Main& main, int airportNumber, int challenge = 0);

  int airportNumber() const { return airportNumber_; }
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
  // Airport 3 and every challenge: a spray puff just above bg at (x, y).
  void makeSmoke(double x, double y) override;
  // Airport 5: a drawn carrier type for the runway keys "28", "29" and "30"; elsewhere,
  // and for other keys, nothing.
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

  int airportNumber_;
  int challenge_;
};
