#pragma once
// Where the loading bar of an aircraft at a stand, pad or dock is drawn: the gate places of
// the airport's record. A gate the airport does not list leaves the aircraft's previous
// position.
class Aircraft;

class SetLoadingBarPos {
 public:
  // Writes aircraft.loadingBarPosX and loadingBarPosY for airport `level` (1 to 6) and
  // aircraft.gate; returns false (position unchanged) when the pair is not listed.
  static bool setParams(Aircraft& aircraft, int level);
};
