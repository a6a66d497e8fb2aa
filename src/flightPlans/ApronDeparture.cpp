/*
 * Runs a departure from the loading timer to the hand-over at the hold line. The constructor
 * starts the loading, requestTaxi() opens the request, and pushBack() answers it by reversing the
 * aircraft out of its stand. At the pushback point turnAfterPushback() undoes the reversal and
 * starts the turn pause, after which resumeMotionAfterTurn() sets the taxi speed. Depending on the
 * stand's lists, the gate is freed at pushback or at the turn, and freeing it wakes the arrival
 * waiting for that apron.
 */
#include "flightPlans/ApronDeparture.h"

#include <algorithm>

#include "flightPlans/ApronArrival.h"
#include "general/Aircraft.h"
#include "general/Vocabulary.h"
#include "levels/GroundRegistry.h"
#include "platform/core/Scheduler.h"
#include "tools/Tools.h"

namespace {
bool listed(const std::vector<int>& gates, int gate) {
  return std::find(gates.begin(), gates.end(), gate) != gates.end();
}
}  // namespace

ApronDeparture::ApronDeparture(Aircraft& aircraft, const Table& table, double delay, bool loadingAnimation)
    : ApronDeparture(aircraft, table.airport, table.name, table.stand, delay, loadingAnimation) {
  bind(table.rows);
}

ApronDeparture::ApronDeparture(Aircraft& aircraft, int airport, std::string name, Stand stand, double delay,
                               bool loadingAnimation)
    : Route(aircraft, airport, std::move(name)), stand_(std::move(stand)) {
  a->panelInfoParameter = stand_.panelText;
  departureDelay = delay;
  // Replaces whatever delay the caller passed, so a 15000 ms loading takes 5000 ms.
  if (stand_.fastLoadingAtDoubleSpeed && a->ffwd() == 2) departureDelay = fastLoadingTime;
  // Without the animation no timer is started either, so this constructor leaves nothing behind
  // that would call requestTaxi().
  if (!loadingAnimation) return;
  timer_testDelayBeforeDeparture = startOneShot(departureDelay, [this] { requestTaxi(); });
  a->addLoadingAnimation();
}

void ApronDeparture::requestTaxi() {
  a->manipulateAircraft({.flightPhase = Phase::request_taxi});
  a->fuel = 100;
  a->cashBonus = Aircraft::bonus;
  a->requestTaxi(stand_.readBack);
}

void ApronDeparture::pushBack() {
  // The request-taxi panel is the only road here; anything else would flip the picture
  // of an aircraft that is not at its stand.
  if (a->flightPhase != Phase::request_taxi) {
    log("apron departure: pushback ignored in phase \"" + a->flightPhase + "\" (slot " +
        std::to_string(a->arrayPos) + ")");
    return;
  }
  double v = stand_.pushbackSpeed.value(*a);
  a->manipulateAircraft(
      {.flightPhase = Phase::taxi_out, .speed = v, .speedAssigned = v, .altitudeAssigned = 500});
  flipAircraftImageAndHeading();
  a->removeLoadingAnimation();
  if (listed(stand_.freedAtPushback, a->gate)) parkWaitingAircraft(a->gate);
}

void ApronDeparture::turnAfterPushback() {
  // The second flip cancels the one made in pushBack(), so the nose leads again before the lane
  // heading is assigned.
  flipAircraftImageAndHeading();
  auto h = stand_.taxiHeadingOfGate.find(a->gate);
  double heading = h != stand_.taxiHeadingOfGate.end() ? h->second : stand_.taxiHeading;
  a->manipulateAircraft({.speed = 0, .speedAssigned = 0, .headingAssigned = heading});
  bool frees = listed(stand_.freedByTurn, a->gate);
  // Freeing the gate can set the waiting arrival rolling at once, so this flag decides whether
  // that happens before or after this aircraft's pause is started.
  if (frees && stand_.freeBeforePause) parkWaitingAircraft(a->gate);
  pauseForTurn();
  if (frees && !stand_.freeBeforePause) parkWaitingAircraft(a->gate);
}

void ApronDeparture::pauseForTurn(double delay) {
  startTurnPause(delay, stand_.scaledPause);
}

void ApronDeparture::resumeMotionAfterTurn() {
  double v = stand_.afterPause.value(*a);
  a->manipulateAircraft({.speed = v, .speedAssigned = v});
}

void ApronDeparture::flipAircraftImageAndHeading() {
  if (a->body) {
    // Negating both scales turns the picture half round, while the heading below also turns by
    // 180. The two cancel out, so the aircraft keeps its look and moves tail first. A second call
    // brings the scale from -1 back to 1.
    double s = -a->body->scaleY;
    a->body->scaleX = s;
    a->body->scaleY = s;
  }
  a->heading += 180;
  a->headingAssigned += 180;
  // Heading 270 becomes 450 and then 90, while 180 becomes 360 and stays there. Both values drop
  // by the same 360, which keeps the difference between them.
  if (a->heading > 360) {
    a->heading -= 360;
    a->headingAssigned -= 360;
  }
  if (a->body) a->body->gotoAndStop(Tools::setRotation(a->heading, "level"));
}

void ApronDeparture::parkWaitingAircraft(int freeGate) {
  GroundRegistry* ground = a->ground();
  if (!ground) return;
  // Pads and placed aircraft carry numbers outside the registry (11, 99): no flag.
  if (bool* taken = ground->gateTaken(freeGate)) {
    *taken = false;
  } else {
    log("apron departure: gate " + std::to_string(freeGate) + " is not in the registry (slot " +
        std::to_string(a->arrayPos) + ")");
    return;
  }
  // A gate without an entry of its own wakes the stand's common slot.
  auto s = stand_.slotOfGate.find(freeGate);
  ApronArrival::wake(*ground, s != stand_.slotOfGate.end() ? s->second : stand_.slot);
}

Route::Row ApronDeparture::pushbackPoint(Waypoint wp, std::vector<std::string> off,
                                         std::vector<std::string> on, std::optional<int> onlyGate) {
  // Left empty when no gate is given, so the row is not tied to a gate.
  Condition when;
  if (onlyGate) when = gateIs(*onlyGate);
  return Row(std::move(wp), {[off = std::move(off), on = std::move(on)](Route& r) {
               static_cast<ApronDeparture&>(r).turnAfterPushback();
               // Names that match no waypoint are skipped. The `on` list runs last, so a name in
               // both lists ends up active.
               for (const auto& n : off)
                 if (auto p = r.waypoint(n)) p->active = false;
               for (const auto& n : on)
                 if (auto p = r.waypoint(n)) p->active = true;
             }},
             when);
}

Route::Row ApronDeparture::turnPoint(Waypoint wp, double heading) {
  return Row(std::move(wp), {set({.headingAssigned = heading})});
}

Route::Row ApronDeparture::holdLine(Waypoint wp) {
  // The stop depends on the instruction at the moment the point is reached: an aircraft no longer
  // under hold_short is not stopped here.
  return Row(std::move(wp), {holdShortStop(), restack(Stack::top)}, instructionIs(Instruction::hold_short));
}

Route::Row ApronDeparture::handoverPoint(Waypoint wp, std::string runwayDeparture) {
  return Row(std::move(wp), {handOver(std::move(runwayDeparture), {.flightPhase = Phase::past_hold_line})});
}
