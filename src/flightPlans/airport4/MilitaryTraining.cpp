/*
 * Moves one picture out and back along a diagonal, the sign of a single speed giving the
 * direction.
 */
#include "flightPlans/airport4/MilitaryTraining.h"

#include "levels/PlayField.h"
#include "sounds/Sounds.h"

namespace {

void flyBy(PlayField& field) {
  if (Sounds* sounds = field.sounds()) sounds->jetFlyBySound();
}

}  // namespace

MilitaryTraining::MilitaryTraining(PlayField& field) : RangeProp(field, "MilitaryTraining") {}

std::shared_ptr<MilitaryTraining> MilitaryTraining::launch(PlayField& field) {
  auto formation = std::make_shared<MilitaryTraining>(field);
  formation->placeOnTop(startX, startY);
  flyBy(field);
  formation->startMoving([raw = formation.get()] { raw->moveMilitaryTraining(); });
  return formation;
}

void MilitaryTraining::moveMilitaryTraining() {
  x += militaryTrainingMotion;
  y += militaryTrainingMotion;
  // From 333 in steps of 5, x first passes 1224 at 1228, on frame 179. The next step gives 1223,
  // so the sign flips only once.
  if (x > turnBeyondX) {
    militaryTrainingMotion = -militaryTrainingMotion;
    gotoAndStop(2);
    flyBy(field());
  }
  // The way out starts above this limit, so only the way back ends the pass, at x = 323.
  if (x < endBelowX) finish();
}
