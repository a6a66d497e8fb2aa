#include "flightPlans/airport5/Elevator.h"

#include "flightPlans/ApronArrival.h"
#include "general/Aircraft.h"
#include "general/Vocabulary.h"
#include "platform/Platform.h"

namespace airport5 {

Elevator::Elevator(Level& level, const Table& t)
    : platform::Clip(level.platform().catalog, t.asset), p(&level), table_(&t) {
  name = t.asset;
  planeArray = std::make_shared<std::vector<Level::LiftEntry>>();
  // Every action checks the level: nothing of a closed shift acts.
  auto at = [this](int frame, void (Elevator::*fn)()) {
    addFrameAction(frame, [this, fn] {
      if (!p->isClosed()) (this->*fn)();
    });
  };
  addFrameAction(1, [this] { stop(); });  // at rest
  for (int s : t.steps) at(s, t.departures ? &Elevator::nudgeRisingPlanes : &Elevator::nudgeLoweringPlanes);
  if (t.departures) {
    addFrameAction(t.createFrame, [this] {
      if (p->isClosed()) return;
      createPlanes();
      gotoAndPlay(table_->resumeFrame);
    });
    // The last step and the end share a frame: the step first.
    addFrameAction(t.completeFrame, [this] {
      if (p->isClosed()) return;
      nudgeRisingPlanes();
      animationComplete();
    });
  } else {
    addFrameAction(t.offLoadFrame, [this] {
      if (p->isClosed()) return;
      nudgeLoweringPlanes();
      offLoadPlanes();
    });
    at(t.recycleFrame, &Elevator::recyclePlanes);
    addFrameAction(t.completeFrame, [this] {
      if (p->isClosed()) return;
      stop();  // rests here: the next run plays from frame 2
      animationComplete();
    });
  }
}

void Elevator::beginAnimation(const Level::LiftList& list) {
  planeArray = list ? list : std::make_shared<std::vector<Level::LiftEntry>>();
  if (table_->departures) {
    for (int g : table_->gates)
      if (bool* taken = p->ground.gateTaken(g)) *taken = true;
  } else if (auto deck = p->getChildByName(table_->carrier)) {
    for (const auto& a : livePlanes())
      p->setChildIndex(a.get(), static_cast<size_t>(p->getChildIndex(deck.get())));
  }
  gotoAndPlay(2);
}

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
  p->createCarrierDepartures(table_->ship);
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

bool Elevator::gatesFree() const {
  for (int g : table_->gates)
    if (bool* taken = p->ground.gateTaken(g); taken && *taken) return false;
  return true;
}

void Elevator::animationComplete() {
  Level& level = *p;
  if (table_->departures) {
    for (const auto& a : livePlanes()) {
      level.setChildIndex(a.get(), level.numChildren() - 1);
      a->manipulateAircraft({.flightPhase = Phase::request_taxi});
    }
    level.*(table_->list) = std::make_shared<std::vector<Level::LiftEntry>>();
    planeArray = std::make_shared<std::vector<Level::LiftEntry>>();
    // Spots the run could not fill (a full pool) were freed at creation: the ship raises
    // departures while its spots are free, so it tries again.
    if (gatesFree()) level.animation_departureElevator(table_->ship);
    return;
  }
  // An aircraft that parked after the recycle frame would stay on a freed spot.
  recyclePlanes();
  for (int g : table_->gates)
    if (bool* taken = level.ground.gateTaken(g)) *taken = false;
  level.*(table_->list) = std::make_shared<std::vector<Level::LiftEntry>>();
  planeArray = std::make_shared<std::vector<Level::LiftEntry>>();
  ApronArrival::wake(level.ground, table_->holdingSlot);
}

}  // namespace airport5
