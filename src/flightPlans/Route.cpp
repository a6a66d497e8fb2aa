/*
 * Keeps the steps in one list and their waypoints in a second, then tests the steps in order each
 * frame and runs the actions of those that pass. The static helpers change nothing when called:
 * they return closures that hold their arguments by value and act on the route passed in, so one
 * static table can serve many flights. Setter actions resolve their values through changeOf when
 * they run, then make the setter call.
 */
#include "flightPlans/Route.h"

#include "flightPlans/RouteRegistry.h"
#include "general/Aircraft.h"
#include "general/Vocabulary.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Clip.h"

double Route::Value::value(const Aircraft& aircraft) const {
  switch (of) {
    case Of::Literal:
      return k;
    case Of::TaxiSpeed:
      return k * aircraft.taxiSpeed;
    case Of::ArrivalSpeed:
      return k * aircraft.arrivalSpeed;
    case Of::DepartureSpeed:
      return k * aircraft.departureSpeed;
  }
  return k;
}

Route::Route(Aircraft& aircraft, int airport, std::string name)
    : FlightPlan(aircraft), airport_(airport), name_(std::move(name)) {}

Route::Route(Aircraft& aircraft, const Table& table) : Route(aircraft, table.airport, table.name) {
  bind(table.rows);
  // The threshold is looked up by number, so the rows must be bound first.
  if (table.runwayText) landingRunway(table.runwayText, table.thresholdPoint);
}

void Route::bind(const Rows& rows) {
  for (const Row& row : rows) {
    if (row.point)
      point(*row.point, row.actions, row.when);
    else
      everyFrame(row.when, row.actions);
  }
}

void Route::startTurnPause(double ms, bool followsSpeed, std::function<void()> onEnd) {
  // With ms 3000 and an ffwd of 2 the timer gets 1500. The factor is read once, so a later change
  // of speed does not alter a running pause.
  double delay = followsSpeed ? ms / a->ffwd() : ms;
  // The call is virtual, so the default end reaches the family's override.
  if (!onEnd) onEnd = [this] { resumeMotionAfterTurn(); };
  timer_pauseForTurn = startOneShot(delay, std::move(onEnd));
}

Route::Step& Route::point(Waypoint wp, std::vector<Action> actions, Condition when) {
  auto p = std::make_shared<Waypoint>(std::move(wp));
  // Uses the size before the push: with two points stored, an unnamed third becomes "wpt3", which
  // matches waypoint(3). Tests run every frame do not count.
  if (p->name.empty()) p->name = "wpt" + std::to_string(points_.size() + 1);
  // Both lists share this one object, so arming it through waypoint() is seen by the walk.
  points_.push_back(p);
  steps_.push_back(Step{p, std::move(when), std::move(actions)});
  // The reference points into a vector, so it is good only until the next step is appended, which
  // may move the storage.
  return steps_.back();
}

Route::Step& Route::everyFrame(Condition when, std::vector<Action> actions) {
  steps_.push_back(Step{nullptr, std::move(when), std::move(actions)});
  return steps_.back();
}

Waypoint::Ptr Route::waypoint(int n) const {
  // With three points, 1 to 3 are valid, while 0 and 4 give null.
  if (n < 1 || n > static_cast<int>(points_.size())) return nullptr;
  return points_[n - 1];
}

Waypoint::Ptr Route::waypoint(const std::string& name) const {
  // If names repeat, the point appended first wins.
  for (auto& p : points_)
    if (p->name == name) return p;
  return nullptr;
}

void Route::checkWaypoints() {
  // Index-based: an action may not add steps, but the walk must not hold iterators across
  // actions that replace this plan (the caller keeps this object alive meanwhile).
  for (size_t i = 0; i < steps_.size(); ++i) {
    const Step& step = steps_[i];
    if (step.point) {
      // The capture test comes first because it snaps and spends the point whatever the condition
      // says. Testing the condition first would leave the point active for a later frame.
      if (!myHitTest(*a, *step.point)) continue;
      if (step.condition && !step.condition(*this)) continue;
    } else if (step.condition && !step.condition(*this)) {
      continue;
    }
    // Runs at once, so the conditions of later steps in this same walk see what these actions
    // changed.
    run(step.actions);
  }
}

void Route::run(const std::vector<Action>& actions) {
  for (const auto& act : actions) act(*this);
}

void Route::landingRunway(const std::string& runwayText, int thresholdPoint) {
  a->panelInfoParameter = runwayText;
  a->threshold = waypoint(thresholdPoint);
}

// ---- actions

namespace {
// Multiples are resolved against the aircraft's speeds at this moment: taxi(0.5) with a taxiSpeed
// of 2 gives 1. Absent members stay unset in the result.
Aircraft::Change changeOf(const Route::Set& v, const Aircraft& ac) {
  Aircraft::Change c;
  c.flightPhase = v.flightPhase;
  auto take = [&](const std::optional<Route::Value>& in, std::optional<double>& out) {
    if (in) out = in->value(ac);
  };
  take(v.posX, c.posX);
  take(v.posY, c.posY);
  take(v.speed, c.speed);
  take(v.speedAssigned, c.speedAssigned);
  take(v.heading, c.heading);
  take(v.headingAssigned, c.headingAssigned);
  take(v.altitude, c.altitude);
  take(v.altitudeAssigned, c.altitudeAssigned);
  return c;
}
}  // namespace

Route::Action Route::set(Set values) {
  return [values = std::move(values)](Route& r) { r.a->manipulateAircraft(changeOf(values, *r.a)); };
}

Route::Action Route::handOver(std::string nextRoute, Set values) {
  return [nextRoute = std::move(nextRoute), values = std::move(values)](Route& r) {
    // Values are resolved before the next route is built, because that route's constructor may
    // itself write to the aircraft.
    Aircraft::Change c = changeOf(values, *r.a);
    c.flightPlan = RouteRegistry::instance().create(r.airport(), nextRoute, *r.a);
    r.a->manipulateAircraft(c);
  };
}

Route::Action Route::show() {
  return [](Route& r) {
    // Picture and shadow are checked separately, as either pointer may be null.
    if (r.a->body) r.a->body->visible = true;
    if (r.a->shadow) r.a->shadow->visible = true;
  };
}

Route::Action Route::possibleEmergency() {
  return [](Route& r) { r.a->possibleEmergency(); };
}

Route::Action Route::sound(std::string kind) {
  return [kind = std::move(kind)](Route& r) { r.a->startAircraftSound(kind); };
}

Route::Action Route::restack(std::string position) {
  return [position = std::move(position)](Route& r) { r.setAircraftIndex(position); };
}

Route::Action Route::instruction(std::string text) {
  return [text = std::move(text)](Route& r) { r.a->instruction = text; };
}

Route::Action Route::book(std::string kind) {
  return [kind = std::move(kind)](Route& r) { r.adjustCount(kind, r.a->cashBonus); };
}

Route::Action Route::adjust(double amount) {
  return [amount](Route& r) { r.adjustCount(Booking::adjustment, amount); };
}

Route::Action Route::popup(std::string text, std::string face) {
  return [text = std::move(text), face = std::move(face)](Route& r) { r.openPopup(text, face); };
}

Route::Action Route::planeCounter() {
  // The qualification is needed: the static builder of the same name hides the base method, so a
  // plain r.planeCounter() would just build another action and drop it.
  return [](Route& r) { r.FlightPlan::planeCounter(); };
}

Route::Action Route::departureCounter() {
  return [](Route& r) { r.FlightPlan::departureCounter(); };
}

Route::Action Route::recycleAircraft() {
  return [](Route& r) { r.a->recycle(); };
}

Route::Action Route::worldBoxTest() {
  return when(outside(World::left, World::right, World::top, World::bottom), {recycleAircraft()});
}

Route::Action Route::removeLoadingBar() {
  return [](Route& r) { r.a->removeLoadingAnimation(); };
}

Route::Action Route::spray(std::string onOff) {
  return [onOff = std::move(onOff)](Route& r) { r.a->toggleSpray(onOff); };
}

Route::Action Route::refuel() {
  return [](Route& r) { r.a->fuel = 100; };
}

Route::Action Route::arm(std::vector<int> points, bool active) {
  return [points = std::move(points), active](Route& r) {
    // Numbers refer to the running route's own points; one that matches no point is skipped.
    for (int n : points)
      if (auto p = r.waypoint(n)) p->active = active;
  };
}

Route::Action Route::when(Condition condition, std::vector<Action> then, std::vector<Action> otherwise) {
  // An empty `otherwise` means nothing runs when the test fails. Unlike a step's condition, this
  // one must not be null, since calling an empty std::function throws.
  return [condition = std::move(condition), then = std::move(then),
          otherwise = std::move(otherwise)](Route& r) { r.run(condition(r) ? then : otherwise); };
}

Route::Action Route::entry() {
  return [](Route& r) {
    r.run({show()});
    Aircraft::Change c;
    c.speed = r.a->arrivalSpeed;
    c.speedAssigned = r.a->arrivalSpeed;
    r.a->manipulateAircraft(c);
    r.a->possibleEmergency();
  };
}

Route::Action Route::finalApproach(std::optional<double> heading) {
  Set s{.flightPhase = Phase::final_approach};
  // Without a heading the member stays absent, so the assigned heading is kept.
  if (heading) s.headingAssigned = *heading;
  return [s](Route& r) {
    r.a->manipulateAircraft(changeOf(s, *r.a));
    r.a->startAircraftSound(Movement::arrival);
  };
}

Route::Action Route::touchdown(Value target) {
  // Only the speed target is given, not the speed itself, whereas holdShortStop sets both. The
  // target may be a multiple, resolved when the wheels touch.
  Set s{.flightPhase = Phase::landing_roll, .speedAssigned = target, .altitude = 0, .altitudeAssigned = 0};
  return [s](Route& r) {
    r.a->manipulateAircraft(changeOf(s, *r.a));
    r.setAircraftIndex(Stack::bottom);
  };
}

Route::Action Route::crossingStart(std::string crossedRunway) {
  return crossingStart(std::move(crossedRunway), Set{});
}

Route::Action Route::crossingStart(std::string crossedRunway, Set also) {
  // Written last, so it replaces any phase the caller put in `also`.
  also.flightPhase = Phase::taxi_in_short;
  return [crossedRunway = std::move(crossedRunway), also](Route& r) {
    r.a->panelInfoParameter = crossedRunway;
    r.a->instruction = Instruction::hold_short_of_a_runway;
    r.a->manipulateAircraft(changeOf(also, *r.a));
  };
}

Route::Action Route::holdShortStop() {
  return set({.speed = 0, .speedAssigned = 0});
}

// ---- conditions

Route::Condition Route::instructionIs(std::string text) {
  return [text = std::move(text)](const Route& r) { return r.a->instruction == text; };
}

Route::Condition Route::gateIs(int gate) {
  return [gate](const Route& r) { return r.a->gate == gate; };
}

Route::Condition Route::outside(double left, double right, double top, double bottom) {
  // The bounds are captured by value because the condition is called long after this function has
  // returned.
  return [=](const Route& r) {
    return r.a->posX < left || r.a->posX > right || r.a->posY < top || r.a->posY > bottom;
  };
}
