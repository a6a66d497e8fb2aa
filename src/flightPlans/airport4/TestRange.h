#pragma once
// What airport 4 alone has: the story of the military test range played over the field
// (the jet formation, the red glow, the flashes, the UFO, the three test missiles and the
// one that goes astray) and the sand storm. The shift runs these from its movement
// checks; every picture and frame handler here belongs to the level and ends with it.
#include <memory>

#include "flightPlans/airport4/HeatSeeker.h"
#include "flightPlans/airport4/LightFlash.h"
#include "flightPlans/airport4/MilitaryTraining.h"
#include "flightPlans/airport4/Missile.h"
#include "flightPlans/airport4/SandStorm.h"
#include "flightPlans/airport4/SkyGas.h"
#include "flightPlans/airport4/UFO.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Scope.h"

class PlayField;
class DialogQueue;
class AircraftPool;

class TestRange {
 public:
  static constexpr double closingMessageDelay = 5000;  // ms after the seeker's launch
  static constexpr const char* closingMessage =
      "\nThe missile experiment has gone terribly wrong!  One of them has locked onto our traffic!";

  TestRange(PlayField& field, DialogQueue& dialogs, const AircraftPool& pool);
  TestRange(const TestRange&) = delete;
  TestRange& operator=(const TestRange&) = delete;

  void jetFormationPass();
  void redGlow();
  void lightFlash();
  void ufoFlight();
  // Fires a test missile from silo 1, 2 or 3; it becomes the current missile.
  void shootMissile(int silo);
  // A missile's report at the end of its flight: it leaves the level; the end of the current
  // missile's flight, once the test has gone awry, launches the heat seeker and arms the
  // closing message.
  void missileReturn(Missile& reporting);
  // The closing message of the story.
  void shot_down();
  void add_sandstorm() { sandStorm.add_sandstorm(); }

  PlayField* p;
  DialogQueue* dialogs;
  const AircraftPool* pool;
  std::shared_ptr<MilitaryTraining> militaryTraining;
  std::shared_ptr<SkyGas> skyGas;
  std::shared_ptr<LightFlash> lightFlashClip;  // the last flash added
  std::shared_ptr<UFO> ufo;
  std::shared_ptr<Missile> missile;  // the latest missile fired, none once it is gone
  bool awry = false;                 // set just before the third missile is fired
  std::shared_ptr<HeatSeeker> heatSeeker;
  platform::DelayedCall interval1;  // the pending closing message
  SandStorm sandStorm;

 private:
  platform::Scope scope_;  // the missiles' reports act only while this range and its level live
};
