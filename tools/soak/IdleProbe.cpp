/*
 * Runs the game in the real SDL backend and measures the processor time of two idle phases, the
 * title and a paused shift. All steps are queued on the scheduler before the loop starts, and they
 * share the starting values taken by the latest begin. They capture locals of probeIdle by
 * reference, which works because runGame returns only when the loop has ended. The scope is ended
 * after that, before the report is returned.
 */
#include "IdleProbe.h"

#include <sys/resource.h>

#include <filesystem>
#include <memory>
#include <ostream>

#include "DidevavozER.h"
#include "general/InfoBar.h"
#include "general/Intro.h"
#include "general/Main.h"
#include "levels/Level.h"
#include "platform/core/Scheduler.h"
#include "platform/sdl/SdlApp.h"

namespace soak {

namespace {

// User plus system time of the whole process, all its threads included.
double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
}

}  // namespace

IdleReport probeIdle(double seconds, const std::string& storeFolder, IdleShift shift) {
  IdleReport report;
  platform::sdl::SdlApp app(probeOptions(storeFolder));
  if (!app.ok()) return report;

  platform::Scope scope;
  std::shared_ptr<DidevavozER> root;
  const double settleMs = 2000, measureMs = seconds * 1000;
  double cpuFrom = 0;
  int64_t drawnFrom = 0, runFrom = 0;
  auto& sched = app.platform().scheduler;
  const auto begin = [&] {
    cpuFrom = cpuSeconds();
    drawnFrom = app.framesDrawn();
    runFrom = sched.framesRun();
  };
  // Divides by the requested length, not by a measured one, so seconds must be above zero. 0.6 s
  // of processor time over 60 s gives 1; several busy threads can exceed 100.
  const auto percent = [&] { return (cpuSeconds() - cpuFrom) * 100 / seconds; };

  // The title, untouched; then a shift (at airport 1 unless asked), paused by its bar's button.
  sched.callLater(scope, settleMs, begin);
  sched.callLater(scope, settleMs + measureMs, [&] {
    report.titleCpuPercent = percent();
    report.titleFramesDrawn = app.framesDrawn() - drawnFrom;
    report.framesRun = sched.framesRun() - runFrom;
    openShift(*root->main, shift);
  });
  // With seconds at 10, the title is measured from 2 to 12 s, the pause comes at 14 s, and the
  // shift is measured from 16 to 26 s.
  sched.callLater(scope, 2 * settleMs + measureMs, [&] {
    if (auto level = std::dynamic_pointer_cast<Level>(root->main->gameState); level && level->bar.infoBar)
      level->bar.infoBar->pauseButton_clicked();
  });
  sched.callLater(scope, 3 * settleMs + measureMs, begin);
  sched.callLater(scope, 3 * settleMs + 2 * measureMs, [&] {
    report.pausedCpuPercent = percent();
    report.pausedFramesDrawn = app.framesDrawn() - drawnFrom;
    report.framesRun += sched.framesRun() - runFrom;
    // Set only here, so a run that ends early is not reported as a result.
    report.ok = true;
    app.platform().lifecycle.exitRequested = true;
  });
  runGame(app, root);
  scope.end();
  return report;
}

platform::sdl::SdlAppOptions probeOptions(const std::string& storeFolder) {
  platform::sdl::SdlAppOptions options;
  options.storeFolder = storeFolder;
  return options;
}

// Returns null if the switch did not lead to a level.
std::shared_ptr<Level> openShift(Main& m, IdleShift shift) {
  m.levelStyle = 1;
  m.weather = shift.weatherMovements > 0;
  m.nextEvent(m.intro.get(), "level" + std::to_string(shift.airport));
  auto level = std::dynamic_pointer_cast<Level>(m.gameState);
  if (level && shift.weatherMovements > 0) {
    level->book.arrivals = shift.weatherMovements;  // the next one-second check starts the weather
    level->book.departures = 0;
  }
  return level;
}

// The root stays empty until the app calls this factory.
void runGame(platform::sdl::SdlApp& app, std::shared_ptr<DidevavozER>& root) {
  app.run([&](platform::Platform& p) -> std::shared_ptr<platform::DisplayObject> {
    root = std::make_shared<DidevavozER>(p);
    return root;
  });
}

void print(const IdleReport& r, std::ostream& out) {
  if (!r.ok) {
    out << "soak: idle probe: the real backend could not run\n";
    return;
  }
  out << "soak: idle title " << r.titleCpuPercent << " % of a core (" << r.titleFramesDrawn
      << " frames drawn), paused shift " << r.pausedCpuPercent << " % (" << r.pausedFramesDrawn
      << " frames drawn), " << r.framesRun << " frames run\n";
}

}  // namespace soak
