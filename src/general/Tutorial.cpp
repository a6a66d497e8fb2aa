#include "general/Tutorial.h"

#include "levels/Level.h"

namespace {

struct Hint {
  const char* text;
  const char* face;
};

const Hint airport1[] = {
    {"\nWelcome to your first shift!  Click on an aircraft to control it.", "supervisor_happy"},
    {"\nAirplanes will land themselves.  Your job is to avoid collisions.", "supervisor_happy"},
    {"If necessary, click and drag an aircraft to cancel it's landing and fly a new direction.", "supervisor_happy"},
    {"You can also drag an aircraft to a different landing runway if necessary.", "supervisor_happy"},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
};
const Hint airport5[] = {
    {"There are two separate aircraft carriers that planes land and depart from.", "pilot"},
    {"\nEach carrier has a separate landing and departure area.", "pilot"},
    {"Arrivals use arrestor cables to decelerate, which require some time to reset.", "pilot"},
    {"Don't let subsequent arrivals touch down unless you see green lights at the threshold.", "pilot"},
    {"About 15 seconds is required for the arrestor cables to reset themselves.", "pilot"},
    {"\nDepart planes as soon as they appear on the elevator.", "pilot"},
    {"Speed control and holding may occasionally be necessary to sequence arrivals.", "stewardess_pilot"},
};
constexpr int kSteps = 7;

}  // namespace

Tutorial::Tutorial(Level& l) : level(&l) { nextStep(); }

void Tutorial::startTimer() {
  timer = level->platform().scheduler.createTimer(level->scope(), stepMs, 1);
  timer->timer.connect(level->scope(), [this] { nextStep(); });
  timer->start();
}

void Tutorial::nextStep() {
  if (!tutorialActive || level->isClosed()) return;
  ++step;
  const Hint* hints = level->airport() == 5 ? airport5 : airport1;
  const Hint& h = hints[step - 1];
  if (h.text) level->openPopup(h.text, h.face);
  if (step >= kSteps) {
    tutorialActive = false;
    timer = nullptr;
    return;
  }
  startTimer();
}

void Tutorial::restartTutorialTimer() {
  if (!tutorialActive || !timer) return;
  timer->reset();
  timer->start();
}

void Tutorial::killTutorial() {
  tutorialActive = false;
  if (timer) timer->stop();
  timer = nullptr;
}
