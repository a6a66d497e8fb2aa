/*
 * Takes an arriving aircraft through the gate check, the lane turn and the stand.
 * checkAvailableGates() either claims a gate in the ground registry or leaves the aircraft in its
 * apron's waiting slot, from where wake() runs the same check again once a gate is freed. A
 * claimed gate stays marked as taken after this route ends; the departure route clears it. The
 * static functions at the end build the actions that the tables' rows are made of.
 */
#include "flightPlans/ApronArrival.h"

#include "flightPlans/Airports.h"
#include "general/Aircraft.h"
#include "general/Vocabulary.h"
#include "levels/DialogQueue.h"
#include "levels/GroundRegistry.h"
#include "levels/ShiftBook.h"
#include "platform/core/Scheduler.h"

ApronArrival::ApronArrival(Aircraft& aircraft, const Table& table)
    : ApronArrival(aircraft, table.airport, table.name, table.apron) {
  bind(table.rows);
}

ApronArrival::ApronArrival(Aircraft& aircraft, int airport, std::string name, Apron apron)
    : Route(aircraft, airport, std::move(name)), apron_(std::move(apron)) {}

void ApronArrival::wake(GroundRegistry& ground, int slot) {
  auto* held = ground.holdingSlot(slot);
  if (!held || !*held) return;
  // A copy, not a reference: a successful gate check empties the slot, and the aircraft must
  // outlive that.
  std::shared_ptr<Aircraft> waiter = *held;
  // Only the live flight that waits there: not a wreck, nor a slot flying another flight.
  if (!waiter->active || waiter->crashed || waiter->exploding) return;
  auto* route = dynamic_cast<ApronArrival*>(waiter->flightPlan.get());
  // A slot that flies a later flight may wait at another apron by now.
  if (!route || !route->waiting_ || route->apron_.slot != slot) return;
  // Holds the plan so that it cannot be destroyed while its own method is running.
  auto keep = waiter->flightPlan;
  route->checkAvailableGates();
}

void ApronArrival::checkAvailableGates() {
  GroundRegistry* ground = a->ground();
  if (!ground) return;
  auto* held = ground->holdingSlot(apron_.slot);
  int free = -1;
  for (int g : apron_.gates) {
    bool* taken = ground->gateTaken(g);
    // A gate number that the registry does not know gives a null pointer and is passed over like a
    // taken one.
    if (taken && !*taken) {
      free = g;
      break;
    }
  }
  if (free < 0) {
    a->manipulateAircraft({.speed = 0, .speedAssigned = 0});
    if (held) {
      *held = a->self<Aircraft>();
    }
    // Lets wake() accept this route. If the repeated check finds no gate either, the aircraft
    // simply goes back into the slot.
    waiting_ = true;
    return;
  }
  a->gate = free;
  *ground->gateTaken(free) = true;
  if (held) held->reset();
  waiting_ = false;
  if (apron_.firstGate && free == *apron_.firstGate) {
    // No roll-on speed here: the aircraft stands still until resumeMotionAfterTurn() sets it at
    // the end of the pause.
    a->manipulateAircraft({.speed = 0, .speedAssigned = 0, .headingAssigned = apron_.firstGateHeading});
    pauseForTurn();
    return;
  }
  double v = apron_.rollOn.value(*a);
  a->manipulateAircraft({.speed = v, .speedAssigned = v});
}

void ApronArrival::pauseForTurn(double delay) {
  // has() comes first because record() answers an unknown number with airport 1's record, whose
  // pause setting would then apply here.
  startTurnPause(delay, airports::has(airport()) && airports::record(airport()).apronPausesFollowSpeed);
}

void ApronArrival::resumeMotionAfterTurn() {
  double v = apron_.rollOn.value(*a);
  a->manipulateAircraft({.speed = v, .speedAssigned = v});
}

Route::Action ApronArrival::gateCheck() {
  return [](Route& r) { r.checkAvailableGates(); };
}

Route::Action ApronArrival::heading(double h) {
  return set({.headingAssigned = h});
}

Route::Action ApronArrival::turn(double standHeading) {
  return [standHeading](Route& r) {
    r.a->manipulateAircraft({.speed = 0, .speedAssigned = 0, .headingAssigned = standHeading});
    // The cast is unchecked, so this action may stand only in the rows of an ApronArrival.
    static_cast<ApronArrival&>(r).pauseForTurn();
  };
}

Route::Action ApronArrival::stand(std::string departure) {
  Action next =
      handOver(std::move(departure), {.flightPhase = Phase::loading, .speed = 0, .speedAssigned = 0});
  return [next](Route& r) {
    // Filled before the hand-over runs, so the aircraft enters its loading phase with full fuel.
    r.a->fuel = 100;
    next(r);
  };
}

Route::Action ApronArrival::hint() {
  return [](Route& r) {
    ShiftBook* book = r.a->book();
    if (!book || !book->firstTime(&FirstTimeHints::taxiIn)) return;
    r.a->dialogs()->openPopup(
        "\nThe aircraft will taxi to the nearest parking gate.  It will avoid collisions by itself during "
        "taxi.",
        Face::stewardess_happy);
  };
}
