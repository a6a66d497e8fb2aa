#pragma once
// The code only one airport has, one object per shift: the airport's folder derives its
// hook from this class (Airport5Hook: the carrier types) and registers it with its record.
// The base does what an airport without such code does. A derived hook's own actions and
// switches are its public members, which the airport's record names by member pointer
// (shift::HookCall, shift::Switch).
#include <string>

class AirportShift;
class Aircraft;
struct Livery;

class AirportHook {
 public:
  explicit AirportHook(AirportShift& shift) : shift(shift) {}
  virtual ~AirportHook() = default;
  AirportHook(const AirportHook&) = delete;
  AirportHook& operator=(const AirportHook&) = delete;

  // Gives an arrival on the named route, spawned or placed at the start, its type; returns
  // the livery it set. Here: the record's primary livery.
  virtual const Livery* giveArrivalType(Aircraft& aircraft, const std::string& route);
  // The type drawn for a runway key that no type table of the record serves ("28", ...);
  // returns the livery it set: none here (nullptr).
  virtual const Livery* randomlyChooseAircraftType(Aircraft& aircraft, const std::string& runway) {
    return nullptr;
  }
  // Called by Level.pause and Level.unPause: what the airport holds during a pause.
  virtual void pauseSpecialFeatures() {}
  virtual void unPauseSpecialFeatures() {}
  // While true, the shift's setAircraftIndex moves no aircraft in the display order
  // (airport 3 while its storm clouds show).
  virtual bool holdsDisplayOrder() const { return false; }

  // Adds the airport's own props, at construction right after the background: none here.
  virtual void addProps() {}

 protected:
  AirportShift& shift;
};
