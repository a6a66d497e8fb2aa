#include "flightPlans/airport4/MilitaryTraining.h"

#include "general/Main.h"
#include "levels/Level.h"
#include "sounds/Sounds.h"

namespace {

void flyBy(Level& level) {
  if (level.main().sounds) level.main().sounds->jetFlyBySound();
}

}  // namespace

MilitaryTraining::MilitaryTraining(Level& level) : RangeProp(level, "MilitaryTraining") {}

std::shared_ptr<MilitaryTraining> MilitaryTraining::launch(Level& level) {
  auto formation = std::make_shared<MilitaryTraining>(level);
  formation->placeOnTop(startX, startY);
  flyBy(level);
  formation->startMoving([raw = formation.get()] { raw->moveMilitaryTraining(); });
  return formation;
}

void MilitaryTraining::moveMilitaryTraining() {
  x += militaryTrainingMotion;
  y += militaryTrainingMotion;
  if (x > turnBeyondX) {
    militaryTrainingMotion = -militaryTrainingMotion;
    gotoAndStop(2);
    flyBy(level());
  }
  if (x < endBelowX) finish();
}
