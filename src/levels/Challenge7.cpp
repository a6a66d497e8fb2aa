/*
 * Scatters targets over the level, then on each unpaused frame tests the active aircraft against
 * them, removes those hit and moves the rest. objectArray shrinks with each hit, while the
 * numbered fields keep their targets, so the number of a target already hit can still be found.
 * objectCount falls in step with objectArray, and zero brings the success and ends the frame
 * check.
 */
#include "levels/Challenge7.h"

#include <cmath>

#include "flightPlans/FieldProp.h"
#include "general/Aircraft.h"
#include "general/InfoBarOverlay.h"
#include "general/Main.h"
#include "platform/Platform.h"
#include "platform/core/Numbers.h"
#include "sounds/Sounds.h"
#include "tools/ChallengeObject.h"

namespace {

bool overlap(const platform::Rect& a, const platform::Rect& b) {
  if (a.empty() || b.empty()) return false;
  // The comparisons are strict, so rectangles that merely touch do not overlap: if a spans x 0 to
  // 10 and b starts at 10, 10 < 10 is false.
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

Challenge7::Challenge7(Main& main) : ChallengeShift(main, 7) {
  birdSoundTimer = platform().scheduler.createTimer(scope(), birdCallDelay, 1);
  birdSoundTimer->timer.connect(scope(), [this] { makeBirdSound(); });
}

void Challenge7::goalStart() {
  createObjects();
  targetCheck_ = platform().scheduler.onFrame(scope(), [this] { checkForObjects(); });
}

int Challenge7::randomX() {
  return static_cast<int>(std::ceil(platform().random.next() * 800));
}

int Challenge7::randomY() {
  // The offset is added after scaling: a draw of 0.5 gives 250 + 100 = 350.
  return static_cast<int>(std::ceil(platform().random.next() * 500 + 100));
}

std::array<std::shared_ptr<ChallengeObject>*, Challenge7::targets> Challenge7::fields() {
  return {&challengeObject1, &challengeObject2, &challengeObject3, &challengeObject4, &challengeObject5,
          &challengeObject6, &challengeObject7, &challengeObject8, &challengeObject9, &challengeObject10};
}

int Challenge7::numberOf(const ChallengeObject& target) {
  int n = 1;
  for (auto* field : fields()) {
    if (field->get() == &target) return n;
    ++n;
  }
  return 0;
}

void Challenge7::createObjects() {
  int n = 0;
  for (auto* field : fields()) {
    auto target = std::make_shared<ChallengeObject>(platform().catalog);
    // Aircraft are steered through the flocks: presses over a target reach the field.
    fieldProp::letPointerThrough(*target);
    addChild(target);
    target->x = randomX();
    target->y = randomY();
    objectArray.push_back(target);
    *field = target;
    observe("target", {"add", std::to_string(++n), platform::formatNumber(target->x),
                       platform::formatNumber(target->y)});
  }
}

void Challenge7::checkForObjects() {
  if (paused || isClosed()) return;
  for (const std::shared_ptr<Aircraft>& a : pool.aircraft) {
    if (objectArray.empty()) break;
    if (!a || !a->active || !a->body) continue;
    const platform::Rect plane = a->body->bounds(this);
    for (size_t i = 0; i < objectArray.size();) {
      std::shared_ptr<ChallengeObject> target = objectArray[i];
      if (!overlap(plane, target->bounds(this))) {
        ++i;
        continue;
      }
      target->hit();
      observe("target", {"hit", std::to_string(numberOf(*target)), "slot", std::to_string(a->arrayPos)});
      // The index stays put after the erase because the next target has moved into its place. One
      // aircraft can therefore hit several flocks in the same frame.
      objectArray.erase(objectArray.begin() + static_cast<std::ptrdiff_t>(i));
      objectCounter();
      birdSoundTimer->start();
    }
  }
  // The drift follows the hit test, so aircraft meet the flocks where the previous frame left
  // them. From -6 a flock needs 4145 frames of 0.25 to pass 1030 and wrap.
  for (const std::shared_ptr<ChallengeObject>& target : objectArray) {
    target->x += driftPerFrame;
    if (target->x > wrapBeyondX) target->x = wrapToX;
  }
}

void Challenge7::objectCounter() {
  --objectCount;
  if (InfoBarOverlay* s = strip()) s->setValue(objectCount);
  if (objectCount != 0) return;
  succeed();
  // The check that led here still runs to its end: the last hit also starts the bird call, and the
  // empty list then ends the aircraft loop.
  targetCheck_.disconnect();
}

void Challenge7::makeBirdSound() {
  Main& m = main();
  if (m.sounds) m.sounds->birdSound();
}

std::string Challenge7::timeUpText(int remaining) {
  return std::to_string(remaining) + " targets remaining.  Try again?";
}

void Challenge7::countdownTimerComplete() {
  fail(timeUpText(objectCount));
}
