#pragma once
// The livery table: each key's picture, shadow frame, type row and type speeds, and the
// whole livery change of an aircraft slot. Aircraft::setAircraftType delegates to apply().
#include <optional>
#include <string>
#include <vector>

class Aircraft;
struct AircraftType;

class SetAircraftType {
 public:
  struct Livery {
    std::string key;
    std::string picture;       // the catalog asset of the aircraft picture
    const AircraftType* type;  // the row the rest of the game reads
    int shadowFrame;           // frame of the "Shadow" clip
    double arrivalSpeed;
    double departureSpeed;
    double rotationSpeed;
    std::optional<double> acceleration;  // absent: kept as it is
    std::optional<double> deceleration;
    std::optional<double> climbRate;
  };

  static constexpr const char* shadowAsset = "Shadow";

  static const std::vector<Livery>& table();
  static const Livery* find(const std::string& key);

  // The table for `key`: the shadow frame, a new picture as body, speeds and type. A key
  // outside the table writes nothing and returns false (logged).
  static bool setType(Aircraft& aircraft, const std::string& key);

  // The livery change, in order: a new shadow clip; setType; outside airport 5 the Tomcat
  // values and a setter call with speed and target arrivalSpeed; the ffwd scaling (taxi
  // speed capped at 65); shadow and picture added (hidden, picture on frame 1); the flight
  // information for the new type.
  static void apply(Aircraft& aircraft, const std::string& key);
};
