#include "DidevavozER.h"

#include "general/InfoBar.h"
#include "general/Main.h"
#include "levels/Level.h"
#include "platform/Platform.h"
#include "platform/display/Stage.h"
#include "sounds/Sounds.h"

DidevavozER::DidevavozER(platform::Platform& platform) : platform_(&platform) {
  name = "root";
}

DidevavozER::~DidevavozER() {
  scope_.end();
}

void DidevavozER::onStageChanged(platform::Stage* stage) {
  if (stage && !started_) start();
  // Leaving the stage is the end of the run: what was written reaches the device.
  if (!stage && started_) flushStore();
}

void DidevavozER::flushStore() {
  // The write is waited for: the app may be ended as soon as it is in the background.
  if (main && main->sharedObject) main->sharedObject->flushNow();
}

void DidevavozER::start() {
  started_ = true;
  platform::Stage& stage = *this->stage();
  // The stage has no scaling of its own: the root's child carries the whole stretch.
  resizeConnection_ = stage.resized.connect(scope_, [this] { onResize(); });

  main = std::make_shared<Main>(platform());
  addChild(main);  // runs Main.init
  scaleToScreen();

  platform::Lifecycle& life = platform().lifecycle;
  // An app sent to the background may be ended without notice: flush on every deactivation
  // (after the device's own pause below, which runs first when it is subscribed).
  if (life.isDevice) {
    life.activated.connect(scope_, [this] { onActivate(); });
    life.deactivated.connect(scope_, [this] { onDeactivate(); });
    life.backKey.connect(scope_, [this] { onKeyDown(platform::keys::Back); });
    stage.keyDownEvent.connect(scope_, [this](int code) { onKeyDown(code); });
  }
  life.deactivated.connect(scope_, [this] { flushStore(); });
}

void DidevavozER::scaleToScreen() {
  platform::Stage* stage = this->stage();
  if (!stage || !main) return;
  main->scaleX = stage->stageWidth() / kDesignWidth;
  main->scaleY = stage->stageHeight() / kDesignHeight;
}

void DidevavozER::onResize() {
  scaleToScreen();
  // On a device only the first resize counts (the screen settling after start); later
  // ones are ignored. A desktop window can be resized at any time, so there the stretch
  // follows every resize.
  if (platform().lifecycle.isDevice) resizeConnection_.disconnect();
}

void DidevavozER::onActivate() {
  platform().lifecycle.keepAwake = true;
}

void DidevavozER::onDeactivate() {
  platform().sound.stopAll();
  if (!main) return;
  // Only a running level on display is paused and silenced; at the title or a menu the
  // sound output is all that stops.
  auto* level = dynamic_cast<Level*>(main->gameState.get());
  if (!level || level->isClosed() || level->parent() != main.get() || !level->bar.infoBar) return;
  InfoBar& bar = *level->bar.infoBar;
  // The bar's own steps: its pause button (saving the sound switches), then its sound button.
  if (!level->paused) bar.pauseButton_clicked();
  if (main->sounds && main->sounds->soundsOn) bar.soundButton_clicked();
}

void DidevavozER::onKeyDown(int keyCode) {
  if (keyCode != platform::keys::Back) return;
  platform::Lifecycle& life = platform().lifecycle;
  if (!life.exitRequested) life.exit();
}
