#include "WindowProbe.h"

#include <algorithm>
#include <memory>
#include <ostream>

#include "DidevavozER.h"
#include "Soak.h"
#include "general/InfoBar.h"
#include "general/Intro.h"
#include "general/Main.h"
#include "levels/Level.h"
#include "platform/core/Scheduler.h"
#include "platform/sdl/SdlApp.h"
#include "popups/Alert_quit.h"

namespace soak {

WindowReport probeWindow(double seconds, const std::string& storeFolder, IdleShift shift) {
  WindowReport report;
  platform::sdl::SdlApp app(probeOptions(storeFolder));
  if (!app.ok()) return report;

  platform::Scope scope;
  std::shared_ptr<DidevavozER> root;
  auto& sched = app.platform().scheduler;
  const double settleMs = 3000, shiftMs = seconds * 1000;
  auto level = [&] { return std::dynamic_pointer_cast<Level>(root->main->gameState); };

  sched.callLater(scope, settleMs, [&] {
    report.titleKb = residentKb();
    root->main->trafficIntensity = 10;
    openShift(*root->main, shift);
  });
  auto each = sched.createTimer(scope, 1000, static_cast<int>(seconds));
  each->timer.connect(scope, [&] { report.shiftKb = std::max(report.shiftKb, residentKb()); });
  sched.callLater(scope, settleMs, [&] { each->start(); });
  sched.callLater(scope, settleMs + shiftMs + 500, [&] {
    auto l = level();
    if (!l) return;
    // As a player quits: the bar's menu button, then the dialog's QUIT.
    if (l->bar.infoBar) l->bar.infoBar->menuButton_released();
    if (auto dialog = l->dialogs.alert_quit) dialog->quit();
  });
  // After the close, long enough for the loop to give the heap's free memory back.
  sched.callLater(scope, settleMs + shiftMs + 12500, [&] {
    report.closedKb = residentKb();
    report.ok = report.shiftKb > 0 && !level();
    app.platform().lifecycle.exitRequested = true;
  });
  runGame(app, root);
  scope.end();
  return report;
}

void print(const WindowReport& r, std::ostream& out) {
  if (!r.ok) {
    out << "soak: window probe: the real backend could not run the shift\n";
    return;
  }
  out << "soak: window resident memory: title " << r.titleKb << " KiB, shift " << r.shiftKb
      << " KiB at the most, closed " << r.closedKb << " KiB\n";
}

}  // namespace soak
