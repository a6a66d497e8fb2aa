#pragma once
// The liveries: each key's picture, shadow frame, type row and type speeds. The game names
// a livery by its member (Livery::B737_red), so a misspelt one does not compile; the key is
// the text the spawn event lines print and the scenarios of tools/sim give, and find() maps
// such a text to its row at that edge.
#include <optional>
#include <span>
#include <string>

struct AircraftType;

struct Livery {
  const char* key;
  const char* picture;       // the catalog asset of the aircraft picture
  const AircraftType* type;  // the row the rest of the game reads
  int shadowFrame;           // frame of the "Shadow" clip
  double arrivalSpeed;
  double departureSpeed;
  double rotationSpeed;
  std::optional<double> acceleration;  // absent: kept as it is
  std::optional<double> deceleration;
  std::optional<double> climbRate;

  static const Livery B777, C17, B737_red, B737_blue, B737_white, B747_red, B747_blue, B747_white, LR35_red,
      LR35_white, LR35_blue, Heli_red, Concorde, Apache, Hawkeye, Tomcat, Viking, DH8_blue, DH8_red,
      DH8_white, SpaceShuttle, FloatPlane_red, FloatPlane_blue, FloatPlane_green, A380_green, A380_white,
      A380_yellow;

  // Every livery, in table order.
  static std::span<const Livery* const> all();
  // The livery of that key; nullptr for a key outside the table.
  static const Livery* find(const std::string& key);
};
