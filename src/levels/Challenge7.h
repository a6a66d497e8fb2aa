#pragma once
// Challenge 7, played on airport 3: ten bird flocks (ChallengeObject) scattered over the
// field drift slowly to the right; every aircraft that overlaps one, in any phase, hits it.
// All ten are to be hit before the 60 s countdown ends. A hit plays the flock's scatter,
// takes it out of play for good and, unless one is already due, calls the birds 500 ms
// later.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "levels/ChallengeShift.h"

class ChallengeObject;

class Challenge7 : public ChallengeShift {
 public:
  static constexpr int targets = 10;
  static constexpr double driftPerFrame = 0.25;
  static constexpr double wrapBeyondX = 1030;
  static constexpr double wrapToX = -6;
  static constexpr double birdCallDelay = 500;

  explicit Challenge7(Main& main);

  int objectCount = targets;  // targets still to hit
  std::shared_ptr<ChallengeObject> challengeObject1, challengeObject2, challengeObject3, challengeObject4,
      challengeObject5, challengeObject6, challengeObject7, challengeObject8, challengeObject9,
      challengeObject10;
  // The targets still in play, in the order they were made.
  std::vector<std::shared_ptr<ChallengeObject>> objectArray;
  // One one-shot timer for every hit: a hit while it runs shares its call.
  std::shared_ptr<platform::Timer> birdSoundTimer;

  // Makes the ten targets, each over everything present, at a drawn place.
  void createObjects();
  int randomX();  // 0 to 800
  int randomY();  // 100 to 600
  // Each frame after the level's own step: hits, then the drift.
  void checkForObjects();
  void objectCounter();
  void makeBirdSound();
  void countdownTimerComplete() override;

  static std::string timeUpText(int remaining);

 protected:
  void goalStart() override;

 private:
  std::array<std::shared_ptr<ChallengeObject>*, targets> fields();
  // The target's number, 1 to 10 in the order of creation.
  int numberOf(const ChallengeObject& target);
  platform::Connection targetCheck_;
};
