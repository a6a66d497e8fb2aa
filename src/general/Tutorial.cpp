#include "general/Tutorial.h"

#include "general/Vocabulary.h"
#include "levels/Level.h"

namespace {

struct Hint {
  const char* text;
  const char* face;
};

const Hint airport1[Tutorial::stepCount] = {
    {"\nWelcome to your first shift!  Click on an aircraft to control it.", Face::supervisor_happy},
    {"\nAirplanes will land themselves.  Your job is to avoid collisions.", Face::supervisor_happy},
    {"If necessary, click and drag an aircraft to cancel it's landing and fly a new direction.",
     Face::supervisor_happy},
    {"You can also drag an aircraft to a different landing runway if necessary.", Face::supervisor_happy},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
};
const Hint airport5[Tutorial::stepCount] = {
    {"There are two separate aircraft carriers that planes land and depart from.", Face::pilot},
    {"\nEach carrier has a separate landing and departure area.", Face::pilot},
    {"Arrivals use arrestor cables to decelerate, which require some time to reset.", Face::pilot},
    {"Don't let subsequent arrivals touch down unless you see green lights at the threshold.", Face::pilot},
    {"About 15 seconds is required for the arrestor cables to reset themselves.", Face::pilot},
    {"\nDepart planes as soon as they appear on the elevator.", Face::pilot},
    {"Speed control and holding may occasionally be necessary to sequence arrivals.", Face::stewardess_pilot},
};

}  // namespace

Tutorial::Tutorial(Level& l) : level(&l) {
  tutorial1();
  tutorialActive = true;
}

Tutorial::~Tutorial() {
  if (timer) timer->stop();
}

void Tutorial::tutorial1() {
  runStep(1);
}
void Tutorial::tutorial2() {
  runStep(2);
}
void Tutorial::tutorial3() {
  runStep(3);
}
void Tutorial::tutorial4() {
  runStep(4);
}
void Tutorial::tutorial5() {
  runStep(5);
}
void Tutorial::tutorial6() {
  runStep(6);
}
void Tutorial::tutorial7() {
  runStep(7);
}

void Tutorial::runStep(int n) {
  if (level->isClosed()) return;
  step = n;
  const Hint* hints = level->airport() == 5 ? airport5 : airport1;
  const Hint& h = hints[n - 1];
  if (h.text) level->openPopup(h.text, h.face);
  if (n >= stepCount) {
    remove();
    return;
  }
  static void (Tutorial::*const next[stepCount - 1])() = {&Tutorial::tutorial2, &Tutorial::tutorial3,
                                                          &Tutorial::tutorial4, &Tutorial::tutorial5,
                                                          &Tutorial::tutorial6, &Tutorial::tutorial7};
  auto stepFn = next[n - 1];
  timer = level->platform().scheduler.createTimer(level->scope(), stepMs, 1);
  timer->timer.connect(level->scope(), [this, stepFn] { (this->*stepFn)(); });
  timer->start();
}

void Tutorial::restartTutorialTimer() {
  if (timer) timer->start();  // does nothing while it runs
}

void Tutorial::killTutorial() {
  if (timer) timer->stop();
  remove();
}

void Tutorial::remove() {
  tutorialActive = false;
  timer = nullptr;
}
