/*
 * Starts the story's pictures on request and chains its last part: shootMissile() gives each
 * missile a callback into missileReturn(), which may launch the seeker and schedule shot_down().
 */
#include "flightPlans/airport4/TestRange.h"

#include "general/Vocabulary.h"
#include "levels/DialogQueue.h"
#include "levels/PlayField.h"
#include "platform/Platform.h"

TestRange::TestRange(PlayField& field, DialogQueue& queue, const AircraftPool& slots)
    : p(&field),
      dialogs(&queue),
      pool(&slots),
      sandStorm(field, queue),
      scope_(platform::Scope::childOf(field.scope())) {}

void TestRange::jetFormationPass() {
  militaryTraining = MilitaryTraining::launch(*p);
}

void TestRange::redGlow() {
  skyGas = SkyGas::launch(*p);
}

void TestRange::lightFlash() {
  lightFlashClip = LightFlash::launch(*p);
}

void TestRange::ufoFlight() {
  ufo = UFO::launch(*p);
}

void TestRange::shootMissile(int silo) {
  // The callback holds a raw this, so it checks the token first and does nothing once this range's
  // scope has ended.
  auto alive = scope_.token();
  auto fired = Missile::launch(*p, silo, [this, alive](Missile& m) {
    if (platform::tokenAlive(alive)) missileReturn(m);
  });
  // A silo outside 1 to 3 gives nullptr and leaves the current missile as it was.
  if (fired) missile = fired;
}

void TestRange::missileReturn(Missile& reporting) {
  // Which missile reported is known before it is taken off: only the end of the current
  // one (the third, once the test is awry) launches the seeker.
  const bool current = missile.get() == &reporting;
  // Keeps the missile alive while finish() and the reset below give up other references to it.
  auto keep = reporting.shared_from_this();
  reporting.finish();
  if (current) missile.reset();
  if (!awry || !current || p->closed()) return;
  heatSeeker = HeatSeeker::launch(*p, *pool);
  interval1 = p->platform().scheduler.callLater(scope_, closingMessageDelay, [this] { shot_down(); });
}

void TestRange::shot_down() {
  // Cancelling first means a direct call is not followed by a second popup from the pending timer.
  interval1.cancel();
  dialogs->openPopup(closingMessage, Face::supervisor_neutral);
}
