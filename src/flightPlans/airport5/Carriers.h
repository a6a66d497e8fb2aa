#pragma once
// Airport 5's carriers, what only its shift has: the twelve props on the sea (the four lifts
// beneath the two carriers, the arrestor cables, the deck lights and the splashes), the deck
// lights' state and timers, the aircraft listed on each lift, and the carrier actions that
// the airport's routes and lifts call (Carriers::of finds the carriers of an aircraft's shift).
#include <functional>
#include <memory>
#include <string>

#include "SmallShipLights.h"
#include "flightPlans/airport5/Elevator.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Clip.h"

class PlayField;
class AircraftPool;
class GroundRegistry;

namespace airport5 {

class Carriers {
 public:
  using GiveType = std::function<void(Aircraft&)>;

  // The carriers of a shift on `field`; `carrierType` draws a carrier type for a new deck
  // departure in a slot of `pool`.
  Carriers(PlayField& field, AircraftPool& pool, GroundRegistry& ground, GiveType carrierType);

  // The carriers of the aircraft's shift; nullptr for a shift without them.
  static Carriers* of(const Aircraft& aircraft);

  PlayField& field() const { return field_; }
  GroundRegistry& ground() const { return ground_; }

  // A watcher for tests, unset in play: told of every carrier action called ("toggleLargeShipLights",
  // "arrestorCable 1", "arrivalElevator 2", ...), before it acts.
  std::function<void(const std::string& action)> watcher;
  Carriers(const Carriers&) = delete;
  Carriers& operator=(const Carriers&) = delete;

  // Adds the twelve props right above the background, in their order (a mirrored prop is
  // drawn flipped left to right), none taking presses. The level's "bottom" aircraft
  // place is then the first above them.
  void addProps();

  // ---- the deck lights (green: a landing may catch the cable) and the lifts' lists
  bool largeShipLightsGreen = true;
  bool smallShipLightsGreen = true;
  LiftList array_aircraftCarrier1_arrivalElevator = std::make_shared<std::vector<LiftEntry>>();
  LiftList array_aircraftCarrier1_departureElevator = std::make_shared<std::vector<LiftEntry>>();
  LiftList array_aircraftCarrier2_arrivalElevator = std::make_shared<std::vector<LiftEntry>>();
  LiftList array_aircraftCarrier2_departureElevator = std::make_shared<std::vector<LiftEntry>>();

  // ---- the carrier actions
  // Green: the lights turn red and a one-shot 15000 ms timer (running during a pause too)
  // is started, whose end calls the toggle again. Red: green again, and the cable resets.
  void toggleLargeShipLights();
  void toggleSmallShipLights();
  void animation_arrestorCable(int ship);  // ship 1, else ship 2: the cable's catch
  void splashAnimation(int ship);
  void animation_arrivalElevator(int ship);
  void animation_departureElevator(int ship);
  // The new departures of a departure lift's create frame, also while the level is paused
  // (the lift has already taken the spots); a spot left without a departure (no free
  // pool slot) is freed again.
  void createCarrierDepartures(int ship);

  static constexpr double lightsMs = 15000;
  static constexpr int largeCableReset = 63;
  static constexpr int smallCableReset = 61;

  std::shared_ptr<platform::Clip> largeCarrier, smallCarrier;
  std::shared_ptr<Elevator> elevator1_1, elevator1_2, elevator2_1, elevator2_2;
  std::shared_ptr<platform::Clip> arrestor_large, arrestor_small;
  std::shared_ptr<platform::Clip> largeShipLights;
  std::shared_ptr<SmallShipLights> smallShipLights;
  std::shared_ptr<platform::Timer> largeShipLightsTimer, smallShipLightsTimer;
  std::shared_ptr<platform::Clip> splash1, splash2;

 private:
  // The lights' toggles themselves (the timer's end toggles back without a watched call).
  void largeLights();
  void smallLights();
  // One deck departure in the first free pool slot, on the lift of its ship; false when
  // the pool is full.
  bool createDeparture(int gate, const char* route, double x, double y, double heading);
  void toggle(bool& green, platform::Clip& lights, std::shared_ptr<platform::Timer>& timer,
              platform::Clip& cable, int reset, void (Carriers::*again)());

  void watch(const std::string& action) const {
    if (watcher) watcher(action);
  }

  PlayField& field_;
  AircraftPool& pool_;
  GroundRegistry& ground_;
  GiveType carrierType_;
};

}  // namespace airport5
