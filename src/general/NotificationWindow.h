#pragma once
// The window of a new feed message, shown over whatever screen lies below. The details
// button opens the message's link (web links only) and closes the window; the skip button
// closes it. Closing removes both handlers and takes the window off Main.
#include <memory>
#include <string>

#include "general/TextButton.h"
#include "platform/core/Signal.h"
#include "platform/display/Clip.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TextField.h"

class Main;

class NotificationWindow : public platform::Sprite {
 public:
  // Drawn about its centre: Main places it at (512, 384) and scales it by 2.
  static constexpr double kWidth = 300;
  static constexpr double kHeight = 180;

  NotificationWindow(Main& main, std::string message, std::string url);

  Main& main;
  std::string message;
  std::string url;
  std::shared_ptr<platform::Clip> frame;
  std::shared_ptr<platform::TextField> messageText;
  std::shared_ptr<TextButton> messageButton;  // details: opens url
  std::shared_ptr<TextButton> skipButton;

  void onMessageButton();
  void onSkipButton();
  void close();
  bool closed() const { return closed_; }

 private:
  platform::Connection messageConnection_;
  platform::Connection skipConnection_;
  bool closed_ = false;
};
