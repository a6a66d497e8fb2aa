#pragma once
// The idle probe: the real backend (window, renderer, sound) runs the game at the idle title
// and then in a paused shift, and measures the processor time each takes.
#include <iosfwd>
#include <memory>
#include <string>

class DidevavozER;
class Level;
class Main;
namespace platform::sdl {
class SdlApp;
struct SdlAppOptions;
}  // namespace platform::sdl

namespace soak {

struct IdleReport {
  bool ok = false;
  double titleCpuPercent = 0;  // of one core
  double pausedCpuPercent = 0;
  long titleFramesDrawn = 0;  // frames drawn and presented while measuring
  long pausedFramesDrawn = 0;
  long framesRun = 0;  // frames the game ran in the same time, both phases
};

// The paused shift: its airport, and with weather on, the movements its counters are set to
// when it opens so that its one-second checks start that weather (0: weather off).
struct IdleShift {
  int airport = 1;
  int weatherMovements = 0;
};

// Measures each phase for `seconds` of wall time, after a settling time.
IdleReport probeIdle(double seconds, const std::string& storeFolder, IdleShift shift = {});
void print(const IdleReport& report, std::ostream& out);

// For the probes: the real backend's options on a store folder, the shift opened from the
// title (endurance, its weather as asked), and the game run in the window until it is asked
// to end (`root` is its root meanwhile).
platform::sdl::SdlAppOptions probeOptions(const std::string& storeFolder);
std::shared_ptr<Level> openShift(Main& main, IdleShift shift);
void runGame(platform::sdl::SdlApp& app, std::shared_ptr<DidevavozER>& root);

}  // namespace soak
