#pragma once
// The root object of the game. Once on the display it creates Main (its only child),
// stretches the 1024 x 768 design space onto the screen, and on a device follows the
// application's activation, deactivation and back key.
#include <memory>

#include "platform/core/Scope.h"
#include "platform/display/DisplayObject.h"

namespace platform {
struct Platform;
class Stage;
}  // namespace platform

class Main;

class DidevavozER : public platform::Sprite {
 public:
  static constexpr double kDesignWidth = 1024;
  static constexpr double kDesignHeight = 768;

  explicit DidevavozER(platform::Platform& platform);
  ~DidevavozER() override;

  std::shared_ptr<Main> main;

  platform::Platform& platform() const { return *platform_; }

  // Scales Main by screen width / 1024 and screen height / 768 (independent factors).
  void scaleToScreen();
  // The device life cycle (subscribed to only on a device).
  void onActivate();
  void onDeactivate();
  void onKeyDown(int keyCode);
  // Writes the local store to the device (on deactivation and at the end of the run).
  void flushStore();

 protected:
  void onStageChanged(platform::Stage* stage) override;

 private:
  void start();
  void onResize();

  platform::Platform* platform_;
  platform::Scope scope_;
  platform::Connection resizeConnection_;
  bool started_ = false;
};
