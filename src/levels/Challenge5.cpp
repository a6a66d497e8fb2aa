/*
 * Fills the pool with a fixed line-up of departures and counts them off as they rotate. A row's
 * index in the table is its pool slot, and each row becomes an active aircraft with a route, a
 * phase, a position and a type, set in an order that later steps rely on. The remaining count
 * drives the strip, the success and the text shown when the countdown runs out first.
 */
#include "levels/Challenge5.h"

#include "flightPlans/FlightPlan.h"
#include "flightPlans/RouteRegistry.h"
#include "general/Aircraft.h"
#include "general/InfoBarOverlay.h"
#include "general/Livery.h"
#include "general/Vocabulary.h"

// The last column picks a Type constructor: a string becomes the runway key of the draw, while a
// Livery is kept by address and so must outlive the table. Gate rows need the key and the other
// rows the livery, because the placement reads only the one that matches the stand.
const std::vector<Challenge5::Placed>& Challenge5::placed() {
  constexpr Stand gate = Stand::AtGate, taxiing = Stand::Taxiing, linedUp = Stand::LinedUp;
  static const std::vector<Placed> table = {
      {gate, 1, "Apron1_departure", 551, 182, 60, 60, "03"},
      {gate, 2, "Apron1_departure", 566, 208, 60, 60, "33"},
      {gate, 3, "Apron1_departure", 582, 235, 60, 60, "33"},
      {gate, 4, "Apron2_departure", 385, 408, 180, 180, "03"},
      {gate, 5, "Apron3_departure", 413, 388, 180, 180, "33"},
      {gate, 6, "Apron3_departure", 452, 388, 180, 180, "33"},
      {gate, 7, "Apron3_departure", 480, 408, 180, 180, "33"},
      {taxiing, 4, "Apron2_departure", 354, 386, 270, 270, Livery::B747_white},
      {taxiing, 4, "Apron3_departure", 485, 348, 90, 90, Livery::B747_white},
      {taxiing, 4, "Apron3_departure", 499, 371, 150, 150, Livery::B747_white},
      {taxiing, 99, "Apron1_departure", 562, 271, 150, 150, Livery::B747_white},
      {taxiing, 99, "Apron1_departure", 547, 248, 150, 150, Livery::B747_white},
      {taxiing, 99, "Apron1_departure", 535, 225, 150, 150, Livery::B747_white},
      {taxiing, 99, "Apron1_departure", 521, 202, 150, 150, Livery::B747_white},
      {taxiing, 99, "Apron1_departure", 508, 179, 150, 150, Livery::B747_white},
      {taxiing, 4, "Apron3_departure", 470, 348, 20, 150, Livery::B747_white},
      {taxiing, 99, "Apron1_departure", 520, 170, 300, 150, Livery::B747_white},
      {linedUp, 99, "Runway_03_departure", 317, 379, 30, 30, Livery::B747_white},
      {linedUp, 99, "Runway_27_departure", 566, 306, 270, 270, Livery::B747_white},
      {linedUp, 99, "Runway_33_departure", 543, 378, 330, 330, Livery::B747_white},
  };
  return table;
}

void Challenge5::establishInitialActivity() {
  const std::vector<Placed>& rows = placed();
  for (size_t slot = 0; slot < rows.size() && slot < pool.aircraft.size(); ++slot) {
    const Placed& r = rows[slot];
    const std::shared_ptr<Aircraft>& a = pool.aircraft[slot];
    if (!a) continue;
    const bool atGate = r.stand == Stand::AtGate;
    const double speed = r.stand == Stand::Taxiing ? 40 : 0;
    RouteArgs args;
    if (r.stand != Stand::LinedUp) args.delay = 100;
    if (r.stand == Stand::Taxiing) args.loadingAnimation = false;
    const char* phase = atGate                      ? Phase::loading
                        : r.stand == Stand::Taxiing ? Phase::taxi_out
                                                    : Phase::past_hold_line;

    a->active = true;
    // The gate first: a route that adds a loading bar places it by the gate.
    a->gate = r.gate;
    auto plan = createRoute(r.route, *a, airport(), args);
    // Without a route the slot is freed again, and the next row still goes into its own slot.
    if (!plan) {
      a->active = false;
      continue;
    }
    // Current and assigned speed start equal, but the headings may differ: the row at 470, 348
    // faces 20 and is assigned 150, so it starts in mid-turn.
    a->manipulateAircraft(plan, phase, r.x, r.y, speed, speed, r.heading, r.headingAssigned, 0, 0);
    const Livery* given = r.type.livery;
    // Both branches leave given as the livery in use, drawn or fixed, for observeSpawn at the end
    // of the loop.
    if (atGate)
      given = randomlyChooseAircraftType(*a, r.type.runwayKey);
    else
      a->setAircraftType(*given);
    // The type hid both pictures and gave its arrival speeds: they stand or roll as placed.
    a->visible = true;
    if (a->body) a->body->visible = true;
    if (a->shadow) a->shadow->visible = true;
    a->speed = speed;
    a->speedAssigned = speed;
    if (atGate && a->loadingBar) a->loadingBar->gotoAndStop(a->loadingBar->totalFrames());
    if (!atGate) a->arrivalOrDeparture = Movement::departure;
    if (r.stand == Stand::LinedUp) a->instruction = Instruction::line_up;
    observeSpawn(*a, given);
  }
}

void Challenge5::departureCounter() {
  --departureCount;
  if (InfoBarOverlay* s = strip()) s->setValue(departureCount);
  // The test for exactly zero matches once: a 21st rotation takes the count to -1 and brings no
  // second success.
  if (departureCount == 0) succeed();
}

std::string Challenge5::timeUpText(int moved) {
  return "Time's up! You moved " + std::to_string(moved) + " departures.  Try again?";
}

void Challenge5::countdownTimerComplete() {
  // The number moved is what is missing from the full rush: with 6 still to go, 20 - 6 reports 14.
  fail(timeUpText(rushSize - departureCount));
}
