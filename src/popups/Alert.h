#pragma once
// A modal box: a tutorial hint (its OK resumes the shift) or the end of a shift (its OK
// closes the level). The level is paused while it is open.
#include <memory>
#include <string>

#include "platform/display/Clip.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"

class DialogQueue;

class Alert : public platform::Sprite {
 public:
  Alert(DialogQueue& dialogs, bool tutorial, const std::string& alertText, double x = 512, double y = 284);
  std::shared_ptr<platform::Clip> art;
  std::shared_ptr<platform::Clip> okayButton;
  std::shared_ptr<platform::DisplayObject> skipTutorialButton;
  std::shared_ptr<platform::TextField> text;
  DialogQueue* p;
  std::string alertText;
  bool tutorial;
  bool tutorialExists = false;

  void okay();
  void skipTutorial();

  // Grows a dialog from scale 0.2 to 2 in 0.7 s with a bounce (the alerts' entrance).
  static void growIn(DialogQueue& dialogs, platform::DisplayObject& box,
                     std::shared_ptr<platform::Tween> (&grow)[2]);

 private:
  void start();
  bool started_ = false;
  bool answered_ = false;
  platform::Connection okConnection_;
  platform::Connection skipConnection_;
  std::shared_ptr<platform::Tween> grow_[2];
};
