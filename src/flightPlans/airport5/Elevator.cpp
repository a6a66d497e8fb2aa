/*
 * Carries aircraft between hangar and deck by actions tied to clip frames. beginAnimation() takes
 * a list and starts playback; the frame actions then create, move, release or recycle aircraft,
 * acting on those livePlanes() still accepts. animationComplete() ends the run and replaces the
 * lists. The static table sets direction, frames and gates, so both kinds of lift share this code.
 */
#include "flightPlans/airport5/Elevator.h"

#include "flightPlans/ApronArrival.h"
#include "flightPlans/airport5/Carriers.h"
#include "general/Aircraft.h"
#include "general/Vocabulary.h"
#include "levels/GroundRegistry.h"
#include "levels/PlayField.h"
#include "platform/Platform.h"
#include "platform/display/DisplayObject.h"

namespace airport5 {

Elevator::Elevator(Carriers& carriers, const Table& t)
    : platform::Clip(carriers.field().platform().catalog, t.asset), carriers_(carriers), table_(&t) {
  name = t.asset;
  // Must not be null, as livePlanes() dereferences it without a test.
  planeArray = std::make_shared<std::vector<LiftEntry>>();
  // Every action checks the shift: nothing of a closed shift acts.
  auto at = [this](int frame, void (Elevator::*fn)()) {
    addFrameAction(frame, [this, fn] {
      if (!carriers_.field().closed()) (this->*fn)();
    });
  };
  addFrameAction(1, [this] { stop(); });  // at rest
  for (int s : t.steps) at(s, t.departures ? &Elevator::nudgeRisingPlanes : &Elevator::nudgeLoweringPlanes);
  if (t.departures) {
    addFrameAction(t.createFrame, [this] {
      if (carriers_.field().closed()) return;
      createPlanes();
      // Skips the frames between: ship 1's lift creates at 51 and goes on at 55, its first raising
      // step.
      gotoAndPlay(table_->resumeFrame);
    });
    // The last step and the end share a frame: the step first.
    addFrameAction(t.completeFrame, [this] {
      if (carriers_.field().closed()) return;
      nudgeRisingPlanes();
      animationComplete();
    });
  } else {
    // This frame is not among the steps, so it makes the last one itself: ship 1 lowers at 11, 21,
    // 31 and 41, then here at 51 before the roll-off.
    addFrameAction(t.offLoadFrame, [this] {
      if (carriers_.field().closed()) return;
      nudgeLoweringPlanes();
      offLoadPlanes();
    });
    at(t.recycleFrame, &Elevator::recyclePlanes);
    addFrameAction(t.completeFrame, [this] {
      if (carriers_.field().closed()) return;
      stop();  // rests here: the next run plays from frame 2
      animationComplete();
    });
  }
}

void Elevator::beginAnimation(const LiftList& list) {
  planeArray = list ? list : std::make_shared<std::vector<LiftEntry>>();
  platform::Sprite& field = carriers_.field().surface();
  if (table_->departures) {
    // Marked now, although the aircraft appear only at the create frame, so the spots do not look
    // free in between.
    for (int g : table_->gates)
      if (bool* taken = carriers_.ground().gateTaken(g)) *taken = true;
  } else if (auto deck = field.getChildByName(table_->carrier)) {
    // The deck's index is read again for each aircraft, because each move can shift it.
    for (const auto& a : livePlanes())
      field.setChildIndex(a.get(), static_cast<size_t>(field.getChildIndex(deck.get())));
  }
  // Frame 1 carries the stop() action, so a run has to enter behind it.
  gotoAndPlay(2);
}

// Returns a separate vector of shared pointers, so callers can loop over it even if the shared
// list grows meanwhile. An entry listed for flight 12 is passed over once its slot flies 13.
std::vector<std::shared_ptr<Aircraft>> Elevator::livePlanes() const {
  std::vector<std::shared_ptr<Aircraft>> out;
  for (const auto& e : *planeArray)
    if (e.aircraft && e.aircraft->active && e.aircraft->flightNumber() == e.flight && !e.aircraft->exploding)
      out.push_back(e.aircraft);
  return out;
}

void Elevator::nudge() {
  for (const auto& a : livePlanes()) {
    a->posX += table_->stepX;
    a->posY += table_->stepY;
  }
}

void Elevator::createPlanes() {
  carriers_.createCarrierDepartures(table_->ship);
}
void Elevator::nudgeRisingPlanes() {
  nudge();
}
void Elevator::nudgeLoweringPlanes() {
  nudge();
}

void Elevator::offLoadPlanes() {
  for (const auto& a : livePlanes()) a->manipulateAircraft({.speed = 40, .speedAssigned = 40});
}

void Elevator::recyclePlanes() {
  for (const auto& a : livePlanes()) a->recycle();
}

// A gate for which the registry gives null counts as free.
bool Elevator::gatesFree() const {
  for (int g : table_->gates)
    if (bool* taken = carriers_.ground().gateTaken(g); taken && *taken) return false;
  return true;
}

void Elevator::animationComplete() {
  platform::Sprite& field = carriers_.field().surface();
  GroundRegistry& ground = carriers_.ground();
  if (table_->departures) {
    for (const auto& a : livePlanes()) {
      field.setChildIndex(a.get(), field.numChildren() - 1);
      a->manipulateAircraft({.flightPhase = Phase::request_taxi});
    }
    // Two separate lists: aircraft listed from now on reach the lift when beginAnimation() is
    // handed the carriers' list. Both are replaced before the retry below, which could otherwise
    // lose the list of its new run.
    carriers_.*(table_->list) = std::make_shared<std::vector<LiftEntry>>();
    planeArray = std::make_shared<std::vector<LiftEntry>>();
    // Spots the run could not fill (a full pool) were freed at creation: the ship raises
    // departures while its spots are free, so it tries again.
    if (gatesFree()) carriers_.animation_departureElevator(table_->ship);
    return;
  }
  // An aircraft that parked after the recycle frame would stay on a freed spot.
  recyclePlanes();
  for (int g : table_->gates)
    if (bool* taken = ground.gateTaken(g)) *taken = false;
  carriers_.*(table_->list) = std::make_shared<std::vector<LiftEntry>>();
  planeArray = std::make_shared<std::vector<LiftEntry>>();
  // Comes last, because the waiting arrival needs a free spot and the new list in place.
  ApronArrival::wake(ground, table_->holdingSlot);
}

}  // namespace airport5
