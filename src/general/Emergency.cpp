/*
 * Runs one emergency on one aircraft: the constructor labels it, draws a kind, opens the popup and
 * starts a single-shot timer. The drawn kind's critical flag is kept in situationCritical, and
 * timerComplete decides by it what the end of the time does.
 */
#include "general/Emergency.h"

#include "general/Aircraft.h"
#include "general/Vocabulary.h"
#include "levels/DialogQueue.h"
#include "platform/Platform.h"
#include "tools/Tools.h"

// A draw outside the table is clamped to its ends: 0 gives the first kind, 9 the sixth.
const Emergency::Kind& Emergency::kindOf(int draw) {
  static const Kind table[kinds] = {
      {"\nWe've had an engine failure!  We need to land.", Face::pilot, true},
      {"\nHydraulic failure! Losing control!  Get us on the ground!", Face::pilot, true},
      {"Birdstrike!  \nFind us a runway, quick!", Face::pilot, true},
      {"\nFire on board!  \nGet us down!", Face::pilot, true},
      {"\nEngine fire!  \nWhere is the closest runway?", Face::pilot, true},
      {"We have a sick passenger on board, and must land immediately!", Face::stewardess_angry, false},
  };
  if (draw < 1) draw = 1;
  if (draw > kinds) draw = kinds;
  return table[draw - 1];
}

Emergency::Emergency(DialogQueue& d, Aircraft& a) : dialogs(&d), aircraft(&a) {
  aircraft->showTextField(true, "EMERGENCY");
  chooseEmergency();
  // Under the flight's scope: the emergency lapses when the slot is recycled.
  timer = aircraft->platform().scheduler.createTimer(aircraft->flightScope(), durationMs, 1);
  timer->timer.connect(aircraft->flightScope(), [this] { timerComplete(); });
  timer->start();
}

// The timer's callback holds a bare pointer to this object, and the flight's scope may outlive it,
// so the timer must be stopped here.
Emergency::~Emergency() {
  if (timer) timer->stop();
}

void Emergency::chooseEmergency() {
  kind = Tools::draw(aircraft->platform().random, kinds);
  const Kind& k = kindOf(kind);
  situationCritical = k.critical;
  dialogs->openPopup(k.text, k.face);
}

void Emergency::timerComplete() {
  if (situationCritical) {
    // An aircraft already at altitude 0 has made it down, and nothing happens to it.
    if (aircraft->altitude > 0) {
      aircraft->altitudeAssigned = 0;
      aircraft->flightPhase = Phase::aboutToCrash;  // directly: an open panel stays as it is
      dialogs->openPopup("\nMAYDAY!\nGOING DOWN!!", Face::pilot);
    }
  } else {
    dialogs->openPopup("\nWE NEED TO LAND.  NOW.", Face::pilot);
  }
  // The single tick is spent, so the destructor has no timer left to stop.
  timer = nullptr;
}
