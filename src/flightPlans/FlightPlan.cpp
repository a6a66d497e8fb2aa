/*
 * Gives flight plans their common tools: the waypoint hit test, the heading to a point, timers
 * tied to the plan's life and short ways to the level's services. Timer handlers act only while
 * the aircraft is active and still flies this plan, and the destructor silences those still
 * listed.
 */
#include "flightPlans/FlightPlan.h"

#include <cmath>

#include "general/Aircraft.h"
#include "levels/DialogQueue.h"
#include "levels/ShiftBook.h"
#include "platform/Platform.h"
#include "platform/core/Numbers.h"
#include "tools/Tools.h"

FlightPlan::FlightPlan(Aircraft& aircraft) : a(&aircraft) {}

FlightPlan::~FlightPlan() {
  // The timers' handlers point at this plan: make sure none of them fires again.
  for (auto& t : timers_) {
    t->stop();
    t->timer.clear();
  }
}

bool FlightPlan::myHitTest(Aircraft& aircraft, Waypoint& waypoint) const {
  if (!waypoint.active) return false;
  // The window is a square reaching 10 to each side, edges included. A hit uses the waypoint up,
  // so it counts once until something activates it again.
  if (std::fabs(aircraft.posX - waypoint.x) > 10 || std::fabs(aircraft.posY - waypoint.y) > 10) return false;
  double px = aircraft.pictureX();
  double py = aircraft.pictureY();
  // A fix of 0 means no snapping on that axis. With fixX 200, an aircraft at 193 is moved to 200.
  if (waypoint.fixX != 0) {
    aircraft.posX = waypoint.fixX;
    px = waypoint.fixX;
  }
  if (waypoint.fixY != 0) {
    aircraft.posY = waypoint.fixY;
    // The picture is drawn above the ground position by a twentieth of the altitude: fixY 300 at
    // altitude 1000 gives 250.
    py = waypoint.fixY - 0.05 * aircraft.altitude;
  }
  if (waypoint.fixX != 0 || waypoint.fixY != 0) aircraft.setPicturePos(px, py);
  waypoint.active = false;
  return true;
}

double FlightPlan::directWaypoint(const Aircraft& aircraft, const Waypoint& point) const {
  // atan2 gives 0 for a point to the right, and adding 90 makes that heading 90; a point straight
  // up the screen gives 0.
  double b = platform::roundHalfUp(
      std::atan2(point.y - aircraft.posY, point.x - aircraft.posX) * oneEightyDivMathPi + 90);
  // Small corrections are dropped: with 87 assigned and 90 computed, the aircraft keeps 87.
  if (std::fabs(b - aircraft.headingAssigned) < 5) return aircraft.headingAssigned;
  return Tools::FixDegrees(b);
}

bool FlightPlan::isCurrentPlan() const {
  return a->active && a->flightPlan.get() == this;
}

std::shared_ptr<platform::Timer> FlightPlan::startTimer(double ms, int repeat, std::function<void()> fn) {
  auto t = a->platform().scheduler.createTimer(a->flightScope(), ms, repeat);
  t->timer.connect([this, fn = std::move(fn)] {
    if (isCurrentPlan()) fn();
  });
  t->start();
  // Spent one-shot timers are dropped as new ones come, so the list stays short.
  std::erase_if(timers_, [](const auto& old) { return !old->running(); });
  timers_.push_back(t);
  return t;
}

platform::Platform& FlightPlan::platform() const {
  return a->platform();
}
void FlightPlan::log(const std::string& line) const {
  a->platform().log.write(line);
}

// ---- the level's services; a plan of an aircraft without a level (tests of motion) has none.
void FlightPlan::adjustCount(const std::string& kind, double amount) const {
  if (ShiftBook* book = a->book()) book->adjustCount(kind, amount);
}
void FlightPlan::openPopup(const std::string& text, const std::string& face) const {
  if (DialogQueue* dialogs = a->dialogs()) dialogs->openPopup(text, face);
}
void FlightPlan::openAlert(bool tutorial, const std::string& text) const {
  if (DialogQueue* dialogs = a->dialogs()) dialogs->openAlert(tutorial, text);
}
void FlightPlan::setAircraftIndex(const std::string& position) const {
  a->restack(position);
}
void FlightPlan::planeCounter() const {
  if (ShiftBook* book = a->book()) book->touchdown();
}
void FlightPlan::departureCounter() const {
  // Without a shift book the departure goes uncounted.
  if (ShiftBook* book = a->book()) book->liftOff();
}
bool FlightPlan::inChallenge() const {
  return a->inChallenge();
}
