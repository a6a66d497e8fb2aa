#pragma once
// The challenge frame that the eleven challenges share: an airport shift (its map, routes,
// covers and traffic from the career frame) with one goal. From its row (ChallengeRows):
// the traffic spacing, the strip with its caption, first value and countdown, the opening
// popups and the frozen start; the one-crash rule and its failure alert 4000 ms after the
// tick that saw the first crash; the success alert with the completion flag, written at
// once; the result alerts whose OK leads back to the challenges menu; and a pause that
// holds the strip's countdown.
//
// A challenge class adds its goal through the hooks below and the level's own hooks
// (planeCounter, departureCounter, crashCounter, threeWay, countdownTimerComplete).
#include <memory>
#include <string>

#include "levels/AirportShift.h"
#include "levels/ChallengeRows.h"

class InfoBarOverlay;
class CountdownTimer;

class ChallengeShift : public AirportShift {
 public:
  // The challenge of that number (1 to 9, 11, 12) on its row's airport.
  ChallengeShift(Main& main, int number);

  const challenges::Row& row() const { return *row_; }
  // The strip (shown from the start) and its countdown (once made; null without one).
  InfoBarOverlay* strip() const;
  CountdownTimer* countdown() const;

  // The frozen start: a one-shot timer of the row's length, started by the start.
  std::shared_ptr<platform::Timer> beginningPauseTimer;
  void beginningPauseHandler();
  bool inFrozenStart() const { return frozen_; }

  // The frame's tick: lost while paused; the level's tick, the one-crash rule, then the goal.
  void oneSecondEvent() override;
  // The level's pause and resume, and the strip's countdown with them. The countdown
  // resumes only when the level really resumed.
  void pause() override;
  void unPause() override;
  void createPrimaryAircraft() override;

  // The success: the success alert, then the completion flag (stored and flushed at once).
  void succeed();
  // A failure: an alert with its text; nothing is recorded.
  void fail(const std::string& text);
  // The 4000 ms result timer (the level's gameOverPauseTimer), started once: a second
  // start while it is pending, or after it ran, starts nothing.
  void startResultTimer();
  // Its end: the crash rule's failure alert (challenge 12: its success).
  virtual void resultTimerComplete();

 protected:
  void levelStart() override;
  // ---- the goal's hooks
  // After the strip and the popups, before the frozen start.
  virtual void goalStart() {}
  // Each tick that is not lost, after the crash rule.
  virtual void goalTick() {}
  // A primary arrival was put in play.
  virtual void primaryArrivalMade(Aircraft&) {}

 private:
  void onDeactivated();
  void onActivated();
  void endFrozenStart();

  const challenges::Row* row_;
  bool frozen_ = false;
  bool resultTimerStarted_ = false;
  // The device's pause that fell in the frozen start (the level was paused already, so it
  // had nothing to pause): play and the countdown stay held until the app is active again.
  bool deviceHeld_ = false;
  bool frozenEndedWhileHeld_ = false;
};
