#pragma once
// The shift's dialogs and the pause rules that come with them: the character popups,
// shown one at a time and the rest queued first in first out; the modal alerts (a tutorial
// hint, or the shift's result) and the quit dialog, each of which pauses the shift while
// it is open and resumes it when it closes. Once a result alert has opened nothing resumes
// play: its OK ends the shift.
#include <deque>
#include <memory>
#include <string>

#include "general/Vocabulary.h"

class Level;
class Popup;
class Alert;
class Alert_quit;
namespace platform {
struct Platform;
class Scope;
}  // namespace platform

class DialogQueue {
 public:
  explicit DialogQueue(Level& level);
  DialogQueue(const DialogQueue&) = delete;
  DialogQueue& operator=(const DialogQueue&) = delete;

  // What a dialog box runs on: the platform and the shift's scope.
  platform::Platform& platform() const;
  const platform::Scope& scope() const;

  // ---- popups
  std::shared_ptr<Popup> popup;  // the one shown
  bool popupActive = false;
  std::deque<std::string> popupQueue;      // the texts waiting
  std::deque<std::string> popupTextQueue;  // their faces
  // Shows the popup just under the bar, or queues it while one shows.
  void openPopup(const std::string& popupText, const std::string& character = Face::supervisor_neutral);
  // The shown popup has faded: the next queued one shows.
  void closePopup();

  // ---- alerts
  std::shared_ptr<Alert> alert;  // the one opened last
  // Set once a shift's result alert (a plain alert) has opened: from then on nothing
  // resumes play, neither a dialog's button nor the bar's pause button.
  bool shiftResultShown = false;
  void openAlert(bool tutorial, const std::string& alertText, double x = 512, double y = 284);
  void closeAlert();
  // An alert's OK: a result ends the shift (to the challenges menu after a challenge, else
  // to the profile summary); the hint opened last closes and play resumes; an older hint
  // under a newer alert goes alone and play resumes. A running tutorial chain then goes on
  // (`tutorialFollows`: the alert was opened while the next airport was still locked).
  void answer(Alert& alert, bool tutorialFollows);
  // The alert's skip area: the tutorial chain ends and no first-time hint shows again.
  void skipTutorial(Alert& alert, bool tutorialFollows);
  // Whether a hint opened now belongs to a tutorial that can still run: the next airport is
  // locked for the profile in play.
  bool tutorialFollows() const;

  // ---- the quit dialog (from the bar's menu button)
  std::shared_ptr<Alert_quit> alert_quit;
  void openAlert_quit();
  void closeAlert_quit();
  // Its quit: the shift ends, to the profile summary.
  void quit();

  // ---- the shift's end: queued popups are dropped and the one shown goes.
  void clear();

 private:
  Level& level_;
};
