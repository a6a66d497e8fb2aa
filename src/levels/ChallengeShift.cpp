#include "levels/ChallengeShift.h"

#include "general/Aircraft.h"
#include "general/InfoBarOverlay.h"
#include "general/Main.h"
#include "platform/Platform.h"
#include "tools/AdjustSavedData.h"
#include "tools/CountdownTimer.h"

namespace {

const challenges::Row& rowOf(int number) {
  const challenges::Row* r = challenges::row(number);
  return r ? *r : challenges::rows().front();
}

}  // namespace

ChallengeShift::ChallengeShift(Main& main, int number)
    : AirportShift(main, rowOf(number).airport, rowOf(number).number), row_(&rowOf(number)) {
  ffwd = row_->speed;  // in place before the level builds its pool
}

InfoBarOverlay* ChallengeShift::strip() const {
  return dynamic_cast<InfoBarOverlay*>(bar.infoBarOverlay.get());
}

CountdownTimer* ChallengeShift::countdown() const {
  InfoBarOverlay* s = strip();
  return s ? s->countdownTimer.get() : nullptr;
}

void ChallengeShift::levelStart() {
  const airports::AirportRecord& data = airportRecord();
  Main& m = main();
  aircraftSpacing(row_->baseSpacing);
  primaryAircraft_timer = startTimer(primaryAircraftSpacing, 0, [this] { createPrimaryAircraft(); });
  if (data.challenge.specialStreams) {
    if (data.special1.intervalMs > 0) {
      specialActivity1Spacing = data.special1.intervalMs;
      specialActivity1_timer = startTimer(specialActivity1Spacing, 0, [this] { createSpecialActivity1(); });
    }
    if (data.special2.intervalMs > 0) {
      specialActivity2Spacing = data.special2.intervalMs;
      specialActivity2_timer = startTimer(specialActivity2Spacing, 0, [this] { createSpecialActivity2(); });
    }
  }
  book.loadSavedSalary();

  // The strip's start delay is the frozen start, so its countdown starts with play.
  auto s = std::make_shared<InfoBarOverlay>(row_->countdown, row_->countdownSeconds, row_->frozenMs,
                                            row_->caption, row_->startValue);
  s->name = "infoBarOverlay";
  s->x = 0;
  s->y = 768;
  bar.infoBarOverlay = s;
  addChild(s);
  m.tutorialSeen.skip = true;
  for (const challenges::Popup& p : row_->popups) dialogs.openPopup(p.text, p.face);
  m.isChallenge = true;
  goalStart();

  // Frozen: the flag is set directly, so the loading bars, the countdown and the bar's
  // pause button are left as they are.
  paused = true;
  frozen_ = true;
  beginningPauseTimer = startTimer(row_->frozenMs, 1, [this] { beginningPauseHandler(); });
  if (platform().lifecycle.isDevice) {
    platform().lifecycle.deactivated.connect(scope(), [this] { onDeactivated(); });
    platform().lifecycle.activated.connect(scope(), [this] { onActivated(); });
  }
}

void ChallengeShift::beginningPauseHandler() {
  if (dialogs.shiftResultShown) {
    // Play has ended behind a result alert: the countdown the strip has just made waits
    // with the level, so that no success follows the failure.
    frozen_ = false;
    if (CountdownTimer* c = countdown()) c->pause();
    return;
  }
  if (!frozen_) return;
  frozen_ = false;
  if (deviceHeld_) {
    // The app is in the background: play and the countdown wait until it is active again.
    frozenEndedWhileHeld_ = true;
    if (CountdownTimer* c = countdown()) c->pause();
    return;
  }
  endFrozenStart();
}

void ChallengeShift::endFrozenStart() {
  if (dialogs.shiftResultShown) return;  // a result alert is open: nothing resumes play
  paused = false;
}

void ChallengeShift::onDeactivated() {
  if (frozen_ && paused) deviceHeld_ = true;
}

void ChallengeShift::onActivated() {
  if (!deviceHeld_) return;
  deviceHeld_ = false;
  if (!frozenEndedWhileHeld_) return;  // still frozen: the frozen start ends as usual
  frozenEndedWhileHeld_ = false;
  if (dialogs.shiftResultShown || !paused) return;
  endFrozenStart();
  if (CountdownTimer* c = countdown(); c && !paused) c->unPause();
}

void ChallengeShift::oneSecondEvent() {
  if (paused) return;
  Level::oneSecondEvent();
  if (row_->crashRule && book.crashes >= 1 && !crash_3_message_shown) {
    crash_3_message_shown = true;
    startResultTimer();
  }
  goalTick();
}

void ChallengeShift::startResultTimer() {
  if (resultTimerStarted_) return;
  resultTimerStarted_ = true;
  gameOverPauseTimer = startTimer(challenges::resultDelayMs, 1, [this] {
    gameOverPauseTimer = nullptr;
    resultTimerComplete();
  });
}

void ChallengeShift::resultTimerComplete() {
  fail(row_->crashText);
}

void ChallengeShift::pause() {
  AirportShift::pause();
  if (CountdownTimer* c = countdown()) c->pause();
}

void ChallengeShift::unPause() {
  AirportShift::unPause();
  // A frozen start or an open result alert keeps the level paused: the countdown waits too.
  if (paused) return;
  frozen_ = false;
  if (CountdownTimer* c = countdown()) c->unPause();
}

void ChallengeShift::createPrimaryAircraft() {
  std::shared_ptr<Aircraft> slot = paused ? nullptr : pool.firstFree();
  AirportShift::createPrimaryAircraft();
  if (slot && slot->active) primaryArrivalMade(*slot);
}

void ChallengeShift::succeed() {
  dialogs.openAlert(false, row_->successText);
  if (book.adjustSavedData) book.adjustSavedData->challenges(row_->number);
}

void ChallengeShift::fail(const std::string& text) {
  dialogs.openAlert(false, text);
}
