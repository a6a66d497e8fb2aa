#pragma once
// The idle probe: the real backend (window, renderer, sound) runs the game at the idle title
// and then in a paused shift, and measures the processor time each takes.
#include <iosfwd>
#include <string>

namespace soak {

struct IdleReport {
  bool ok = false;
  double titleCpuPercent = 0;  // of one core
  double pausedCpuPercent = 0;
  long titleFramesDrawn = 0;  // frames drawn and presented while measuring
  long pausedFramesDrawn = 0;
  long framesRun = 0;  // frames the game ran in the same time, both phases
};

// Measures each phase for `seconds` of wall time, after a settling time.
IdleReport probeIdle(double seconds, const std::string& storeFolder);
void print(const IdleReport& report, std::ostream& out);

}  // namespace soak
