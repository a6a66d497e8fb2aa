/*
 * Replaces the inherited exit penalty with an alert during a challenge.
 */
#include "flightPlans/Vectors.h"

void Vectors::exitPenalty() {
  if (inChallenge()) {
    openAlert(false, "\nYou allowed an aircraft to leave your airspace. Try this again?");
    return;
  }
  GoAround::exitPenalty();
}
