#include "levels/SeparationPass.h"

#include <cmath>

#include "general/Aircraft.h"
#include "general/Vocabulary.h"
#include "levels/AircraftPool.h"

namespace {

// Aircraft `waiter` stops for `blocker`, freezing its heading where it points now.
void startWaiting(Aircraft& waiter, const Aircraft& blocker) {
  waiter.stopForTraffic = blocker.arrayPos;
  waiter.givingWay = true;
  waiter.headingAssignedBeforeGivingWay = waiter.headingAssigned;
  waiter.headingAssigned = waiter.heading;
}

// Ends a wait; the heading assigned before the wait is restored, so a heading given
// during the wait is dropped.
void stopWaiting(Aircraft& waiter) {
  waiter.stopForTraffic = -1;
  waiter.givingWay = false;
  waiter.headingAssigned = waiter.headingAssignedBeforeGivingWay;
}

// A collision is not booked when the lower-slot aircraft is near the field's edge (the
// margins where traffic enters and leaves, and the strip above the bar).
bool outsideInnerField(const Aircraft& a) {
  return a.posX < 50 || a.posX > 974 || a.posY < 50 || a.posY > 675;
}

}  // namespace

SeparationPass::SeparationPass(const AircraftPool& pool, const double& speedFactor, Collision collide)
    : pool_(pool), speedFactor_(speedFactor), collide_(std::move(collide)) {}

double SeparationPass::positiveRelativeBearing(const Aircraft& s1, const Aircraft& s2) {
  double dX = s2.pictureX() - s1.pictureX();
  double dY = s2.pictureY() - s1.pictureY();
  double bearing = std::atan2(dY, dX) * Angles::oneEightyDivMathPi + 90;
  double p = std::fabs(s1.heading - bearing);
  if (p > 360) p = p - 360;
  if (p > 180) p = 360 - p;
  return p;
}

void SeparationPass::releaseWaitsFor(int slot) {
  for (auto& a : pool_.aircraft)
    if (a && a->stopForTraffic == slot) stopWaiting(*a);
}

void SeparationPass::run() {
  // The slots in play, gathered once: the pass itself starts no flight and ends none
  // before its last pair (a collision ends the pass).
  Aircraft* inPlay[AircraftPool::capacity];
  int count = 0;
  const int slots = static_cast<int>(pool_.aircraft.size());
  for (int i = 0; i < slots && count < AircraftPool::capacity; ++i) {
    Aircraft* a = pool_.aircraft[i].get();
    if (a && a->active) inPlay[count++] = a;
  }

  for (int i = 0; i < count; ++i) {
    Aircraft& A = *inPlay[i];
    for (int j = i + 1; j < count; ++j) {
      Aircraft& B = *inPlay[j];
      if (A.speed == 0 && B.speed == 0) continue;

      const double dX = B.pictureX() - A.pictureX();
      const double dY = B.pictureY() - A.pictureY();
      const double separation = std::sqrt(dX * dX + dY * dY);
      const double touch = A.conflictDistance + B.conflictDistance;
      if (speedFactor_ == 2) bumpSpeed = 140;
      const bool touching = separation < touch;
      const bool sameLevel = std::fabs(A.altitude - B.altitude) < noConflictDistanceVertical;

      if (touching && A.speed <= bumpSpeed && B.speed <= bumpSpeed) {
        // Give way: the one whose heading points more nearly at the other stops.
        if (!sameLevel) continue;
        const double a = positiveRelativeBearing(A, B);
        const double b = positiveRelativeBearing(B, A);
        if (a < b && !A.givingWay)
          startWaiting(A, B);
        else if (b < a && !B.givingWay)
          startWaiting(B, A);
        // Two aircraft waiting for each other would stand for ever: both go.
        if (A.stopForTraffic == B.arrayPos && B.stopForTraffic == A.arrayPos) {
          stopWaiting(A);
          stopWaiting(B);
        }
        continue;
      }

      if (touching) {
        if (!sameLevel) continue;
        // Two wrecks that still overlap were booked when they met.
        if (A.crashed && B.crashed) return;
        if (outsideInnerField(A)) return;
        collide_(A, B);
        return;  // at most one collision per frame
      }

      if (separation > giveWayResumeDistance) {
        if (A.givingWay && A.stopForTraffic == B.arrayPos) stopWaiting(A);
        if (B.givingWay && B.stopForTraffic == A.arrayPos) stopWaiting(B);
      }
    }
  }
}
