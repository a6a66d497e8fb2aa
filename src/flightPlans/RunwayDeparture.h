#pragma once
// The runway departure family: from the end of a taxi route onto the runway, lined up or
// rolling as the clearance says, lifted off once the speed passes the rotation speed
// (booked once per flight), turned where the airport needs it, and returned to the pool
// outside the world around the play field.
#include <string>

#include "flightPlans/Route.h"

class RunwayDeparture : public Route {
 public:
  struct Runway {
    std::string text;            // "RUNWAY 18"
    Value lineUpImmediate = 69;  // speed at the line-up point, immediate clearance
    Value startCleared = 60;     // roll start speed at the take-off point
    Value startImmediate = 80;
    bool rollSetsPhase = true;      // the roll point sets "takeoff_roll" (airports 1 to 3)
    bool countsDepartures = false;  // the level's departureCounter after the booking
  };

  struct Table {
    int airport;
    const char* name;
    // The rows before the runway: see ApronArrival::Table.
    Rows rows;
    Runway runway;
  };

  RunwayDeparture(Aircraft& aircraft, const Table& table);
  RunwayDeparture(Aircraft& aircraft, int airport, std::string name, Runway runway);

  const Runway& runway() const { return runway_; }

 protected:
  // ---- actions and rows of the member tables (they read the route's runway when they run)
  static Action heading(double h);
  static Action lineUp();
  // Starts the roll as the instruction says, then the departure engine sound.
  static Action takeOff();
  static Action roll();
  // Every frame: lift-off when the speed strictly exceeds the rotation speed.
  static Action rotationTest();

  // The rotation test and the world-box test as rows run every frame.
  static Row rotationRow();
  static Row worldBoxRow();

 private:
  Runway runway_;
};
