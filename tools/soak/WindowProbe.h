#pragma once
// The window probe: the real backend (window, software renderer, sound) shows the title,
// then runs a busy shift as a player leaves it going, then closes it by the bar's menu and
// the quit dialog; it reads the process's resident memory in each phase.
#include <iosfwd>
#include <string>

#include "IdleProbe.h"

namespace soak {

struct WindowReport {
  bool ok = false;
  long titleKb = 0;   // at the title
  long shiftKb = 0;   // the most, read once a second through the shift
  long closedKb = 0;  // on the profile screen, 12 s after the shift closed
};

// `seconds` of the shift (its airport, and its weather as IdleShift gives it).
WindowReport probeWindow(double seconds, const std::string& storeFolder, IdleShift shift = {});
void print(const WindowReport& report, std::ostream& out);

}  // namespace soak
