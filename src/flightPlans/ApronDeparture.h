#pragma once
// The apron departure family: from a stand to the hold line of a departure runway. The
// route times the loading (showing the loading bar), makes the pilot request taxi, pushes
// the aircraft back tail first with its picture half-turned, turns it onto the lane where
// the pushback ends (freeing its gate and waking the apron's waiting arrival), stops it at
// the hold line under "hold_short" and hands it to the runway departure route.
//
// Its two timers (loading, turn pause) run on while the level is paused and act only while
// the aircraft is active, this route is its plan and the level runs.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "flightPlans/Route.h"

class ApronDeparture : public Route {
 public:
  struct Stand {
    std::string panelText;                         // "RUNWAY 18"
    std::string readBack;                          // "18"
    double taxiHeading = 0;                        // after the turn at the pushback point
    std::map<int, double> taxiHeadingOfGate = {};  // per-gate exceptions
    std::vector<int> freedByTurn;
    std::vector<int> freedAtPushback = {};
    int slot = 1;                        // waiting slot woken by a freed gate
    std::map<int, int> slotOfGate = {};  // per-gate exceptions
    Value pushbackSpeed = 20;
    Value afterPause = 40;                  // speed at the end of the turn pause
    bool scaledPause = false;               // turn pause divided by ffwd (airport 1)
    bool fastLoadingAtDoubleSpeed = false;  // 5000 ms loading at ffwd 2 (airport 1)
    bool freeBeforePause = false;           // free the gate before starting the pause
  };

  static constexpr double loadingTime = 15000;
  static constexpr double fastLoadingTime = 5000;

  struct Table {
    int airport;
    const char* name;
    Stand stand;
    Rows rows;
  };

  // Builds the route at its stand: panel text, loading timer and loading bar (none of
  // the last two when `loadingAnimation` is false), then the table's rows. The aircraft's
  // gate is already set.
  ApronDeparture(Aircraft& aircraft, const Table& table, double delay = loadingTime,
                 bool loadingAnimation = true);
  ApronDeparture(Aircraft& aircraft, int airport, std::string name, Stand stand, double delay = loadingTime,
                 bool loadingAnimation = true);

  void pushBack() override;

  void requestTaxi();
  void turnAfterPushback();
  // The engine's turn pause (shortened at double speed when the stand says so).
  void pauseForTurn(double delay = 1560);
  void resumeMotionAfterTurn() override;
  void flipAircraftImageAndHeading();
  void parkWaitingAircraft(int freeGate);

  double departureDelay = loadingTime;
  std::shared_ptr<platform::Timer> timer_testDelayBeforeDeparture;
  const Stand& stand() const { return stand_; }

 protected:
  // ---- rows of the member tables
  // The pushback point of a gate: the turn after pushback, then the named points further
  // along the lane off (and airport 6's turn point on). With `onlyGate` only the aircraft
  // of that gate turns (airport 3); any other spends the point and rolls on.
  static Row pushbackPoint(Waypoint wp, std::vector<std::string> off, std::vector<std::string> on = {},
                           std::optional<int> onlyGate = std::nullopt);
  static Row turnPoint(Waypoint wp, double heading);
  static Row holdLine(Waypoint wp);
  static Row handoverPoint(Waypoint wp, std::string runwayDeparture);

 private:
  Stand stand_;
};
