#pragma once
// The route engine. A route walks an ordered table of steps once per frame. A step is
// either a waypoint (captured within 10 px on both axes, snapped, spent) with an optional
// condition tested after the capture and a short list of actions, or a test run every
// frame (a condition and its actions). Steps run in table order, so several waypoints
// captured in one frame act in that order; a point captured while its condition fails is
// spent without acting.
//
// Each named route is this engine (or a family built on it) bound at construction to the
// static table of its class:
//
//   const Route::Table Runway_18_arrival::table = {
//       .airport = airportNumber,
//       .name = "Runway_18_arrival",
//       .rows = {{{-30, 60}, {entry()}},
//                {{.x = 521, .y = 60, .fixX = 511.9, .fixY = 60}, {finalApproach(180)}},
//                ...},
//       .runwayText = "RUNWAY 18",
//       .thresholdPoint = 3};
//   Runway_18_arrival(Aircraft& aircraft) : Route(aircraft, table) {}
//
// A row is a point with its actions and an optional condition, or (Row::everyFrame) a
// test run every frame. Binding copies the points, so each flight spends its own.
//
// Actions are small callables built by the static helpers below; a setter action is one
// Aircraft::manipulateAircraft call (each such call makes one turn step, so the number of
// calls is part of a route's geometry). A route may hand its aircraft to the next route
// from inside its own walk; the walk goes on with the remaining steps of this table, as
// each step is a test of its own.
//
// Families with more than points and actions build on the same engine: a subclass may add
// state and custom actions (lambdas over the route), override checkAvailableGates or
// pushBack, start timers in its constructor (startOneShot: they act only while the route is
// the active aircraft's plan), arm and disarm its points, and use everyFrame steps for its
// per-frame tests (a rotation test, the world box, steering toward a threshold).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "flightPlans/FlightPlan.h"
#include "flightPlans/Waypoint.h"

namespace platform {
class Timer;
}

class Route : public FlightPlan {
 public:
  // A number taken when the action runs: a literal, or a multiple of one of the
  // aircraft's type speeds (multiples of taxiSpeed follow double speed, literals do not).
  struct Value {
    enum class Of { Literal, TaxiSpeed, ArrivalSpeed, DepartureSpeed };
    Value(double literal) : of(Of::Literal), k(literal) {}  // NOLINT: literals read naturally
    Value(Of base, double factor) : of(base), k(factor) {}
    double value(const Aircraft& aircraft) const;
    Of of;
    double k;
  };
  static Value taxi(double factor = 1) { return {Value::Of::TaxiSpeed, factor}; }
  static Value arrival(double factor = 1) { return {Value::Of::ArrivalSpeed, factor}; }
  static Value departure(double factor = 1) { return {Value::Of::DepartureSpeed, factor}; }

  // The values of one setter call; absent members stay as they are.
  struct Set {
    std::optional<std::string> flightPhase = std::nullopt;
    std::optional<Value> posX = std::nullopt;
    std::optional<Value> posY = std::nullopt;
    std::optional<Value> speed = std::nullopt;
    std::optional<Value> speedAssigned = std::nullopt;
    std::optional<Value> heading = std::nullopt;
    std::optional<Value> headingAssigned = std::nullopt;
    std::optional<Value> altitude = std::nullopt;
    std::optional<Value> altitudeAssigned = std::nullopt;
  };

  using Action = std::function<void(Route&)>;
  using Condition = std::function<bool(const Route&)>;

  struct Step {
    Waypoint::Ptr point;  // null: a test that runs every frame
    Condition condition;  // null: always
    std::vector<Action> actions;
  };

  // A row of a route class's static table.
  struct Row {
    Row(Waypoint point, std::vector<Action> actions, Condition when = {})
        : point(std::move(point)), actions(std::move(actions)), when(std::move(when)) {}
    // A test run every frame; its actions run while `when` holds (always when null).
    static Row everyFrame(Condition when, std::vector<Action> actions) {
      Row r({}, std::move(actions), std::move(when));
      r.point.reset();
      return r;
    }
    std::optional<Waypoint> point;
    std::vector<Action> actions;
    Condition when;
  };
  using Rows = std::vector<Row>;

  // The table of a plain route (the runway arrivals).
  struct Table {
    int airport;
    const char* name;
    Rows rows;
    // A runway arrival's runway text and the point (from 1) that is its glide-path
    // threshold, both set on the aircraft at construction; nullptr: neither.
    const char* runwayText = nullptr;
    int thresholdPoint = 0;
  };

  Route(Aircraft& aircraft, int airport, std::string name);
  Route(Aircraft& aircraft, const Table& table);

  void checkWaypoints() override;
  std::string routeName() const override { return name_; }
  int airport() const { return airport_; }

  // ---- the table
  // Appends a waypoint step. An unnamed point is named "wptN", N its place among the points.
  Step& point(Waypoint wp, std::vector<Action> actions, Condition when = {});
  // Appends a test run every frame; its actions run while `when` holds (always when null).
  Step& everyFrame(Condition when, std::vector<Action> actions);
  const std::vector<Step>& steps() const { return steps_; }
  // The n-th waypoint of the table, from 1 (null when there is none).
  Waypoint::Ptr waypoint(int n) const;
  // The waypoint of that name (null when there is none).
  Waypoint::Ptr waypoint(const std::string& name) const;
  int waypointCount() const { return static_cast<int>(points_.size()); }

  // Runs actions now, in order (a step's actions, a timer's end).
  void run(const std::vector<Action>& actions);

  // The turn pause: a one-shot of `ms` (divided by the level's ffwd when `followsSpeed`)
  // that runs `onEnd` while this route is still the aircraft's plan; by default its end
  // is resumeMotionAfterTurn. The families' named pauses (pauseForTurn) start it.
  void startTurnPause(double ms, bool followsSpeed, std::function<void()> onEnd = {});
  // The end of a turn pause: nothing here; a family sets the speed it rolls on with.
  virtual void resumeMotionAfterTurn() {}
  // The turn pause started last (a one-shot timer), if any.
  std::shared_ptr<platform::Timer> timer_pauseForTurn;

  // ---- actions
  static Action set(Set values);
  // Builds the named route of this route's airport for the aircraft and installs it with
  // `values` in one setter call. A name the registry does not know is logged and the values
  // are set without a new plan.
  static Action handOver(std::string nextRoute, Set values);
  static Action show();                         // picture and shadow visible
  static Action possibleEmergency();            // the level's armed emergency, if any
  static Action sound(std::string kind);        // engine sound "arrival" or "departure"
  static Action restack(std::string position);  // the level's setAircraftIndex
  static Action instruction(std::string text);
  static Action book(std::string kind);  // adjustCount(kind, cashBonus)
  static Action adjust(double amount);   // adjustCount("adjustment", amount)
  static Action popup(std::string text, std::string face);
  static Action planeCounter();      // the level's landing hook
  static Action departureCounter();  // the level's lift-off hook
  static Action recycleAircraft();
  // Recycles the aircraft when its ground position lies outside the world box.
  static Action worldBoxTest();
  static Action refuel();                  // fuel 100
  static Action removeLoadingBar();        // the aircraft's removeLoadingAnimation
  static Action spray(std::string onOff);  // the aircraft's toggleSpray("on" | "off")
  // Arms or disarms the listed waypoints (numbers from 1).
  static Action arm(std::vector<int> points, bool active);
  static Action when(Condition condition, std::vector<Action> then, std::vector<Action> otherwise = {});

  // ---- the runway arrival family
  // Picture and shadow visible, speed and target arrivalSpeed, possible emergency.
  static Action entry();
  // Phase "final_approach" (with a heading when given), then the arrival engine sound.
  static Action finalApproach(std::optional<double> heading = std::nullopt);
  // Phase "landing_roll", the roll-out target, altitude and target 0; restack to the bottom.
  static Action touchdown(Value target);
  // Panel text of the crossed runway, instruction "hold_short_of_a_runway", then one setter
  // call with phase "taxi_in_short" and the given further values.
  static Action crossingStart(std::string crossedRunway);
  static Action crossingStart(std::string crossedRunway, Set also);
  static Action holdShortStop();  // speed and target 0

  // ---- conditions
  static Condition instructionIs(std::string text);
  static Condition gateIs(int gate);
  // Ground position outside x from left to right, y from top to bottom (bounds inside).
  static Condition outside(double left, double right, double top, double bottom);

 protected:
  // Sets the runway text and makes waypoint n the aircraft's glide-path threshold.
  void landingRunway(const std::string& runwayText, int thresholdPoint);
  // Appends the rows of a static table, in order.
  void bind(const Rows& rows);

 private:
  int airport_;
  std::string name_;
  std::vector<Step> steps_;
  std::vector<Waypoint::Ptr> points_;
};
