#pragma once
// The soak: plays shifts headless at every airport and challenge with a seeded random
// player (taps, drags, drops, keys, pauses, quits and restarts of the whole game), checks
// invariants as it goes and reports what it did and what it found.
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace soak {

struct Options {
  uint64_t seed = 1;
  double minutes = 10;            // virtual minutes of play in all
  double wallSeconds = 0;         // stop after this much real time as well (0: no limit)
  bool render = false;            // draw every frame with the software renderer (memory of the real one)
  std::string storeFolder;        // empty: a fresh temporary folder, removed at the end
  int shiftsPerRun = 4;           // shifts between restarts of the whole game
  double reportEveryMinutes = 0;  // print a progress line this often (virtual minutes; 0: never)
  double newProfileShare = 0.3;   // share of shifts that begin with a new profile (the first always does)
};

struct Report {
  std::map<std::string, int> shifts;   // by screen key
  std::map<std::string, long> inputs;  // by kind
  long checks = 0;
  std::vector<std::string> violations;
  int runs = 0;
  int storeReopens = 0;
  int profiles = 0;
  double virtualSeconds = 0;
  long frames = 0;
  double wallSeconds = 0;
  long rssStartKb = 0;  // after the first run's first shift
  long rssEndKb = 0;
  long rssMaxKb = 0;
};

// Runs the soak; progress lines (if asked) go to `out`.
Report run(const Options& options, std::ostream& out);
// The report as text, the lines tools and CI read.
void print(const Report& report, std::ostream& out);

// Resident memory of this process in KiB (0 where it cannot be read).
long residentKb();

}  // namespace soak
