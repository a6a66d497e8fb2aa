#pragma once
// The application's life cycle as the backend sees it: activation and deactivation (a
// device app going to the background, a desktop window losing focus), the device back
// key, keeping the screen awake, exit, the full screen size and the processor.
#include <functional>
#include <string>

#include "platform/core/Signal.h"

namespace platform {

class Lifecycle {
 public:
  Signal<> activated;
  Signal<> deactivated;
  Signal<> backKey;

  bool isDevice = false;             // a phone or tablet rather than a desktop
  std::string architecture = "x86";  // the processor family
  int fullScreenWidth = 1024;
  int fullScreenHeight = 768;

  bool keepAwake = false;      // asked to keep the screen on
  bool exitRequested = false;  // asked to quit; the backend ends its loop
  std::function<void()> onExit;
  void exit() {
    exitRequested = true;
    if (onExit) onExit();
  }
};

}  // namespace platform
