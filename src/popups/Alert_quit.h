/*
 * Declares a dialog that takes one answer from two buttons, reports it to the dialog queue and
 * holds its own growth tweens.
 */
#pragma once
// The quit dialog: quit leaves the shift, play resumes it.
#include <memory>
#include <string>

#include "platform/display/Clip.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"

class DialogQueue;

class Alert_quit : public platform::Sprite {
 public:
  Alert_quit(DialogQueue& dialogs, const std::string& myText);
  std::shared_ptr<platform::Clip> art;
  std::shared_ptr<platform::Clip> quitButton;
  std::shared_ptr<platform::Clip> playButton;
  std::shared_ptr<platform::TextField> text;
  // Not owned; it must outlive the dialog's handlers, which call through it.
  DialogQueue* p;
  std::string myText;

  void quit();
  void play();

 private:
  void start();
  bool started_ = false;
  // Shared by both buttons: once true, neither does anything.
  bool answered_ = false;
  platform::Connection quitConnection_;
  platform::Connection playConnection_;
  std::shared_ptr<platform::Tween> grow_[2];
};
