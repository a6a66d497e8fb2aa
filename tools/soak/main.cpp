// soak: plays the game headless with a seeded random player and checks invariants.
// Usage and output: README.md beside this file.
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "IdleProbe.h"
#include "Soak.h"
#include "WindowProbe.h"
#include "platform/image/PictureMemory.h"

int main(int argc, char** argv) {
  platform::PictureMemory::giveLargeBlocksBack();  // as the real backend does
  soak::Options o;
  double idleSeconds = 0, windowSeconds = 0;
  soak::IdleShift idleShift;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    auto number = [&](double& out) {
      if (!value) return false;
      char* end = nullptr;
      out = std::strtod(value, &end);
      ++i;
      return end && *end == '\0';
    };
    double n = 0;
    bool ok = true;
    if (arg == "--idle") {
      ok = number(idleSeconds) && idleSeconds > 0;
    } else if (arg == "--window") {
      ok = number(windowSeconds) && windowSeconds >= 1;
    } else if (arg == "--idle-airport") {
      ok = number(n) && n >= 1 && n <= 6;
      idleShift.airport = static_cast<int>(n);
    } else if (arg == "--idle-weather") {
      ok = number(n) && n >= 1;
      idleShift.weatherMovements = static_cast<int>(n);
    } else if (arg == "--render") {
      o.render = true;
    } else if (arg == "--seed") {
      ok = number(n) && n >= 0;
      o.seed = static_cast<uint64_t>(n);
    } else if (arg == "--minutes") {
      ok = number(o.minutes) && o.minutes > 0;
    } else if (arg == "--wall-seconds") {
      ok = number(o.wallSeconds) && o.wallSeconds >= 0;
    } else if (arg == "--shifts-per-run") {
      ok = number(n) && n >= 1;
      o.shiftsPerRun = static_cast<int>(n);
    } else if (arg == "--new-profiles") {
      ok = number(o.newProfileShare) && o.newProfileShare >= 0 && o.newProfileShare <= 1;
    } else if (arg == "--report-every") {
      ok = number(o.reportEveryMinutes) && o.reportEveryMinutes >= 0;
    } else if (arg == "--store" && value) {
      o.storeFolder = value;
      ++i;
    } else {
      ok = false;
    }
    if (!ok) {
      std::cerr
          << "soak: bad argument " << arg << "\n"
          << "usage: soak [--seed N] [--minutes M] [--wall-seconds S] [--render] [--store DIR]\n"
          << "            [--shifts-per-run N] [--report-every M] [--new-profiles SHARE]\n"
          << "       soak --idle SECONDS [--idle-airport N] [--idle-weather MOVEMENTS] [--store DIR]\n"
          << "       soak --window SECONDS [--idle-airport N] [--idle-weather MOVEMENTS] [--store DIR]\n";
      return 2;
    }
  }
  if (windowSeconds > 0) {
    const soak::WindowReport window = soak::probeWindow(windowSeconds, o.storeFolder, idleShift);
    soak::print(window, std::cout);
    return window.ok ? 0 : 1;
  }
  if (idleSeconds > 0) {
    const soak::IdleReport idle = soak::probeIdle(idleSeconds, o.storeFolder, idleShift);
    soak::print(idle, std::cout);
    return idle.ok ? 0 : 1;
  }
  const soak::Report report = soak::run(o, std::cout);
  soak::print(report, std::cout);
  return report.violations.empty() ? 0 : 1;
}
