/*
 * Puts popups, alerts and the quit dialog on the level as children and takes them off again, with
 * the level's pause state following the alerts and the quit dialog. Popups leave play running:
 * openPopup shows or queues a text, and closePopup brings up the next one. The boxes' buttons come
 * back through answer, skipTutorial, closeAlert_quit or quit, which resume play or close the
 * level. The open and close methods do nothing once the level is closed, so the shift's end goes
 * through clear, which has no such check.
 */
#include "levels/DialogQueue.h"

#include <algorithm>

#include "general/InfoBar.h"
#include "general/Main.h"
#include "general/Tutorial.h"
#include "levels/Level.h"
#include "platform/Platform.h"
#include "popups/Alert.h"
#include "popups/Alert_quit.h"
#include "popups/Popup.h"
#include "tools/UserProfile.h"

DialogQueue::DialogQueue(Level& level) : level_(level) {}

platform::Platform& DialogQueue::platform() const {
  return level_.platform();
}

const platform::Scope& DialogQueue::scope() const {
  return level_.scope();
}

// ---------------------------------------------------------------- popups

void DialogQueue::openPopup(const std::string& popupText, const std::string& character) {
  level_.observe("openPopup", {popupText, character});
  if (level_.isClosed()) return;
  // While one popup shows, text and face go to two parallel queues, so both must be pushed and
  // popped together to keep each face with its text.
  if (popupActive) {
    popupQueue.push_back(popupText);
    popupTextQueue.push_back(character);
    return;
  }
  popup = std::make_shared<Popup>(*this, popupText, character);
  level_.addChild(popup);
  popup->scaleX = popup->scaleY = Popup::shownScale;
  // Without a bar on the level the index is -1 and the popup stays on top, where addChild put it.
  // With the bar at 40 it moves to 39, and a bar at 0 gives 0.
  int barIndex = level_.bar.infoBar ? level_.getChildIndex(level_.bar.infoBar.get()) : -1;
  if (barIndex >= 0) level_.setChildIndex(popup.get(), static_cast<size_t>(std::max(barIndex - 1, 0)));
  popupActive = true;
  popup->mouseEnabled = false;
  popup->mouseChildren = false;
}

void DialogQueue::closePopup() {
  if (level_.isClosed()) return;
  // Cleared before openPopup is called below, which would otherwise put the waiting text at the
  // back of the queue again instead of showing it.
  popupActive = false;
  if (popup) level_.removeChild(popup.get());
  popup = nullptr;
  if (!popupQueue.empty()) {
    std::string text = popupQueue.front();
    std::string face = popupTextQueue.empty() ? Face::supervisor_neutral : popupTextQueue.front();
    openPopup(text, face);
    popupQueue.pop_front();
    if (!popupTextQueue.empty()) popupTextQueue.pop_front();
  }
}

// ---------------------------------------------------------------- alerts

void DialogQueue::openAlert(bool tutorialAlert, const std::string& alertText, double x, double y) {
  level_.observe("openAlert", {tutorialAlert ? "true" : "false", alertText});
  if (level_.isClosed()) return;
  level_.pause();
  if (!tutorialAlert) shiftResultShown = true;
  alert = std::make_shared<Alert>(*this, tutorialAlert, alertText, x, y);
  level_.addChild(alert);
  alert->scaleX = alert->scaleY = 2;
}

void DialogQueue::closeAlert() {
  if (level_.isClosed()) return;
  level_.unPause();
  if (alert) level_.removeChild(alert.get());
  alert = nullptr;
}

void DialogQueue::answer(Alert& box, bool tutorialFollows) {
  Level& level = level_;
  if (!box.tutorial) {
    level.close(level.main().isChallenge ? "challenges" : "showProfile");
  } else if (alert.get() == &box) {
    closeAlert();
  } else {
    // An older hint under a newer alert: it goes alone, and the newer one stays the level's.
    box.removeFromParent();
    level.unPause();
  }
  // After a close the level's scope has ended: the tutorial's timer no longer starts.
  if (tutorialFollows && level.tutorial && level.tutorial->tutorialActive && !level.isClosed())
    level.tutorial->restartTutorialTimer();
}

void DialogQueue::skipTutorial(Alert& box, bool tutorialFollows) {
  if (tutorialFollows && level_.tutorial && level_.tutorial->tutorialActive) level_.tutorial->killTutorial();
  level_.main().tutorialSeen.skip = true;
  box.okay();
}

bool DialogQueue::tutorialFollows() const {
  // From airport 5 the next is 6 and its unlock entry decides; from airport 6 it is 7, out of
  // range, so no tutorial follows.
  int next = level_.airport() + 1;
  const UserProfile& profile = level_.main().currentProfile;
  return next >= 2 && next <= 6 && profile && profile.number(UserProfile::kUnlocks, next) == -1;
}

// ---------------------------------------------------------------- quit dialog

void DialogQueue::openAlert_quit() {
  if (level_.isClosed()) return;
  level_.pause();
  alert_quit = std::make_shared<Alert_quit>(*this, "Are you sure you want to quit?");
  level_.addChild(alert_quit);
  alert_quit->scaleX = alert_quit->scaleY = 2;
}

void DialogQueue::closeAlert_quit() {
  if (level_.isClosed()) return;
  level_.unPause();
  if (alert_quit) level_.removeChild(alert_quit.get());
  alert_quit = nullptr;
  if (level_.bar.infoBar) level_.bar.infoBar->menuAlertOpen = false;
}

void DialogQueue::quit() {
  level_.close("showProfile");
}

// ---------------------------------------------------------------- teardown

void DialogQueue::clear() {
  popupQueue.clear();
  popupTextQueue.clear();
  if (popup) level_.removeChild(popup.get());
  popup = nullptr;
  popupActive = false;
}
