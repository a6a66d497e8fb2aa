/*
 * Freezes the works clip during a pause and restarts it afterwards, if the works are still in
 * progress.
 */
#include "flightPlans/airport1/Airport1Hook.h"

#include "flightPlans/Cover.h"
#include "levels/AirportShift.h"

namespace airport1 {

Airport1Hook::Airport1Hook(AirportShift& shift)
    : AirportHook(shift), snow(shift.field, 1, snowWindowHeight) {}

void Airport1Hook::pauseSpecialFeatures() {
  if (constructionInProgress && shift.construction) shift.construction->stop();
}

void Airport1Hook::unPauseSpecialFeatures() {
  if (!constructionInProgress || !shift.construction) return;
  Cover& works = *shift.construction;
  // Frames count from 1, so the modulo wraps the step: of 10 frames, 4 resumes at 5 and 10 at 1.
  works.gotoAndPlay(works.currentFrame() % works.totalFrames() + 1);
}

}  // namespace airport1
