#pragma once
// The info box of the aircraft whose panel is open: callsign, type, origin or destination,
// passengers and a fuel gauge. Filled each time it is shown.
#include <memory>

#include "platform/display/Clip.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TextField.h"

namespace platform {
struct Platform;
}  // namespace platform

class Aircraft;

class AircraftInfo : public platform::Sprite {
 public:
  explicit AircraftInfo(platform::Platform& platform);
  std::shared_ptr<platform::Clip> art;
  std::shared_ptr<platform::TextField> callsign, type, airport, passengers;
  std::shared_ptr<platform::Clip> fuelRemaining;

  void loadFreshInfo(const Aircraft& aircraft);
  // The gauge frame of a fuel value: fuel / 10 rounded half up, plus 2.
  static int fuelFrame(double fuel);
};
