#pragma once
// The whole livery change of an aircraft slot (the liveries themselves: Livery).
// Aircraft::setAircraftType delegates to apply().
class Aircraft;
struct Livery;

class SetAircraftType {
 public:
  static constexpr const char* shadowAsset = "Shadow";

  // The livery's shadow frame, a new picture as body, its speeds and type row.
  static void setType(Aircraft& aircraft, const Livery& livery);

  // The livery change, in order: a new shadow clip; setType; outside airport 5 the Tomcat
  // values and a setter call with speed and target arrivalSpeed; the ffwd scaling (taxi
  // speed capped at 65); shadow and picture added (hidden, picture on frame 1); the flight
  // information for the new type.
  static void apply(Aircraft& aircraft, const Livery& livery);
};
