#pragma once
// A character's short message: rises from below the bottom edge, stays about four
// seconds, fades and then asks the dialog queue to show the next queued one.
#include <memory>
#include <string>

#include "platform/core/Scheduler.h"
#include "platform/display/Clip.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"

class DialogQueue;

class Popup : public platform::Sprite {
 public:
  Popup(DialogQueue& dialogs, const std::string& popupText, const std::string& character);
  std::shared_ptr<platform::Clip> face;
  std::shared_ptr<platform::TextField> text;
  std::string popupText;
  std::string character;
  DialogQueue* p;
  std::shared_ptr<platform::Timer> timer;

  static constexpr double startY = 1029;
  static constexpr double shownY = 768;
  static constexpr double showMs = 4000;
  static constexpr double fadeMs = 1000;
  static constexpr double shownScale = 1.5;  // on the level
  // The style of its text.
  static platform::TextFormat textFormat();

 private:
  void start();
  void fadeOut();
  bool started_ = false;
  std::shared_ptr<platform::Tween> slide_;
  std::shared_ptr<platform::Tween> fade_;
};
