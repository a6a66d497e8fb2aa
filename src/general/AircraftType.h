#pragma once
// The aircraft types, one row each: the name the info box shows, what a drop may land it on,
// its engine noises and the flight information a new flight of it draws. A livery (Livery)
// names its row, an aircraft holds the row of its livery, and the game reads the row's
// fields or compares rows: no behaviour is chosen by a type's name.
#include <span>

struct AircraftType {
  // What a drop may land it on (airports::Takers): a plane any runway, a helicopter a
  // helipad, a float plane the float base.
  enum class Kind { Plane, Helicopter, FloatPlane };

  // A new flight's information (Tools::setFlightInfo): its airline code and place are each
  // drawn from their lists with equal chances (a list of one is taken without a draw), and
  // its passengers are passengersFrom plus a draw 1 to passengerRange (0: no draw). A type
  // without airline codes draws nothing: the slot keeps its previous flight's.
  struct FlightInfo {
    std::span<const char* const> airlineCodes;
    std::span<const char* const> places;
    int passengersFrom = 0;
    int passengerRange = 0;
  };

  const char* name;
  Kind kind = Kind::Plane;
  // The engine noises of its landing and take-off; nullptr: none of its own, the default
  // clips play and the sound service logs it.
  const char* landingNoise = nullptr;
  const char* takeoffNoise = nullptr;
  FlightInfo flightInfo;

  static const AircraftType B777, C17, B737, B747, LR35, Heli, Concorde, Apache, Hawkeye, Tomcat, Viking, DH8,
      SpaceShuttle, Float, A380;
};
