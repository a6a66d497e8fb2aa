// The in-shift bar and dialogs over a running shift of airport 1:
//   hud_bar     the bar in play with counters, rank, mood and the new-best mark
//               (--paused 1: after the player's pause, --sound 0: effects and voice off)
//   hud_popup   a character popup risen into view (--face KEY, --text TEXT)
//   hud_alert   a modal alert (--tutorial 1: the tutorial look)
//   hud_quit    the quit dialog opened from the bar's menu button
#include <algorithm>
#include <memory>
#include <string>

#include "DidevavozER.h"
#include "Screens.h"
#include "general/InfoBar.h"
#include "general/Main.h"
#include "general/Vocabulary.h"
#include "levels/Level.h"
#include "sounds/Sounds.h"
#include "tools/UserProfile.h"

namespace {

// A profile in play and a shift of airport 1 `seconds` in.
Level* startShift(snapshot::ScreenContext& ctx, int seconds) {
  auto root = std::make_shared<DidevavozER>(ctx.platform());
  ctx.stage().addChild(root);
  Main& main = *root->main;
  main.currentProfile = UserProfile(ctx.platform().date);
  main.profileArray->items.push_back(main.currentProfile.record());
  main.storeData()->set("savedProfileArray", main.profileArray);
  main.levelStyle = 1;
  main.nextEvent(nullptr, "level1");
  auto* level = dynamic_cast<Level*>(main.gameState.get());
  if (!level) return nullptr;
  ctx.host.advance(1000.0 * seconds);
  // No hint of the first shift over the picture.
  if (level->dialogs.popup) {
    level->dialogs.popupQueue.clear();
    level->dialogs.popupTextQueue.clear();
    level->dialogs.closePopup();
  }
  return level;
}

}  // namespace

SNAPSHOT_SCREEN(hud_bar, "the in-game bar in play (--paused 1, --sound 0)") {
  Level* level = startShift(ctx, 4);
  if (!level) return;
  Main& main = level->main();
  main.currentProfile.setRank("Tin Pusher");
  level->book.departures = 12;
  level->book.arrivals = 9;
  level->book.crashes = 1;
  level->book.savedSalary = 15000;
  level->book.salary = 16237.5;
  level->book.passengerMoodMeterUpdate(14 - level->book.passengerMood);
  level->bar.updateInfoBar();
  if (ctx.intOption("sound", 1) == 0) {
    level->bar.infoBar->soundButton_clicked();
    level->bar.infoBar->voiceButton_clicked();
  }
  if (ctx.intOption("paused", 0)) level->bar.infoBar->pauseButton_clicked();
}

SNAPSHOT_SCREEN(hud_popup, "a character popup (--face KEY, --text TEXT)") {
  Level* level = startShift(ctx, 3);
  if (!level) return;
  level->dialogs.openPopup(ctx.option("text", "\nKeep those planes moving!"),
                           ctx.option("face", Face::supervisor_neutral));
  ctx.host.advance(1200);
}

SNAPSHOT_SCREEN(hud_alert, "a modal alert (--tutorial 1 for the tutorial look)") {
  Level* level = startShift(ctx, 3);
  if (!level) return;
  bool tutorial = ctx.intOption("tutorial", 0) != 0;
  level->dialogs.openAlert(tutorial, tutorial
                                         ? "Click and drag an aircraft to give it a new heading.  Release it "
                                           "over a runway to land there instead."
                                         : "\nYou've had three crashes, game over.  Try again?");
  ctx.host.advance(1000);
}

SNAPSHOT_SCREEN(hud_quit, "the quit dialog over a running shift") {
  Level* level = startShift(ctx, 3);
  if (!level) return;
  level->bar.infoBar->menuButton_pressed();
  level->bar.infoBar->menuButton_released();
  ctx.host.advance(1000);
}
