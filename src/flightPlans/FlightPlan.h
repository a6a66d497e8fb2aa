#pragma once
// The base of every flight plan. An aircraft holds exactly one plan at a time; the plan's
// checkWaypoints runs once per frame after the aircraft has moved, turned, and changed
// speed and altitude.
//
// A plan is owned by its aircraft (Aircraft::flightPlan) and replaced only through
// Aircraft::manipulateAircraft, which calls remove() on the old plan first. A plan may be
// replaced from inside its own checkWaypoints: the caller keeps a shared_ptr to it for the
// duration of the call, so `this` stays valid until it returns.
//
// Timers a plan starts belong to the aircraft's flight scope (they end at recycle and
// with the level) and act only while that plan is still the aircraft's plan.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flightPlans/Waypoint.h"
#include "general/Vocabulary.h"

class Aircraft;
namespace platform {
class Timer;
struct Platform;
}  // namespace platform

class FlightPlan : public std::enable_shared_from_this<FlightPlan> {
 public:
  using Ptr = std::shared_ptr<FlightPlan>;

  explicit FlightPlan(Aircraft& aircraft);
  virtual ~FlightPlan();
  FlightPlan(const FlightPlan&) = delete;
  FlightPlan& operator=(const FlightPlan&) = delete;

  static constexpr double oneEightyDivMathPi = Angles::oneEightyDivMathPi;

  Aircraft* a;  // the aircraft this plan steers

  virtual void checkWaypoints() {}
  virtual void checkAvailableGates() {}
  virtual void pushBack() {}
  virtual void remove() {}

  // The class name of the plan ("Vectors", "Runway_27L_arrival", ...), for the log, the
  // scenario runner and tests.
  virtual std::string routeName() const = 0;

  // Capture: true when the waypoint is active and the ground position lies within 10 px
  // of it on both axes (edges included). Snaps each axis whose fix is not 0 (ground and
  // picture), then spends the waypoint.
  bool myHitTest(Aircraft& aircraft, Waypoint& waypoint) const;
  // Bearing from the ground position to the point, whole degrees; the current assignment
  // when the raw bearing (-90 to 270, before any wrap) lies within 5 degrees of it.
  double directWaypoint(const Aircraft& aircraft, const Waypoint& point) const;

  // True while this plan is its aircraft's plan and the aircraft is active.
  bool isCurrentPlan() const;

  // A timer on the aircraft's flight scope whose firings run `fn` only while this plan is
  // still the active aircraft's plan (a constructor may start one before the plan is
  // installed). Started at once; `repeat` 0 repeats for ever. Timers of a plan stop when
  // the plan object goes away, and with the flight and the level.
  std::shared_ptr<platform::Timer> startTimer(double ms, int repeat, std::function<void()> fn);
  std::shared_ptr<platform::Timer> startOneShot(double ms, std::function<void()> fn) {
    return startTimer(ms, 1, std::move(fn));
  }

 protected:
  // ---- the shift's services (nothing happens when the aircraft has no level)
  platform::Platform& platform() const;
  void log(const std::string& line) const;
  void adjustCount(const std::string& kind, double amount) const;
  void openPopup(const std::string& text, const std::string& face) const;
  void openAlert(bool tutorial, const std::string& text) const;
  void setAircraftIndex(const std::string& position) const;
  void planeCounter() const;
  void departureCounter() const;
  bool inChallenge() const;  // the level shows a challenge strip

 private:
  std::vector<std::shared_ptr<platform::Timer>> timers_;
};
