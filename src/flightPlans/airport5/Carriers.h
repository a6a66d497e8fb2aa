#pragma once
// Airport 5's carriers, the part of the airport-5 level that only it has: the twelve props
// on the sea (the four lifts beneath the two carriers, the arrestor cables, the deck lights
// and the splashes), the two deck-light timers and the carrier hooks the routes and lifts
// call. The level forwards its carrier hooks here.
#include <functional>
#include <memory>

#include "SmallShipLights.h"
#include "flightPlans/airport5/Elevator.h"
#include "levels/Level.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Clip.h"

namespace airport5 {

class Carriers {
 public:
  using GiveType = std::function<void(Aircraft&)>;

  // `carrierType` draws a carrier type for a new deck departure.
  Carriers(Level& level, GiveType carrierType);
  Carriers(const Carriers&) = delete;
  Carriers& operator=(const Carriers&) = delete;

  // Adds the twelve props right above the background, in their order (a mirrored prop is
  // drawn flipped left to right), none taking presses. The level's "bottom" aircraft
  // place is then the first above them.
  void addProps();

  // ---- the carrier hooks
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
  // One deck departure in the first free pool slot, on the lift of its ship; false when
  // the pool is full.
  bool createDeparture(int gate, const char* route, double x, double y, double heading);
  void toggle(bool& green, platform::Clip& lights, std::shared_ptr<platform::Timer>& timer,
              platform::Clip& cable, int reset, void (Carriers::*again)());

  Level* level_;
  GiveType carrierType_;
};

}  // namespace airport5
