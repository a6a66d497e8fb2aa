#pragma once
// Airport 6's snow clearing: each snowfall lays snow on both runways and starts a chain of
// one-shot delayed calls in real time (not held by pause) that announces, ploughs and
// reopens runway 34 and then runway 27. While a runway is ploughed the ground registry has
// it closed, and the runway routes fine its use (ploughing).
//
//   t = 0 s    startPlowing_delay  (the snowfall)
//   t = 30 s   startPlowing        popup: runway 34 snow removal
//   t = 50 s   plow_34             ploughs on 34, 34 closed
//   t = 120 s  plow_34_complete    34 cleared (overlay off, flag off), two popups
//   t = 145 s  mid_plow_delay      plow_27: ploughs on 27, 27 closed
//   t = 215 s  plow_27_complete    27 cleared, popup
//
// A snowfall that comes while an earlier chain still runs first ends that chain: its
// pending step is cancelled, both old overlays leave the field and both runways open
// again. So the level holds at most one overlay per runway and one pending step.
// Every delayed call and fade belongs to the level's scope: nothing acts after its close.
#include <memory>

#include "flightPlans/Route.h"
#include "flightPlans/airport6/RunwaySnowOverlay.h"
#include "platform/core/Scheduler.h"
#include "platform/tween/Tween.h"

class PlayField;
class GroundRegistry;
class DialogQueue;

namespace airport6 {

class SnowClearing {
 public:
  static constexpr double startDelayMs = 30000;      // snowfall to the runway 34 notice
  static constexpr double noticeMs = 20000;          // notice to the ploughs on 34
  static constexpr double ploughMs = 70000;          // a runway's closure
  static constexpr double betweenRunwaysMs = 25000;  // 34 open to the ploughs on 27

  SnowClearing(PlayField& field, GroundRegistry& ground, DialogQueue& dialogs);
  ~SnowClearing();
  SnowClearing(const SnowClearing&) = delete;
  SnowClearing& operator=(const SnowClearing&) = delete;

  // A snowfall: ends a chain still running, lays the two runway overlays just above the
  // snow-ground clip (runway 34's above runway 27's) with their fades, and starts the chain.
  void snowfall();

  // The chain's steps, each called by the delayed call of the step before.
  void startPlowing_delay();
  void startPlowing();
  void plow_34();
  void plow_34_complete();
  void stop_plow_34();
  void mid_plow_delay();
  void plow_27();
  void plow_27_complete();
  void stop_plow_27();

  // Whether a step of the chain is pending.
  bool running() const;

  // A route's condition: the ploughs are on `runway` (34 or 27), closed in the ground
  // registry of the route's shift.
  static Route::Condition ploughing(int runway);

  std::shared_ptr<RunwaySnowOverlay> overlay34;
  std::shared_ptr<RunwaySnowOverlay> overlay27;
  std::shared_ptr<platform::Tween> alphaTween34;
  std::shared_ptr<platform::Tween> alphaTween27;
  // The pending step: interval1 startPlowing, interval2 plow_34, interval3 plow_34_complete,
  // interval4 mid_plow_delay, interval5 plow_27_complete.
  platform::DelayedCall interval1, interval2, interval3, interval4, interval5;

 private:
  // Ends the chain of an earlier snowfall: no pending step, no overlay, both runways open.
  void endChain();
  platform::DelayedCall later(double ms, void (SnowClearing::*step)());
  void takeOff(std::shared_ptr<RunwaySnowOverlay>& overlay, std::shared_ptr<platform::Tween>& fade);

  PlayField& field_;
  GroundRegistry& ground_;
  DialogQueue& dialogs_;
};

}  // namespace airport6
